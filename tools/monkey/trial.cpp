/*
 * Plays one plan from its start to a verdict. The game is set up, in some trials the first room is
 * won by a searched route, and then stretches of random input take turns with escapes to a known
 * place, until the planned frames are used up or a fault is found. All this input goes through
 * frame(), which advances the game and makes the checks. The fault in the verdict is the shared
 * signal to stop: fail() sets it and the loops test it. The random choices come from numbered
 * streams stirred out of the plan's seed.
 */
#include "monkey/trial.h"

#include <chrono>
#include <iostream>
#include <sstream>

#include "app/editions.h"
#include "app/staging.h"
#include "autoplay/search.h"
#include "frame/entity.h"
#include "frame/state/state_fields.h"
#include "monkey/dice.h"
#include "monkey/escape.h"
#include "monkey/frenzy.h"
#include "monkey/watchdog.h"
#include "runtime/input/input.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

constexpr double slow_frame_limit = 5;  // seconds: a hundred times the slowest frame of a sanitized build
constexpr int shortest_stretch = 300, longest_stretch = 3000;  // frames of random input between ways out
constexpr int search_rounds = 3;
constexpr int winners_one_in = 5;  // of the trials that start in a level, a boss's room or a bonus room  // searches
                                   // before a real game that keeps going otherwise than its copies fails

// The devices that the game is tried on: the first is the usual one.
constexpr std::pair<const char*, const char*> locales[] = {{"en", "US"}, {"tr", "TR"}, {"de", "DE"}, {"ja", "JP"},
                                                           {"zh", "CN"}, {"ko", "KR"}, {"fr", ""}};
constexpr Vec phone_displays[] = {{1024, 576}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {1280, 800}};
constexpr int starting_gems[] = {400, 0, 3000, 100000};
// What a run may carry into the room that a trial starts in, each as likely as it says: all of it is bought, found or
// chosen on the way.
constexpr std::pair<std::string_view, double> kit[] = {
    {"current_weapon", 0.5}, {"current_power", 0.3}, {"barrier", 0.2},  {"got_protection", 0.2}, {"see_secret", 0.2},
    {"speed_up", 0.2},       {"bleed", 0.2},         {"got_key", 0.25}, {"profile", 0.3},
};

std::string hex(std::uint64_t number) {
  std::ostringstream text;
  text << "0x" << std::hex << number;
  return text.str();
}

}  // namespace

std::string Plan::replay() const {
  return "--edition " + std::string(edition->name) + " --start " + start + " --trial " + hex(seed) +
         " --trial-frames " + std::to_string(frames);
}

Figures& Figures::operator+=(const Figures& other) {
  frames += other.frames;
  frames_searched += other.frames_searched;
  frames_drawn += other.frames_drawn;
  frames_painted += other.frames_painted;
  ways_out += other.ways_out;
  relaunches += other.relaunches;
  rooms_won += other.rooms_won;
  slowest_frame = std::max(slowest_frame, other.slowest_frame);
  rooms.insert(other.rooms.begin(), other.rooms.end());
  return *this;
}

