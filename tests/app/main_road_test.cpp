// The main road, played as a person plays it: real clicks and keys on a real window, from the logo through the title,
// the hub, the first level and its tally back to the hub; then the game is closed, started again, and still knows.

#include <deque>

#include "autoplay/search.h"
#include "frontend/consent/consent_dialog.h"
#include "frontend/title/title_menu.h"
#include "platform/assets.h"
#include "platform/files/disk_files.h"
#include "platform/services/local_services.h"
#include "platform/window/window.h"
#include "support/scene.h"
#include "support/virtual_display.h"

namespace tolvane {
namespace {

// Clicks land on these display pixels without any scaling, so the positions must move whenever the
// dialog, the title or the hub is laid out anew.
constexpr Vec consent_yes{707, 427};
constexpr Vec title_start{517, 324};
constexpr Vec first_level_cell{262, 102};
constexpr int frames_between_clicks = 60;
// 120 seconds' worth of frames, counted for each step alone and not for the whole script.
constexpr int patience = 120 * frames_per_second;

// Somebody at the window. Each step acts, frame by frame, until the game shows what the step waits for.
class Person {
 public:
  // In each frame done is asked before act, so a step that is already fulfilled does not act. The
  // empty default suits a step that only looks.
  struct Step {
    const char* awaited;
    std::function<bool()> done;
    std::function<void()> act = [] {};
  };

  Person(Game& game, Window& window, const VirtualDisplay& display) : game(game), window_(window), display_(display) {}

  Game& game;
  std::deque<Step> steps;

  void click(Vec at) const {
    display_.xdotool("mousemove " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " click 1");
  }
  void send(const std::string& events) const {
    if (!events.empty()) display_.xdotool(events);
  }

  // What the window calls.
  void advance(const Controls& controls) {
    // The game moves first, so done and act judge the state this frame has left behind.
    game.advance(controls);
    if (steps.empty()) return window_.quit();
    if (steps.front().done()) {
      steps.pop_front();
      frames_waited_ = 0;
    } else if (++frames_waited_ > patience) {
      ADD_FAILURE() << "still waiting for " << steps.front().awaited << " in " << room_name(game.room_id());
      // The empty queue closes the window in the next frame instead of waiting for ever. To the
      // caller it looks like success, which is why the failure is recorded first.
      steps.clear();
    } else {
      steps.front().act();
    }
  }
  Screen draw() const { return game.draw(); }
  const Audio& audio() const { return game.audio(); }

 private:
  Window& window_;
  const VirtualDisplay& display_;
  int frames_waited_ = 0;
};

// A click now and then on whatever is waiting for one.
std::function<void()> clicking(Person& person, std::function<std::optional<Vec>()> target) {
  // Starting 60 frames in the past lets the first click go out at once: at frame 0 the gap is 0 -
  // (-60) = 60, which is no longer too short.
  return [&person, target, last = std::int64_t{-frames_between_clicks}]() mutable {
    if (person.game.frame() - last < frames_between_clicks) return;
    // Without a target the time of the last click stays as it is, so a target that turns up late
    // needs no further wait.
    if (const std::optional<Vec> at = target()) {
      person.click(*at);
      last = person.game.frame();
    }
  };
}

void walk_to_the_hub(Person& person) {
  Game& game = person.game;
  person.steps.push_back({"the hub", [&game] { return game.room_id() == RoomId::start && !game.state.pause; },
                          clicking(person, [&game]() -> std::optional<Vec> {
                            // Asked before the title, so that an open dialog gets the click even
                            // if the title exists as well.
                            if (game.exists<GdprConsentDialog>()) return consent_yes;
                            const TitleMenuMobile* title = game.first<TitleMenuMobile>();
                            if (title && title->on_main_page() && !title->holding()) return title_start;
                            return std::nullopt;
                          })});
}

// The keys that win the room, pressed on the real keyboard. They are found on a copy of the game, which must write no
// file and play no sound of the real one; and found again if the room goes otherwise than the copy says.
class LevelHands {
 public:
  explicit LevelHands(Person& person) : person_(person) {}

  void operator()() {
    Game& game = person_.game;
    if (!game.exists<Player>() || is_leaving()) return;
    // Both games have moved the same number of frames since the plan. If they differ, the shadow
    // is dropped and the next line plans afresh within the same frame.
    if (shadow_ && (game.frame() - planned_at_) % frames_per_beat == 0) check_course();
    if (!shadow_) plan();
    const std::int64_t frames_in = game.frame() - planned_at_;
    const std::size_t beat = static_cast<std::size_t>(frames_in / frames_per_beat);
    // Past the end of the route the hands are empty, which lets go of every key: after a route of
    // 10 beats, beat 10 holds nothing.
    const Hands wanted = beat < route_.size() ? route_[beat] : Hands{};
    if (frames_in % frames_per_beat == 0) press(wanted);
    // The shadow gets the same hands in every frame, not only at the start of a beat, or it would
    // fall behind the real game.
    shadow_->advance(wanted.controls());
  }

