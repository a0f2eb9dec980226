#pragma once

#include "frame/solid.h"
#include "monsters/enemy.h"

namespace tolvane {

struct FlightTraits;

// Glides to and fro between turn markers, through walls and whatever the pause, and drops shots on its own clock.
class MechFlyer : public Enemy {
 public:
  double hspd = 0;  // px per frame; the runtime's own speeds stay 0
  bool change_facing = false;

  void create() override;
  bool set_up(std::string_view field, std::string_view value) override;
  void step() override;
  void collisions() override;
  void alarm_0() override { change_facing = false; }
  void alarm_1() override;
  void draw(Canvas& canvas) const override;

 protected:
  // Both are constants of the kind.
  MechFlyer(const MonsterTraits& traits, const FlightTraits& flight) : Enemy(traits), flight_(&flight) {}

  Vec drawn_at() const;
  virtual void fire();

 private:
  static constexpr int turn_latch = 0;
  static constexpr int fire_timer = 1;

  void collision_EnemyBlocker(EnemyBlocker& marker);

  const FlightTraits* flight_;
};

class Mechfly final : public MechFlyer {
 public:
  Mechfly();
};

class Mechfly2 final : public MechFlyer {
 public:
  Mechfly2();
};

// Swells up when its clock runs out, and spits its fireball down as the swelling ends.
class EvilBall final : public MechFlyer {
 public:
  enum class State { idle, shot };

  State state = State::idle;

  EvilBall();

  void animation_end() override;
  void draw(Canvas& canvas) const override;

 private:
  void fire() override;
};

}  // namespace tolvane
