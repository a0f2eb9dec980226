/*
 * Answers entities' questions about the world around them.
 */
#include "frame/entity.h"

#include "frame/contracts.h"

namespace tolvane {

Hero* Entity::hero() const { return world().first<Hero>(); }

bool Entity::claimed(Claim claim) const {
  for (const Instance& instance : world().running()) {
    // The cast is unchecked and relies on every kind descending from `Entity`.
    if (static_cast<const Entity&>(instance).claims(claim)) return true;
  }
  return false;
}

}  // namespace tolvane