 private:
  bool is_leaving() const { return person_.game.state.pause; }

  void plan() {
    shadow_.emplace(person_.game);
    // Has to come before find_route, which works on this copy.
    shadow_->set_host({&system_, &files_, &services_.services()});
    // The shadow is played on from here as the start of the route, so the search must leave it
    // where it stands.
    route_ = find_route(*shadow_).beats;
    planned_at_ = person_.game.frame();
  }
  void check_course() {
    const Player* real = person_.game.first<Player>();
    const Player* expected = shadow_->first<Player>();
    // Positions are compared exactly, without a tolerance. A shadow that has lost its hero counts
    // as off course too.
    if (!expected || real->position() != expected->position()) shadow_.reset();
  }
  void press(Hands wanted) {
    const std::pair<bool Hands::*, const char*> buttons[] = {
        {&Hands::jump, "s"}, {&Hands::attack, "a"}, {&Hands::up, "Up"}};
    std::string events;
    // Only changes become events. Turning from right to left gives " keydown Left keyup Right"; a
    // key that stays as it was adds nothing, and a beat without changes sends nothing.
    const auto change = [&](bool now, bool before, const char* key) {
      if (now != before) events += std::string(now ? " keydown " : " keyup ") + key;
    };
    change(wanted.side < 0, held_.side < 0, "Left");
    change(wanted.side > 0, held_.side > 0, "Right");
    for (const auto& [button, key] : buttons) change(wanted.*button, held_.*button, key);
    person_.send(events);
    // Kept across a new plan, so that its first beat releases what the old route still holds down.
    held_ = wanted;
  }

  Person& person_;
  HeadlessSystem system_;
  MemoryFiles files_;
  // Built from files_ and system_, so it must be declared after them. The shadow, which is given
  // pointers to all three, comes later still and is therefore destroyed first.
  LocalServices services_{files_, system_, services_of(phone_edition)};
  std::optional<Game> shadow_;
  std::vector<Hands> route_;
  std::int64_t planned_at_ = 0;
  Hands held_;
};

TEST(MainRoad, ALevelPlayedFromTheTitleLeavesItsCoinsInTheHubAcrossARestart) {
  const VirtualDisplay display;
  // Outlives both runs of play: the saves in it are what the second game can know of the first.
  TemporaryFolder saves;
  const std::string assets = *find_assets();
  // Window, services and game are locals, so each call is a complete start and shutdown. A failed
  // ASSERT leaves only this lambda, not the test.
  const auto play = [&](const std::function<void(Person&)>& script) {
    const Result<std::unique_ptr<Window>> opened = Window::open(assets, game_content());
    ASSERT_TRUE(opened) << opened.failure().reason;
    Window& window = **opened;
    DiskFiles files(saves.path());
    LocalServices services(files, window, services_of(phone_edition));
    Game game(phone_edition, all_kinds(), game_content(), {&window, &files, &services.services()}, 1);
    game.boot();
    Person person(game, window, display);
    script(person);
    EXPECT_TRUE(window.play(person));
    // Catches a window that closes before the script is through.
    EXPECT_TRUE(person.steps.empty());
  };
  const RoomId first_level = level_room(1, 1, 1);

  play([&](Person& person) {
    Game& game = person.game;
    walk_to_the_hub(person);
    person.steps.push_back({"the first level",
                            [&game, first_level] { return game.room_id() == first_level && !game.state.pause; },
                            clicking(person, [&game]() -> std::optional<Vec> {
                              if (game.room_id() == RoomId::start && !game.state.pause) return first_level_cell;
                              return std::nullopt;
                            })});
    // std::function copies what it holds; through the shared pointer every copy moves the same
    // hands, with one plan and one record of held keys.
    auto hands = std::make_shared<LevelHands>(person);
    person.steps.push_back({"three coins, back in the hub",
                            [&game] { return game.room_id() == RoomId::start && game.state.coin_collected == 3; },
                            [hands] { (*hands)(); }});
  });

  int coins_found = 0;
  play([&](Person& person) {
    walk_to_the_hub(person);
    // Reads the count as soon as the hub is reached and is done at once. If the hub is never
    // reached, coins_found stays 0 and the last check fails.
    person.steps.push_back({"the count", [&] {
                              coins_found = person.game.state.mylevel[0].level_coins;
                              return true;
                            }});
  });
  EXPECT_EQ(coins_found, 3);
}

}  // namespace
}  // namespace tolvane
