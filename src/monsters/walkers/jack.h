#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// A strolling pumpkin that rushes whatever hits it.
class Jack final : public Walker {
 public:
  Jack();

  void collision_Attack(Attack& weapon) override;
};

}  // namespace tolvane
