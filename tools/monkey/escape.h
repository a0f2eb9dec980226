#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/game.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"
#include "platform/services/local_services.h"

namespace tolvane {

// The title on its first page, or the hub with nothing over it and taking input: from either, every room can be
// reached again.
bool at_known_place(const Game& game);

// The room, and the screens that stand in it, for a report.
std::string where(const Game& game);

// Some frames of the same controls.
struct Beat {
  Controls controls;
  int frames = 1;
  bool until_change = false;  // ends early as another room is entered, or as the hold on everything lifts

  // Notes the game as the beat begins, and tells whether a beat that waits for a change has seen it.
  class Watch {
   public:
    Watch(const Beat& beat, const Game& game)
        : waits_(beat.until_change), room_(game.room_id()), held_(game.state.pause) {}
    bool changed(const Game& game) const { return waits_ && (game.room_id() != room_ || (held_ && !game.state.pause)); }

   private:
    bool waits_;
    RoomId room_;
    bool held_;
  };
};

// What a player might do to get out: a press, a tap, a wait, or a few of them in a row.
struct Move {
  std::string name;
  std::vector<Beat> beats;
};

struct Escape {
  bool found = false;
  std::vector<Move> moves;  // to a known place, if found
  std::int64_t frames_tried = 0;
  int moves_tried = 0;
};

// Looks for a few moves that bring the game from where it stands to a known place, the shortest first, by playing
// them on copies of the game. The copies have a host of their own, made from the real one's, so that nothing they do
// reaches the real game; the caller plays the moves found on the real game to prove them. The pad stays plugged in
// or out as `pad_connected` says.
struct HostParts {
  const HeadlessSystem& system;
  const MemoryFiles& files;
  const ServiceSettings& settings;
};
Escape find_escape(const Game& game, const HostParts& host, bool pad_connected);

}  // namespace tolvane
