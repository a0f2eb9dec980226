#include "monkey/escape.h"

#include <algorithm>

#include "app/editions.h"
#include "frontend/pause/keyboard_pause_menus.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/title/title_menu.h"
#include "hero/player/player.h"
#include "monkey/frenzy.h"
#include "monkey/watchdog.h"
#include "progression/cards/freeze_card.h"
#include "progression/hub/level_select.h"
#include "progression/hub/offers.h"
#include "progression/upgrades/keyboard_upgrade_screen.h"
#include "progression/upgrades/touch_upgrade_screen.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

constexpr int deepest = 3;                 // moves in a row, where no screen that the search knows shows the way
constexpr int guided_steps = 8;            // where one does
constexpr std::int64_t patience = 60'000;  // frames played on copies before the search gives up
constexpr int settle_frames = 20;          // after a press or a tap, for it to take effect
constexpr int sitting = 4000;              // frames for a scene to end
constexpr int taps_tried = 16;             // of the topmost things drawn, on the phone

// The buttons that lead out of the phone's screens, near their middles, as the screens lay them out.
enum class Origin { view, gui, room, screen };  // what a point is measured from: the last is the screen's position
struct Button {
  ObjectKind screen;
  const char* name;
  Origin origin;
  Vec at;
  int wait;  // frames for the screen to go
};
const Button buttons[] = {
    {"PauseMenuMobile"_kind, "Quit", Origin::view, {144, 392}, 90},
    {"GameoverUpgradeMobile"_kind, "Exit", Origin::room, {385, 428}, 400},
    {"GemStoreOverlay"_kind, "Exit", Origin::gui, {512, 478}, 120},
    {"Gemboost"_kind, "Skip", Origin::screen, Gemboost::skip_button.centre(), 120},
    {"LeaveRating"_kind, "Later", Origin::screen, LeaveRating::later_button.centre(), 120},
    {"GdprConsentDialog"_kind, "Yes", Origin::screen, {195, 139}, 120},
};

// Builds a move of presses and taps, each down for a frame and then let go for a while.
class Moves {
 public:
  Moves(std::string name, bool pad_connected) : pad_(pad_connected) { move_.name = std::move(name); }

  Moves& key(KeyCode code) {
    Controls pressed = hands_off();
    pressed.keys.set(code);
    return add(pressed);
  }
  Moves& button(PadButton pad_button) {
    Controls pressed = hands_off();
    pressed.pad_connected = true;
    pressed.buttons.set(pad_button);
    return add(pressed);
  }
  Moves& tap(Vec at) {
    Controls pressed = hands_off();
    pressed.touches[1] = {true, at};
    return add(pressed);
  }
  Moves& wait(int frames) {
    move_.beats.push_back({hands_off(), frames});
    return *this;
  }
  Moves& wait_for_change(int most_frames) {
    move_.beats.push_back({hands_off(), most_frames, true});
    return *this;
  }
  Move done() { return std::move(move_); }

 private:
  Controls hands_off() const {
    Controls none;
    none.pad_connected = pad_;
    return none;
  }
  // Let go first, so that a press is one whatever was held before it.
  Moves& add(const Controls& pressed) {
    Controls before = hands_off();
    before.pad_connected = pressed.pad_connected;
    move_.beats.push_back({before, 1});
    move_.beats.push_back({pressed, 1});
    Controls after = hands_off();
    after.pad_connected = pressed.pad_connected;
    after.touches = pressed.touches;
    after.touches[1].down = false;  // the finger is lifted where it was
    move_.beats.push_back({after, settle_frames});
    return *this;
  }

  bool pad_;
  Move move_;
};

constexpr std::pair<const char*, KeyCode> keys_tried[] = {
    {"escape", KeyCode::escape}, {"enter", KeyCode::enter}, {"s", KeyCode::s},
    {"a", KeyCode::a},           {"space", KeyCode::space}, {"up", KeyCode::up},
    {"down", KeyCode::down},     {"left", KeyCode::left},   {"right", KeyCode::right},
};
constexpr std::pair<const char*, PadButton> buttons_tried[] = {
    {"pad-start", PadButton::start}, {"pad1", PadButton::face1},    {"pad2", PadButton::face2},
    {"pad3", PadButton::face3},      {"pad4", PadButton::face4},    {"pad-select", PadButton::select},
    {"pad-up", PadButton::up},       {"pad-down", PadButton::down},
};

bool is_scene(RoomId room) {
  return room == RoomId::intro || room == RoomId::end || room == RoomId::trailer || room == RoomId::demo_end ||
         room == RoomId::begin || room == RoomId::logo;
}