// Stream 0 picks the device. The order of the draws is part of what a seed means: one more or one
// less shifts those after it, and an old replay line would get another device.
Trial::Trial(const Plan& plan, const Content& content, const ServiceSettings& settings, const Looks& looks)
    : plan_(plan), content_(content), settings_(settings), looks_(looks) {
  Dice dice(stir(plan.seed, 0));
  const bool phone = plan.edition->is_phone();
  system_.machine.name = phone ? (dice.chance(0.5) ? SystemName::android : SystemName::ios)
                               : (dice.chance(0.8) ? SystemName::linux_desktop : SystemName::macos);
  const auto& [language, region] =
      dice.chance(0.5) ? locales[0] : dice.pick<std::pair<const char*, const char*>>(locales);
  system_.machine.language = language;
  system_.machine.region = region;
  if (phone) system_.machine.display_size = dice.pick<Vec>(phone_displays);
  // The game seeds itself from the clock too.
  system_.clock += static_cast<double>(plan.seed % 100'000);
}

// Serves the first start and each one after the program quit. files_ is left alone, so the saves
// carry over. The old game goes before the services it points to, and the new one comes after
// theirs are made.
void Trial::launch() {
  game_.reset();
  services_.reset();
  system_.has_quit = false;
  services_.emplace(files_, system_, services_of(*plan_.edition), settings_);
  watch_.relaunched();
  game_.emplace(*plan_.edition, all_kinds(), content_, Host{&system_, &files_, &services_->services()},
                stir(plan_.seed, 1));
}

void Trial::start() {
  launch();
  if (plan_.start == "boot") return game_->boot();
  start_in_room(*game_, *room_named(plan_.start));
  Dice dice(stir(plan_.seed, 2));
  game_->state.money = dice.pick<int>(starting_gems);
  // The autoplayer wins with a new install's kit, and takes far longer with another.
  if (wins_first()) return;
  for (const auto& [name, odds] : kit) {
    const StateField& field = *find_state_field(name);
    if (dice.chance(odds))
      field.set(game_->state, dice.between(static_cast<int>(field.least), static_cast<int>(field.most)));
  }
}

// Frames spent on winning the room and on ways out count toward the plan's as well, but are not
// cut short by it, so a trial may run past plan_.frames.
Verdict Trial::play() {
  start();
  win_the_room();
  Frenzy hands(*plan_.edition, stir(plan_.seed, 3));
  Dice stretches(stir(plan_.seed, 4));
  while (verdict_.fault.empty() && verdict_.figures.frames < plan_.frames) {
    const std::int64_t left = plan_.frames - verdict_.figures.frames;
    // The last stretch is cut to what remains: with 4,900 of 5,000 frames played it gets 100,
    // fewer than the shortest stretch.
    for (std::int64_t frames = std::min<std::int64_t>(left, stretches.between(shortest_stretch, longest_stretch));
         frames > 0 && verdict_.fault.empty(); --frames) {
      frame(hands.next(screen_));
    }
    if (!verdict_.fault.empty()) break;
    hands.let_go();
    escape();
  }
  return verdict_;
}

// The keys of one beat of a route, or the pad's buttons on the console, or fingers on the phone's touch buttons.
Controls hands_for(const Edition& edition, const Hands& beat, Vec view_size) {
  // An edition that is neither the phone's nor the console's keeps the keys; for those two they
  // are emptied, so that a beat does not arrive twice.
  Controls controls = beat.controls();
  if (edition.is_phone()) {
    const auto finger = [&](int index, bool down, Vec on_gui) {
      // The buttons' places are in GUI units and touches in the view's: in a view twice as wide as
      // the GUI, x = 69 becomes 138.
      controls.touches[index] = {down, {on_gui.x * view_size.x / gui_size.x, on_gui.y * view_size.y / gui_size.y}};
    };
    controls.keys = {};
    finger(1, beat.side != 0, beat.side < 0 ? touch_buttons.left : touch_buttons.right);
    finger(2, beat.jump, touch_buttons.jump);
    finger(3, beat.attack, touch_buttons.attack);
    finger(4, beat.up, touch_buttons.up);
  } else if (edition.name == "console") {
    controls.keys = {};
    controls.pad_connected = true;
    controls.buttons.set(PadButton::left, beat.side < 0);
    controls.buttons.set(PadButton::right, beat.side > 0);
    controls.buttons.set(PadButton::face1, beat.jump);
    controls.buttons.set(PadButton::face3, beat.attack);
    controls.buttons.set(PadButton::up, beat.up);
  }
  return controls;
}

// Asked by both start() and win_the_room(), so the dice are made afresh from stream 5 each time.
// Both must get the same answer, or a room would be searched with the kit that start() leaves out
// for it.
bool Trial::wins_first() const {
  const std::optional<RoomId> room = room_named(plan_.start);
  return room && (is_level_room(*room) || is_boss_room(*room) || is_bonus_room(*room)) &&
         Dice(stir(plan_.seed, 5)).below(winners_one_in) == 0;
}

void Trial::win_the_room() {
  if (!wins_first()) return;
  // The search plays copies, which get a host of their own.
  HeadlessSystem system = system_;
  MemoryFiles files = files_;
  // The services work on the copied files and system, so nothing that the search does reaches the
  // real ones. They are declared before the copy of the game and so outlive it.
  LocalServices services(files, system, services_of(*plan_.edition), settings_);
  Game copy = *game_;
  copy.set_host({&system, &files, &services.services()});
  // The lambda ends the UncountedSearch as soon as the route is found: the beats below are played
  // on the real game, outside it.
  const Route route = [&] {
    const UncountedSearch searching;
    return find_route(copy);
  }();
  for (const Hands& beat : route.beats) {
    for (int frames = 0; frames < frames_per_beat && verdict_.fault.empty(); ++frames) {
      frame(hands_for(*plan_.edition, beat, game_->view().size()));
    }
  }
  if (route.wins) ++verdict_.figures.rooms_won;
}

void Trial::frame(const Controls& controls) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = Clock::now();
  Game& game = *game_;
  const std::int64_t frame_before = game.frame();
  game.advance(controls);
  // The game's clock moves by frames and not with real time, so the speed of the machine does not
  // enter into it.
  system_.clock += 1.0 / frames_per_second;
  last_controls_ = controls;
  Figures& figures = verdict_.figures;
  ++figures.frames;
  figures.rooms.insert(game.room_id());
  if (game.frame() != frame_before + 1) return fail("the frame count stood still at " + std::to_string(frame_before));
  if (const auto fall = watch_.look(game, files_)) return fail("progress went backward: " + *fall);

  const bool painting = looks_.painter && looks_.paint_every > 0 && figures.frames % looks_.paint_every == 0;
  // A painting needs a current screen even off the drawing beat: with --draw-every 7, frame 240
  // would not be drawn otherwise. Between drawings Frenzy goes on aiming at the last screen.
  if (painting || figures.frames % looks_.draw_every == 0) {
    screen_ = game.draw();
    ++figures.frames_drawn;
  }
  if (painting) {
    if (const Result<Image> painted = looks_.painter->paint(screen_); !painted) return fail(painted.failure().reason);
    ++figures.frames_painted;
  }
  frame_finished();

  const double took = std::chrono::duration<double>(Clock::now() - began).count();
  figures.slowest_frame = std::max(figures.slowest_frame, took);
  if (took > slow_frame_limit) return fail("a frame took " + std::to_string(took) + " s");

  // The program ended, as it may from the title: it is started again on the same files.
  if (system_.has_quit) {
    // This destroys the Game that `game` refers to, so from here on only game_ may be used. A
    // trial that began in a room goes on from boot too.
    launch();
    game_->boot();
    ++figures.relaunches;
  }
}

