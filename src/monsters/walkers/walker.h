#pragma once

#include "monsters/ground_monster.h"

namespace tolvane {

enum class AtWall { close_in_and_turn, turn, pass_through };

// How a walker walks. Speeds are px per frame.
struct Gait {
  double first_speed = 1;
  double speed_after_rest = 0;  // 0: it never rests
  double cruise_speed = 0;      // anything faster is a rush, and wears off; 0: it keeps any speed
  AtWall at_wall = AtWall::close_in_and_turn;
  double ledge_margin = 2;  // it feels for floor its own width ahead, and this much more
};

// Patrols its floor, turning at walls, ledges and the room's sides, and may rest now and then.
class Walker : public GroundMonster {
 public:
  bool resting() const { return resting_; }

  void create() override;
  void alarm_0() override { rest_or_walk_on(); }
  void step() override;

 protected:
  static constexpr int rest_timer = 0;  // free in those that never rest

  // Both are constants of the kind.
  Walker(const MonsterTraits& traits, const Gait& gait) : GroundMonster(traits), gait_(&gait) {}

  // Ends a rest.
  void walk(double speed);
  void rest();
  void rest_or_walk_on();
  void start_at_any_frame();

  // Called each frame before it moves, once it faces its course.
  virtual void set_pace();
  virtual bool at_ledge() const;
  virtual void touch_ground() {}

 private:
  void turn_at_wall();
  void tire();

  const Gait* gait_;
  bool resting_ = false;
};

}  // namespace tolvane
