#pragma once

#include <memory>
#include <vector>

#include "runtime/world/instance.h"
#include "runtime/world/packed_grid.h"
#include "runtime/world/spatial_grid.h"

namespace tolvane {

// The world's instances, and the lists and grids that find them. The lists only grow during a phase: whatever was
// removed or fell asleep is swept out between phases.
struct Population {
  struct Roll {
    std::vector<Instance*> living;
    std::vector<Instance*> running;  // awake, and not fixtures
    int fixtures = 0;
    bool needs_sweep = false;
  };

  Population() = default;
  Population(const Population& other);
  Population& operator=(const Population&) = delete;

  std::vector<std::unique_ptr<Instance>> slots;
  std::vector<std::uint32_t> free_slots;
  std::uint32_t last_serial = 0;

  std::vector<Roll> rolls;  // by kind, descendants included; the last one is everybody's
  std::vector<int> unswept_rolls;
  std::vector<Instance*> leavers;       // removed or fallen asleep since the last sweep
  std::vector<Instance*> new_fixtures;  // whose creators may still be shaping them

  SpatialGrid fixtures;
  SpatialGrid culled;

  // Movers are few, and searched one by one. When a phase has searched long, they are put in a grid for the rest of it.
  struct Crowd {
    PackedGrid grid;
    std::vector<PackedGrid::Item> boxes;  // what the grid is made from, kept for its room
    std::size_t searched = 0;
    std::size_t gridded = 0;  // how many of everybody's `running`
  };
  mutable Crowd crowd;
};

}  // namespace tolvane
