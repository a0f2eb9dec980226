#pragma once

#include "frame/speech/typewriter_box.h"
#include "scenes/glow_pulse.h"

// A stage for filming the trailer: a thief snatches Kelm's coin and both leap away through confetti, while the
// arrow keys zoom the view. Beside it stand a few shots of their own: Kelm running on the spot, a floating coin and the
// Reaper's eyes in the dark.

namespace tolvane {

class TrailerKelm final : public Entity {
 public:
  static constexpr int face_left = 1;  // as his standing picture is drawn
  static constexpr int face_right = -1;

  enum class Mode { idle = 0, run = 1, jump = 2 };

  Mode mode = Mode::idle;
  int facing = face_left;

  void create() override;
  void alarm_0() override;  // the chase
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 private:
  void collision_SparkleMarker(class SparkleMarker& marker);
  void collision_JumpMarker(class JumpMarker&);
};

class TrailerThief final : public Entity {
 public:
  bool has_coin = false;
  bool escaping = false;
  int facing = -1;  // 1 right, -1 left

  void create() override;
  void alarm_0() override;  // the snatch
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 private:
  void collision_TrailerKelm(TrailerKelm& kelm);
  void collision_SparkleMarker(class SparkleMarker& marker);
  void collision_JumpMarker(class JumpMarker&);
};

// Kelm's cry, over his head.
class TrailerText final : public TypewriterBox {
 public:
  void create() override;
  void step() override;
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// The snatched coin, flying up out of the thief's hand.
class TrailerCoin final : public Entity {
 public:
  void create() override;
  void step() override;
};

// Up and Down zoom the view out and in, R plays the scene again, and 1 hurries the thief.
class TrailerCamera final : public Entity {
 public:
  double zoom = 1;

  void step() override;
  void key_pressed(KeyCode key) override;
  void draw(Canvas&) const override {}
};

class TrailerKelmRun final : public Entity {
 public:
  void create() override;
};

// A coin that bobs between two blockers and sheds sparkles.
class TrailerCoinSpawn final : public Entity {
 public:
  int facing = -1;  // -1 up, 1 down

  void create() override;
  void alarm_1() override;  // a sparkle
  void step() override;
  void collisions() override;

 private:
  static constexpr int blocker_timer = 0;
  static constexpr int sparkle_timer = 1;

  void collision_EnemyBlocker(class EnemyBlocker&);
};

class TrailerEyes final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  GlowPulse glow;
};

}  // namespace tolvane
