#pragma once

#include <optional>

#include "monsters/ground_monster.h"

namespace tolvane {

// The frame of a five-frame leap for that vertical speed. Just off the ground and just short of the top there is none,
// and the animation runs on.
std::optional<double> leap_frame(double vspd);

// Patrols the floor on which it was placed, also in mid-air, and leaves it only upward.
class Hopper : public GroundMonster {
 public:
  void create() override;
  void step() final;

 protected:
  Hopper(const MonsterTraits& traits, double walk_speed) : GroundMonster(traits), walk_speed_(walk_speed) {}

  // It has just met a floor or a ceiling, and `vspd` is still what it came with.
  virtual void bump() = 0;
  // Called each frame once it has moved.
  virtual void strike_pose() = 0;

 private:
  double walk_speed_;
};

struct HopTraits {
  double walk_speed = 1.2;  // px per frame
  SpriteId jump_sprite;
  FrameRange between_hops{80, 140};
  // Once hit it hurries, and hops this often, for good. Empty: it takes no notice of hits.
  std::optional<FrameRange> between_angry_hops;
};

// Walks, and hops whenever its timer says.
class TimedHopper : public Hopper {
 public:
  void create() override;
  void alarm_1() override { hop(); }
  void collision_Attack(Attack& weapon) override;

 protected:
  // Both are constants of the kind.
  TimedHopper(const MonsterTraits& traits, const HopTraits& hops) : Hopper(traits, hops.walk_speed), hops_(&hops) {}

  bool jumping() const { return jumping_; }
  void strike_pose() override;
  virtual std::optional<double> jump_frame() const { return leap_frame(vspd); }

 private:
  static constexpr int hop_timer = 1;

  void hop();
  void bump() override;

  const HopTraits* hops_;
  bool jumping_ = false;
  bool got_attacked_ = false;
};

}  // namespace tolvane
