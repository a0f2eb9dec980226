#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "frame/game.h"
#include "monkey/progress_watch.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"
#include "platform/paint/painter.h"
#include "platform/services/local_services.h"

namespace tolvane {

// What one trial is: all of it follows from these, so that a failing one is played again from its replay line.
struct Plan {
  const Edition* edition;
  std::string start;  // "boot", or the name of the room that it starts in
  std::uint64_t seed;
  int frames;  // at least this many are played

  // The arguments that play this trial alone.
  std::string replay() const;
};

struct Figures {
  std::int64_t frames = 0;           // played on the game itself
  std::int64_t frames_searched = 0;  // on its copies, in search of ways out
  int frames_drawn = 0;
  int frames_painted = 0;
  int ways_out = 0;
  int relaunches = 0;        // after the game quit
  int rooms_won = 0;         // before the random hands came on
  double slowest_frame = 0;  // seconds
  std::set<RoomId> rooms;    // that frames were played in

  Figures& operator+=(const Figures& other);
};

struct Verdict {
  std::string fault;  // empty if the trial passed
  Figures figures;
};

struct Looks {
  int draw_every = 1;          // frames: the others are only simulated
  Painter* painter = nullptr;  // paints a frame now and then, if there is one
  int paint_every = 0;         // frames
  std::string stuck_shot;      // where a picture of a place with no way out goes, if anywhere
  bool telling = false;        // says what each way out was
};

// A new install of one edition, started at boot or in a room, played by random hands in stretches of a few hundred
// to a few thousand frames. Some trials win their room first, as the autoplayer does, so that what comes after a win
// meets the random hands too. After each stretch the hands let go, and a few moves found by search must bring the game
// to the title or the hub. Some frames are drawn and fewer painted; a frame that takes too long, a frame count that
// stands still, a place with no way out, or progress that goes backward is a fault.
class Trial {
 public:
  Trial(const Plan& plan, const Content& content, const ServiceSettings& settings, const Looks& looks);

  Verdict play();

 private:
  void launch();
  void start();
  bool wins_first() const;
  void win_the_room();
  void frame(const Controls& controls);
  void escape();
  void fail(std::string fault);

  Plan plan_;
  const Content& content_;
  const ServiceSettings& settings_;
  Looks looks_;

  HeadlessSystem system_;
  MemoryFiles files_;
  std::optional<LocalServices> services_;
  std::optional<Game> game_;
  ProgressWatch watch_;
  Controls last_controls_;
  Screen screen_;
  Verdict verdict_;
};

}  // namespace tolvane