// Searches for moves on copies, then plays them on the real game. If they do not bring it to a
// known place, the next round searches again from where it now stands. Three such rounds are a
// fault, and so is a search that finds nothing.
void Trial::escape() {
  for (int round = 0; round < search_rounds && verdict_.fault.empty(); ++round) {
    if (at_known_place(*game_)) return;
    const std::string stuck_in = where(*game_);
    const Escape way = find_escape(*game_, {system_, files_, settings_}, last_controls_.pad_connected);
    verdict_.figures.frames_searched += way.frames_tried;
    if (!way.found) {
      return fail("no way out of " + stuck_in + " by " + std::to_string(way.moves_tried) + " moves in " +
                  std::to_string(way.frames_tried) + " frames");
    }
    std::string moves;
    for (const Move& move : way.moves) {
      moves += (moves.empty() ? "" : ", ") + move.name;
      for (const Beat& beat : move.beats) {
        const Beat::Watch watch(beat, *game_);
        for (int frames = beat.frames; frames > 0 && verdict_.fault.empty() && !watch.changed(*game_); --frames) {
          frame(beat.controls);
          // Tested after every frame, so the rest of the moves is dropped as soon as a known place
          // is reached.
          if (!at_known_place(*game_)) continue;
          ++verdict_.figures.ways_out;
          if (looks_.telling) {
            std::cout << "  out of " << stuck_in << " by " << moves << " (" << way.frames_tried << " frames tried)"
                      << std::endl;
          }
          return;
        }
      }
    }
  }
  if (verdict_.fault.empty()) fail("the ways out found on copies never brought the game out of " + where(*game_));
}

void Trial::fail(std::string fault) {
  verdict_.fault = fault + " (room " + room_name(game_->room_id()) + ", frame " + std::to_string(game_->frame()) + ")";
  if (looks_.stuck_shot.empty() || !looks_.painter) return;
  // Drawn anew, since screen_ may be some frames old.
  if (Result<Image> painted = looks_.painter->paint(game_->draw()); painted) {
    (void)save_png(painted->view(), looks_.stuck_shot);
  }
}

}  // namespace tolvane
