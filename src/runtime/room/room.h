#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/name.h"
#include "runtime/room/scenery.h"

namespace tolvane {

// One field that a room sets on a placed instance, right after its `create`.
struct InstanceSetup {
  std::string field;
  std::string value;
};

struct Placement {
  std::string kind;
  // With `in_cell`, the top-left corner of a cell, in which the kind finds its own footing; else its exact position.
  Vec at;
  bool in_cell = false;
  // How many cells it is stretched over: neighbouring cells of ground become one wall.
  Vec cells{1, 1};
  std::vector<InstanceSetup> setup;
  int line = 0;  // in the room's file
};

struct Room {
  std::string name;
  std::string file;
  Vec size{1024, 576};
  // A room that scrolls shows as much as the display allows, around what the view follows. Any other shows
  // 1024 x 576 from `view_corner`.
  bool scrolls = false;
  Vec view_corner;
  Scenery scenery;
  std::vector<Placement> placements;  // in the order of their creation
};

}  // namespace tolvane
