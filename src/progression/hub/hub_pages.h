#pragma once

#include "frame/state/room_id.h"
#include "runtime/core/colour.h"
#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace tolvane {

// How one world's page of the hub looks.
struct HubPage {
  SpriteId background;
  SpriteId boss_door_sprite;  // a frame for each `BossState`
  Colour mote_colour;         // embers, sand, sparks or fireflies
  Vec mote_drift;             // px per frame
};

inline constexpr HubPage hub_pages[world_count] = {
    {"hub_backdrop_keep"_sprite, "boss_door1"_sprite, {255, 180, 90}, {0.05, -0.25}},
    {"hub_backdrop_temple"_sprite, "boss_door2"_sprite, {255, 230, 170}, {1.2, 0.1}},
    {"hub_backdrop_caves"_sprite, "boss_door3"_sprite, {160, 240, 255}, {0, 0.2}},
    {"hub_backdrop_cemetery"_sprite, "boss_door4"_sprite, {200, 255, 130}, {-0.15, -0.05}},
};

}  // namespace tolvane
