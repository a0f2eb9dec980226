/*
 * Plays a room through script lines and keeps the accepted ones, so that the script repeats what
 * was done. Taps, key presses and held keys become lines that go through one method, which hands
 * them to the stage before recording them. For a room, the route is found first and then played
 * beat by beat, after which the state of the game is turned into an outcome.
 */
#include "autoplay/pilot.h"

#include "autoplay/search.h"
#include "frame/fades/fades.h"
#include "hero/player/player.h"
#include "stage/keys.h"

namespace tolvane {
namespace {

int coins_earned(const GlobalState& state) {
  // One coin for each test that holds: all gems and all monsters but a lost life make 2.
  return (state.gem_count >= state.total_gems) + (state.monster_count >= state.total_monsters) +
         (state.cur_life >= state.cur_max_life);
}

}  // namespace

std::string Outcome::summary() const {
  return room + " coins=" + std::to_string(coins) + " deaths=" + std::to_string(deaths) +
         " seconds=" + std::to_string(seconds) + (timer ? " timer=" + std::to_string(timer) : "");
}

bool Pilot::say(const std::string& line) {
  // A line that the stage refuses is not recorded.
  if (!stage_.play(Line{"autoplay", 0, line})) return false;
  if (!line.starts_with("run ")) {
    script_ += line + "\n";
    last_run_at_ = std::string::npos;
    return true;
  }
  // One `run` after another is written as one.
  if (last_run_at_ == std::string::npos) {
    last_run_at_ = script_.size();
    last_run_frames_ = 0;
  }
  last_run_frames_ += *parse_int(line.substr(4));
  // The run is the last line of the script, so replacing to the end rewrites it alone: 'run 6'
  // twice becomes 'run 12'.
  script_.replace(last_run_at_, std::string::npos, "run " + std::to_string(last_run_frames_) + "\n");
  return true;
}

void Pilot::tap(Vec at) {
  say("tap " + to_text(at.x) + " " + to_text(at.y));
  run(2 * frames_per_beat);
}

void Pilot::press(const std::string& key) {
  for (const std::string action : {"down ", "up "}) {
    say(action + key);
    run(frames_per_beat);
  }
}

void Pilot::hold(Hands hands) {
  const KeySet wanted = hands.controls().keys;
  for (const auto& [name, key] : key_names) {
    // Just the keys that change are named, so a key held over several beats gives one 'down' and
    // lets the runs between merge.
    if (wanted[key] != held_[key]) say((wanted[key] ? "down " : "up ") + std::string(name));
  }
  held_ = wanted;
}

Outcome Pilot::play_room(WayOut way_out, std::optional<double> time_share) {
  const RoomId room = game().room_id();
  // The frame and the lives are noted before anything runs, so the seconds include the wait for
  // the player.
  const std::int64_t began = game().frame();
  const int lives = game().state.kelm_life;
  Outcome outcome{room_name(room)};
  if (!game().room_faults().empty()) return {.room = outcome.room, .trouble = game().room_faults().front()};

  wait_for([](const Game& game) { return game.exists<Player>(); });
  if (is_level_room(room)) outcome.timer = game().state.minutes * 60 + game().state.seconds;
  const Route route = find_route(game(), way_out);
  for (Hands hands : route.beats) {
    hold(hands);
    run(frames_per_beat);
  }
  // Lets go of the keys, which would otherwise stay down into the next room.
  hold({});
  // Taken before the fade is waited for, and rounded down.
  outcome.seconds = static_cast<int>((game().frame() - began) / frames_per_second);
  wait_for([](const Game& game) { return !game.exists<FadeInStage>(); });

  outcome.deaths = lives - game().state.kelm_life;
  outcome.left = route.wins;
  outcome.coins = route.wins && is_level_room(room) ? coins_earned(game().state) : 0;
  if (!route.wins) {
    outcome.trouble = route.obstacle;
  } else if (is_level_room(room) && outcome.coins < coins_per_level) {
    // A share of 0.5 on a timer of 120 allows 60 seconds. A room without a timer is not held to
    // it.
    outcome.trouble = "a coin is missing";
  } else if (time_share && outcome.timer && outcome.seconds > *time_share * outcome.timer) {
    outcome.trouble = "it took " + std::to_string(outcome.seconds) + " s of the " + std::to_string(outcome.timer) +
                      " s on its timer, more than " + to_text(*time_share) + " of it";
  }
  return outcome;
}

}  // namespace tolvane
