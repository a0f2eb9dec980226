#pragma once

#include <string_view>

#include "frame/state/room_id.h"
#include "runtime/core/name.h"

namespace tolvane {

class Game;

// All that tells the four executables apart, and the way from the lower floors to the screens of the higher ones.
struct Edition {
  std::string_view name;

  // The phone's; with none there is no consent question, progress file, ad, gift or gem store.
  ObjectKind phone_services;
  ObjectKind title_menu;
  ObjectKind pause_menu;
  ObjectKind upgrade_screen;
  ObjectKind shop_counter;
  ObjectKind hud;

  // Screens between two rooms, which go on to `destination` when they close.
  void (*open_tally)(Game&, RoomId destination);
  void (*offer_gem_boost)(Game&, RoomId destination);

  bool is_phone() const { return static_cast<bool>(phone_services); }
};

}  // namespace tolvane
