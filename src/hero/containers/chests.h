#pragma once

#include "frame/entity.h"

namespace tolvane {

class Player;

// Opens once, at Kelm's touch, and half a second later gives up what it holds.
class ChestBase : public Entity {
 public:
  bool opened() const { return lid_lifted; }

  Vec footing() const override { return standing(picture_id); }
  void create() override;
  void alarm_1() override { spill(); }
  void collisions() override;
  void animation_end() override;

 protected:
  static constexpr int drop_timer = 1;

  // The whole speeds that a gem may be thrown out with.
  struct Toss {
    int least_rise;
    int most_rise;
    int spread;  // to either side
  };

  // A constant of its own, for some compilers cannot take a literal of a consteval operator as a default argument.
  static constexpr SoundId usual_opening_sound = "chest"_sound;

  explicit ChestBase(SpriteId picture, SoundId sound = usual_opening_sound)
      : picture_id(picture), opening_sound(sound) {}

  virtual void touched() { open(); }
  virtual void spill() = 0;

  void open();
  Vec mouth(double depth_inside = 4) const { return {x + sprite_size().x / 2, y + depth_inside}; }
  void toss(GemKind gem, Vec from, Toss speeds);
  void spill_handfuls(int count, GemKind gem);
  void spill_common_extras();
  void spill_secret_hoard();
  void spill_run_upgrade();

 private:
  void collision_Player(Player&) { touched(); }

  SpriteId picture_id;
  SoundId opening_sound;
  bool lid_lifted = false;
};

class Chest final : public ChestBase {
 public:
  Chest() : ChestBase("chest"_sprite) {}

 private:
  void spill() override;
};

class Clam final : public ChestBase {
 public:
  Clam() : ChestBase("clam"_sprite, SoundId()) {}

 private:
  void spill() override { spill_handfuls(2, GemKind::gem1); }
};

// Takes a chest key. Without one Kelm says so, once.
class LockedChest final : public ChestBase {
 public:
  LockedChest() : ChestBase("locked_chest"_sprite) {}

 private:
  void touched() override;
  void spill() override;

  bool text_displayed = false;
};

// The prize of a bonus room.
class SpecialChest final : public ChestBase {
 public:
  SpecialChest() : ChestBase("special_chest"_sprite) {}

  void create() override;
  void step() override;

 private:
  void spill() override;

  bool is_open = false;        // its contents are out
  bool special_index = false;  // its two extra gems are withheld
};

// Unseen until it is won. Then it fades in, sinks to the ground, and only there can be opened.
class RewardChest : public ChestBase {
 public:
  bool show = false;

  void create() override;
  void alarm_2() override { falling = true; }
  void step() override;

 protected:
  RewardChest(SpriteId picture, double fall_speed) : ChestBase(picture), fall_speed(fall_speed) {}

 private:
  static constexpr int hover_timer = 2;

  void touched() override;
  void fall();

  double fall_speed;
  bool falling = false;
  bool grounded = false;
};

// Won from a miniboss.
class SecretChest final : public RewardChest {
 public:
  SecretChest() : RewardChest("secret_chest"_sprite, 2) {}

  void schedule_reveal();

  void alarm_0() override { show = true; }
  void step() override;

 private:
  static constexpr int reveal_timer = 0;

  void spill() override;
};

// Won from a world's boss: the key, then three bursts of gems.
class ChestBig final : public RewardChest {
 public:
  ChestBig() : RewardChest("chest_big"_sprite, 3) {}

  void alarm_3() override { burst(); }

 private:
  static constexpr int burst_timer = 3;

  void spill() override;
  void burst();

  int gem_drop = 0;  // bursts so far
};

}  // namespace tolvane
