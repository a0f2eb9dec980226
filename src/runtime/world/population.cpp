/*
 * Copies a population so that no instance is shared: each is cloned into the same slot, then the
 * copied lists, which still point at the originals, are redirected to the clones.
 */
#include "runtime/world/population.h"

#include "runtime/world/kinds.h"

namespace tolvane {

Population::Population(const Population& other)
    : free_slots(other.free_slots),
      last_serial(other.last_serial),
      rolls(other.rolls),
      unswept_rolls(other.unswept_rolls),
      leavers(other.leavers),
      new_fixtures(other.new_fixtures),
      fixtures(other.fixtures),
      culled(other.culled) {
  slots.reserve(other.slots.size());
  for (const auto& original : other.slots) slots.push_back(original ? original->kind().copy(*original) : nullptr);

  const auto point_at_copies = [this](std::vector<Instance*>& list) {
    // The slot is read through the old pointer, so the original must still exist here.
    for (Instance*& instance : list) instance = slots[instance->id().slot].get();
  };
  for (Roll& roll : rolls) {
    point_at_copies(roll.living);
    point_at_copies(roll.running);
  }
  point_at_copies(leavers);
  point_at_copies(new_fixtures);
}

}  // namespace tolvane
