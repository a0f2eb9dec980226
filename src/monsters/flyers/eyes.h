#pragma once

#include "monsters/flyers/flyer.h"

namespace tolvane {

// How an eye hunts.
struct Gaze {
  double notices_within = 200;  // px from its middle to any of the hero
  double chase_speed = 1;       // px per frame
};

// Hangs in the air watching the hero, and once he comes near, or it is hit, follows him through any wall for as long
// as he lives.
class Beholder : public Flyer {
 public:
  bool chasing = false;

  void create() override;
  void step() override;
  // It gives chase, whatever the distance.
  void collision_Attack(Attack& weapon) override;

 protected:
  // Both are constants of the kind.
  Beholder(const MonsterTraits& traits, const Gaze& gaze) : Flyer(traits), gaze_(&gaze) {}

 private:
  void record_kill() override;

  const Gaze* gaze_;
};

class BeholderBasic final : public Beholder {
 public:
  BeholderBasic();
};

class BeholderAdv final : public Beholder {
 public:
  BeholderAdv();
};

}  // namespace tolvane