Vec gui_to_view(const Game& game, Vec at) {
  return {at.x * game.view().width() / gui_size.x, at.y * game.view().height() / gui_size.y};
}

// The moves tried everywhere, likeliest first.
std::vector<Move> steady_moves(const Game& game, bool pad) {
  std::vector<Move> moves;
  moves.push_back(Moves("let go", pad).wait(30).done());
  if (game.edition().is_phone()) {
    moves.push_back(
        Moves("quit by taps", pad).tap(gui_to_view(game, touch_buttons.pause)).tap(buttons[0].at).wait(90).done());
    moves.push_back(Moves("press back", pad).key(KeyCode::escape).done());
  } else {
    // Pause, up to Quit from Continue, confirm, up to Yes from No, confirm.
    moves.push_back(Moves("quit by keys", pad)
                        .key(KeyCode::escape)
                        .key(KeyCode::up)
                        .key(KeyCode::s)
                        .key(KeyCode::up)
                        .key(KeyCode::s)
                        .wait(90)
                        .done());
    moves.push_back(Moves("quit by pad", pad)
                        .button(PadButton::start)
                        .button(PadButton::up)
                        .button(PadButton::face3)
                        .button(PadButton::up)
                        .button(PadButton::face3)
                        .wait(90)
                        .done());
    for (const auto& [name, code] : keys_tried)
      moves.push_back(Moves(std::string("press ") + name, pad).key(code).done());
    for (const auto& [name, pad_button] : buttons_tried) {
      moves.push_back(Moves(std::string("press ") + name, pad).button(pad_button).done());
    }
  }
  return moves;
}

