#pragma once

#include "frame/entity.h"

namespace tolvane {

// Kelm walking into the reaper's yard. When the goblin has been seen, the pause holds him and he is the hero again.
class Boss4IntroKelm final : public Entity {
 public:
  Vec footing() const override { return standing("rework_kelm_walk_right"_sprite); }
  void create() override;
  void alarm_0() override;
};

// Runs through the yard and snatches the coin on his way.
class Boss4IntroGoblin final : public Entity {
 public:
  Vec footing() const override { return standing("title_goblin_run"_sprite); }
  void create() override;
  void step() override;
  void collisions() override;

 private:
  void collision_Dropcoin(Entity& coin);
};

// Kelm's coin, lying in the middle of the yard.
class Dropcoin final : public Entity {
 public:
  Vec footing() const override { return standing("dropcoin"_sprite); }
  void create() override;
};

// The snatched coin, floating up and fading. Its going ends the scene and calls the reaper.
class Kelmcoin final : public Entity {
 public:
  double alpha = 1;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void destroy() override;

 private:
  static constexpr int rising_timer = 0;
};

}  // namespace tolvane
