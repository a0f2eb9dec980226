#include "frame/entity.h"

#include "frame/contracts.h"

namespace tolvane {

Hero* Entity::hero() const { return world().first<Hero>(); }

}  // namespace tolvane