std::string point_name(Vec at) {
  return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

// Plays copies of the game from one place, deepening a move at a time.
class Search {
 public:
  Search(const Game& game, const HostParts& parts, bool pad)
      : system_(parts.system),
        files_(parts.files),
        services_(files_, system_, services_of(game.edition()), parts.settings),
        pad_(pad),
        steady_(steady_moves(game, pad)),
        start_clock_(parts.system.clock),
        start_frame_(game.frame()) {}

  Escape from(const Game& game) {
    if (at_known_place(game)) return {.found = true};
    result_.found = guided(game);
    for (int depth = 1; !result_.found && depth <= deepest && result_.frames_tried < patience; ++depth) {
      result_.found = deeper(game, depth);
    }
    if (result_.found) result_.moves = path_;
    return result_;
  }

 private:
  // A player who reads a screen that the search knows does what leads out of it, a move at a time.
  bool guided(const Game& start) {
    Game game = start;
    game.set_host(host());
    for (int step = 0; step < guided_steps; ++step) {
      const std::optional<Move> move = guided_move(game);
      if (!move) break;
      path_.push_back(*move);
      ++result_.moves_tried;
      if (play(game, *move)) return true;
    }
    path_.clear();
    return false;
  }

  std::optional<Move> guided_move(const Game& game) const {
    if (const KeyPauseMenu* menu = game.first<KeyPauseMenu>()) return quit_from(*menu);
    if (const KeyboardUpgradeScreen* board = game.first<KeyboardUpgradeScreen>()) return leave(*board);
    if (game.exists("EndgameControl"_kind)) {
      // Two presses skip the ending; on the phone the touch HUD's jump button is one.
      Moves skip("skip the ending", pad_);
      if (!game.edition().is_phone()) return skip.key(KeyCode::escape).key(KeyCode::escape).done();
      const Vec jump = gui_to_view(game, touch_buttons.jump);
      return skip.tap(jump).tap(jump).done();
    }
    for (const Button& button : buttons) {
      const Instance* screen = game.first(button.screen);
      if (!screen) continue;
      Vec at = button.at;
      if (button.origin == Origin::gui) at = gui_to_view(game, at);
      if (button.origin == Origin::room) at = at - game.view().corner();
      if (button.origin == Origin::screen) at = at + screen->position() - game.view().corner();
      return Moves(std::string("tap ") + button.name, pad_).tap(at).wait(button.wait).done();
    }
    const bool sat = !path_.empty() && path_.back().name == "sit through";
    if (!sat && (game.state.pause || is_scene(game.room_id()))) return sit_through();
    if (!game.exists<Player>() || game.exists<FreezeCard>()) {
      // Whatever it is may be on its way, as the title is after the room changes.
      if (!path_.empty() && path_.back().name == "wait") return std::nullopt;
      return Moves("wait", pad_).wait(300).done();
    }
    if (game.edition().is_phone()) return Moves("tap pause", pad_).tap(gui_to_view(game, touch_buttons.pause)).done();
    return Moves("press escape", pad_).key(KeyCode::escape).done();
  }

  // Every move at every depth, likeliest first.
  bool deeper(const Game& from, int depth) {
    for (const Move& move : moves_at(from)) {
      if (result_.frames_tried >= patience) return false;
      Game next = from;
      next.set_host(host());
      path_.push_back(move);
      ++result_.moves_tried;
      if (play(next, move) || (depth > 1 && deeper(next, depth - 1))) return true;
      path_.pop_back();
    }
    return false;
  }

  std::vector<Move> moves_at(const Game& game) const {
    std::vector<Move> moves = steady_;
    if (game.edition().is_phone()) {
      const std::vector<Vec> targets = things_drawn(game.draw());
      for (int target = 0; target < std::min<int>(taps_tried, targets.size()); ++target) {
        moves.push_back(Moves("tap " + point_name(targets[target]), pad_).tap(targets[target]).done());
      }
    }
    // Waits cost the most, and what a wait does from one place it does from the next.
    if (path_.empty()) {
      moves.push_back(Moves("wait", pad_).wait(600).done());
      moves.push_back(sit_through());
    }
    return moves;
  }

  Move sit_through() const { return Moves("sit through", pad_).wait_for_change(sitting).done(); }

  Host host() { return {&system_, &files_, &services_.services()}; }

  // As a player reads the menu: the cursor down to Quit, confirm, up to Yes, confirm.
  Move quit_from(const KeyPauseMenu& menu) const {
    Moves quit("quit the open pause menu", pad_);
    if (!menu.on_quit_page()) {
      for (int item = menu.cursor(); item < static_cast<int>(KeyPauseMenu::Item::quit); ++item) quit.key(KeyCode::down);
      quit.key(KeyCode::s);
      quit.key(KeyCode::up);
    } else if (menu.cursor() != static_cast<int>(KeyPauseMenu::QuitItem::yes)) {
      quit.key(KeyCode::up);
    }
    return quit.key(KeyCode::s).wait(90).done();
  }

  // A step towards Exit: off the grid, then down the side menu to Exit, then confirm.
  Move leave(const KeyboardUpgradeScreen& board) const {
    constexpr int exit_entry = 1;
    Moves leave("leave the upgrade board", pad_);
    if (!board.in_menu) return leave.key(KeyCode::escape).wait(150).done();  // the console's save group answers
    if (board.mpos != exit_entry) return leave.key(KeyCode::down).done();
    return leave.key(KeyCode::a).wait(400).done();  // A confirms with or without a pad
  }

  // True as soon as the game stands at a known place, which ends the move there.
  bool play(Game& game, const Move& move) {
    for (const Beat& beat : move.beats) {
      const Beat::Watch watch(beat, game);
      for (int frame = 0; frame < beat.frames && !watch.changed(game); ++frame) {
        system_.clock = start_clock_ + static_cast<double>(game.frame() - start_frame_) / frames_per_second;
        game.advance(beat.controls);
        frame_finished();
        ++result_.frames_tried;
        if (at_known_place(game)) return true;
      }
    }
    return false;
  }

  HeadlessSystem system_;
  MemoryFiles files_;
  LocalServices services_;
  bool pad_;
  std::vector<Move> steady_;
  double start_clock_;
  std::int64_t start_frame_;
  std::vector<Move> path_;
  Escape result_;
};

}  // namespace

bool at_known_place(const Game& game) {
  if (game.room_id() == RoomId::menu) {
    const TitleMenu* title = game.first<TitleMenu>();
    return title && title->on_main_page() && !game.exists<FreezeCard>();
  }
  return game.room_id() == RoomId::start && game.exists<LevelSelect>() && !game.state.pause &&
         !game.exists<FreezeCard>();
}

std::string where(const Game& game) {
  std::string place = room_name(game.room_id());
  for (const Instance& card : game.every<FreezeCard>()) place += std::string(" under ") + std::string(card.kind().name);
  if (const TitleMenu* title = game.single<TitleMenu>()) {
    place += std::string(", ") + std::string(title->kind().name) +
             (title->on_main_page() ? " on its first page" : " on a later page");
  }
  if (game.state.pause) place += ", held still";
  return place;
}

Escape find_escape(const Game& game, const HostParts& host, bool pad_connected) {
  return Search(game, host, pad_connected).from(game);
}

}  // namespace tolvane
