#pragma once

#include "frame/state/room_id.h"
#include "runtime/core/name.h"

namespace tolvane {

// How one world's page of the hub looks.
struct HubPage {
  SpriteId background;
  SpriteId boss_door_sprite;  // a frame for each `BossState`
  SpriteId door_sprite;
};

inline constexpr HubPage hub_pages[world_count] = {
    {"hub_backdrop_keep"_sprite, "boss_door1"_sprite, "door"_sprite},
    {"hub_backdrop_temple"_sprite, "boss_door2"_sprite, "door2"_sprite},
    {"hub_backdrop_caves"_sprite, "boss_door3"_sprite, "door3"_sprite},
    {"hub_backdrop_cemetery"_sprite, "boss_door4"_sprite, "door"_sprite},
};

}  // namespace tolvane
