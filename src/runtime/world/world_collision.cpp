// What overlaps a shape.

#include <algorithm>

#include "runtime/world/kinds.h"
#include "runtime/world/world.h"

namespace tolvane {
namespace {

// Below this many candidates a search goes straight down the list and does not count towards
// building the grid.
constexpr std::size_t smallest_crowd = 16;
// With 100 movers, searches of 50 candidates each add up to 400 after eight, so the ninth builds
// the grid.
constexpr std::size_t searches_worth_a_grid = 4;  // in passes over everybody
// In a crowd, a mover that jumps farther than this is not found at its new place until the next phase.
constexpr double crowd_slack = 24;

}  // namespace

// Building costs a pass over everybody, so it waits until enough searching has been done to repay
// it. sweep() sets both counters back to zero, so a grid does not outlast the next sweep.
bool World::crowd_is_gridded(std::size_t about_to_search) const {
  if (about_to_search < smallest_crowd) return false;
  Population::Crowd& crowd = population_.crowd;
  const std::vector<Instance*>& movers = everybody().running;
  crowd.searched += about_to_search;
  if (crowd.gridded == 0 && crowd.searched > searches_worth_a_grid * movers.size()) {
    crowd.boxes.clear();
    for (const Instance* mover : movers) crowd.boxes.push_back({mover->id_.slot, mover->box().grown(crowd_slack)});
    crowd.grid.build(room_size(), crowd.boxes);
    // Marks how much of the running list the grid covers. Until the next sweep that list only
    // grows at its end, so later arrivals lie from this index on and are looked through one by
    // one.
    crowd.gridded = movers.size();
  }
  return crowd.gridded != 0;
}

template <class Visit>
void World::visit_overlapping(ObjectKind id, const Shape& shape, const Instance* except, Visit visit) const {
  const Kind* kind = kinds().find(id);
  if (!kind) return;
  const Roll& roll = population_.rolls[kind->index];

  const auto consider = [&](Instance* other) {
    // The indexes give candidates of mixed kinds and by box alone, so kind, sleep and exact shape
    // are tested here.
    if (other != except && other->awake() && other->kind_->in_lineage[kind->index] && shape.overlaps(other->shape())) {
      visit(other);
    }
  };
  const auto consider_slot = [&](std::uint32_t slot) { consider(population_.slots[slot].get()); };

  if (roll.fixtures > 0) {
    population_.fixtures.visit(shape.bounds(), consider_slot);
    // These join the index at the next sweep; until then it would miss them.
    std::ranges::for_each(population_.new_fixtures, consider);
  }
  if (crowd_is_gridded(roll.running.size())) {
    population_.crowd.grid.visit(shape.bounds(), consider_slot);
    std::for_each(everybody().running.begin() + population_.crowd.gridded, everybody().running.end(), consider);
  } else {
    std::ranges::for_each(roll.running, consider);
  }
}

// Grid and list visit in different orders; choosing the lowest serial keeps the answer from
// depending on that order.
Instance* World::first_in(ObjectKind kind, const Shape& shape, const Instance* except) const {
  Instance* oldest = nullptr;
  visit_overlapping(kind, shape, except, [&](Instance* other) {
    if (!oldest || other->id_.serial < oldest->id_.serial) oldest = other;
  });
  return oldest;
}

std::vector<Instance*> World::all_in(ObjectKind kind, const Shape& shape, const Instance* except) const {
  std::vector<Instance*> found;
  visit_overlapping(kind, shape, except, [&](Instance* other) { found.push_back(other); });
  std::ranges::sort(found, {}, [](const Instance* other) { return other->id_.serial; });
  return found;
}

}  // namespace tolvane
