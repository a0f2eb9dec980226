#pragma once

#include "hero/hazard.h"

namespace tolvane {

struct FlameTraits;

// A candle girl's lobbed flame. It swells as it flies, passes through anything until it is falling fast, and goes out
// on the next wall or floor. It glows, but cuts no hole in the dark.
class Flame : public Hazard {
 public:
  void create() override;
  void alarm_0() override;
  void step() override;
  void collisions() override;
  void outside_room() override;
  void draw(Canvas& canvas) const override;
  void destroy() override;

 protected:
  explicit Flame(const FlameTraits& traits) : traits_(&traits) {}

 private:
  static constexpr int trail_timer = 0;

  const FlameTraits* traits_;
  double scale_ = 0;  // of its picture alone
};

class CandleGirlFire final : public Flame {
 public:
  CandleGirlFire();
};

class CandleGirlAdvFire final : public Flame {
 public:
  CandleGirlAdvFire();
};

}  // namespace tolvane
