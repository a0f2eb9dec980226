#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "autoplay/errands.h"
#include "autoplay/hands.h"
#include "stage/stage.h"

namespace tolvane {

// How a room went.
struct Outcome {
  std::string room;
  int coins = 0;
  int deaths = 0;
  int seconds = 0;
  int timer = 0;        // the seconds on the level timer as the room started, in a level
  bool left = false;    // by the way out
  std::string trouble;  // empty if it was won in full

  std::string summary() const;
};

// Plays the game by writing a stage script and having it played as it is written, so the script is all that happened.
class Pilot {
 public:
  Pilot(const std::string& assets, const Content& content) : stage_(assets, content, ignored_) {}

  const Game& game() { return stage_.game(); }
  const std::string& script() const { return script_; }

  // False if the stage refuses the line.
  bool say(const std::string& line);
  void run(int frames) { say("run " + std::to_string(frames)); }
  void tap(Vec at);
  void press(const std::string& key);
  // False if it is still not so after `limit` frames.
  template <class Condition>
  bool wait_for(Condition condition, int limit = 20 * 60) {
    for (; !condition(game()); --limit) {
      if (limit <= 0) return false;
      run(1);
    }
    return true;
  }

  // From the room's start until the card or the quake that ends it. A level that took more than `time_share` of its
  // timer is not won.
  Outcome play_room(WayOut way_out = WayOut::door, std::optional<double> time_share = std::nullopt);

 private:
  void hold(Hands hands);

  std::ostringstream ignored_;
  Stage stage_;
  std::string script_;
  std::size_t last_run_at_ = std::string::npos;  // where the last line begins, if it is a `run`
  int last_run_frames_ = 0;
  KeySet held_;
};

}  // namespace tolvane
