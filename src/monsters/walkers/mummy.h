#pragma once

#include "hero/hazard.h"
#include "monsters/walkers/walker.h"

namespace tolvane {

// Lurches along, and stops every few seconds to throw a bandage ahead.
class Mummy final : public Walker {
 public:
  Mummy();

  void create() override;
  void alarm_0() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int throw_timer = 0;

  void set_pace() override;

  bool throwing_ = false;
};

// Flies level, through walls, until it has unravelled.
class Bandage final : public Hazard {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void step() override;
  void destroy() override;

 private:
  static constexpr int life_timer = 0;

  void shed_lint(Vec at);
};

}  // namespace tolvane
