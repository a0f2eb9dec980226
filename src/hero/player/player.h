#pragma once

#include "frame/contracts.h"

namespace tolvane {

class Hazard;

enum class PlayerState { kelm_stand, kelm_walk, kelm_jump, kelm_fall, kelm_attack };

// Kelm. He runs, jumps, throws and gets hurt; whatever he can take or open reacts to his touch by itself.
class Player final : public Hero {
 public:
  PlayerState pose = PlayerState::kelm_stand;
  bool grounded = false;
  bool djump = false;  // the air jump is spent
  bool can_die = false;

  void grant_invulnerability();
  void knock_back(int frames, Vec speed);
  void raise_dust(int puffs);

  Vec footing() const override;
  void create() override;
  void room_start() override { can_die = true; }
  void alarm_1() override { can_die = true; }
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;
  std::optional<Light> light() const override { return Light{position()}; }

 private:
  static constexpr int throw_cooldown = 0;
  static constexpr int invulnerability = 1;
  static constexpr int knock_back_timer = 2;

  bool can_shoot() const { return !alarm[throw_cooldown].running(); }
  bool hit_by_trap() const { return alarm[knock_back_timer].running(); }

  void steer();
  void jump();
  void attack();
  void move();
  void animate();

  void collision_Spikes(Hazard&);
  void collision_Enemy(Foe& monster);
  void collision_Boss(Foe&);
  bool barrier_absorbs_touch();
  void lose_heart_to(const Foe& monster);
  void die();

  KeyBindings keys;
  bool attacking = false;  // the throwing animation is about to start over
  int age = 0;             // frames
};

}  // namespace tolvane
