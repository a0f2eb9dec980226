#pragma once

#include "frame/entity.h"

namespace tolvane {

// Whatever kills at a touch and cannot be fought: traps, shots, flames, falling knives.
class Hazard : public Entity {
 protected:
  Hazard() { depth = depths::object; }
};

// The hazards that stay in their place, and so may sleep outside the view.
class Spikes : public Hazard {
 protected:
  Spikes() = default;
};

}  // namespace tolvane
