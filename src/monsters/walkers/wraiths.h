#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// Glides along its floor, through any wall that stands on it.
class FloorHaunter : public Walker {
 protected:
  explicit FloorHaunter(const MonsterTraits& traits);

 private:
  bool at_ledge() const override;
};

class Wraith final : public FloorHaunter {
 public:
  Wraith();
};

// Looks about every few seconds, and dashes at a hero on its level until it next looks.
class EvilWraith final : public FloorHaunter {
 public:
  EvilWraith();

  void create() override;
  void alarm_0() override;

 private:
  static constexpr int look_timer = 0;
};

}  // namespace tolvane
