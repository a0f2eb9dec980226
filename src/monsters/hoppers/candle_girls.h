#pragma once

#include "monsters/hoppers/hopper.h"

namespace tolvane {

// Throws flames to both sides from the top of every hop.
class FlameThrower : public TimedHopper {
 protected:
  using TimedHopper::TimedHopper;

  virtual void throw_flames(Vec from, int side) = 0;

 private:
  void strike_pose() override;
  std::optional<double> jump_frame() const override;

  bool did_shot_ = false;
};

class CandleGirl final : public FlameThrower {
 public:
  CandleGirl();

 private:
  void throw_flames(Vec from, int side) override;
};

class CandleGirlAdv final : public FlameThrower {
 public:
  CandleGirlAdv();

 private:
  void throw_flames(Vec from, int side) override;
};

}  // namespace tolvane
