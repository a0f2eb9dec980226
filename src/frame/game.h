#pragma once

#include <string>

#include "frame/edition.h"
#include "frame/state/global_state.h"
#include "runtime/world/world.h"

namespace tolvane {

// The whole of a running Tolvane, as one value.
class Game final : public World {
 public:
  Game(const Edition& edition, const Kinds& kinds, const Content& content, Host host, std::uint64_t seed);

  GlobalState state;

  const Edition& edition() const { return *edition_; }
  Services& services() const { return *host().services; }
  System& system() const { return *host().system; }
  Files& files() const { return *host().files; }

  // In the current language.
  const std::string& tr(TextId text) const;

  // Starts as the executable does. Only between frames.
  void boot();

  RoomId room_id() const { return room_id_; }
  // These take effect at the end of the frame.
  void enter(RoomId room);
  void enter(const Room& room, RoomId counts_as);
  void enter_next_room() { enter(room_id_ + 1); }
  void restart_room() { enter(room(), room_id_); }
  void restart_game();

  // Creates whichever of the instances that carry a run do not exist.
  void ensure_run();
  // Removes the run controller, the camera and the HUD, frozen or not.
  void end_run();
  // The next room comes up from black, even if the run controller that does that is only made as it starts.
  void uncover_next_room();

 private:
  void room_entered() override;
  void about_to_draw() override;

  const Edition* edition_;
  RoomId room_id_ = RoomId::logo;
  RoomId next_room_id_ = RoomId::logo;
  bool uncovering_ = false;  // for a run controller not yet made
};

}  // namespace tolvane
