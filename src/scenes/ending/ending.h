#pragma once

#include <string>

#include "frame/speech/typewriter_box.h"

namespace tolvane {

// A silver flash at the end of the last quake, which carries the game into the ending.
class EndgameFadeout final : public Entity {
 public:
  double alpha = 0;

  void create() override;
  void step() override;
  void draw_gui(Canvas& canvas) const override;
  void destroy() override;
  // As a fade does, and as the quake before it did: the ending, once begun, keeps the room.
  bool claims(Claim claim) const override { return claim == Claim::pause_keys || claim == Claim::exits; }
};

// The same flash clearing, as the ending room opens.
class EndgameFadein final : public Entity {
 public:
  double alpha = 1;

  void create() override;
  void step() override;
  void draw_gui(Canvas& canvas) const override;
};

// Kelm, home again: he leaps out of the well, walks, says his two lines, and leaves as the credits come.
class KelmEndgame final : public Entity {
 public:
  enum class Pose { walk, jump };

  Pose pose = Pose::jump;
  bool to_end = false;  // the credits music has started, and his feet make no more sound

  void create() override;
  void step() override;
  void collisions() override;
  void alarm_1() override;
  void alarm_2() override;
  void alarm_3() override;
  void alarm_4() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int leap_timer = 0;  // the landing is not looked for while it runs

  void land();
  void sound_footsteps();
  void collision_SparkleMarker(Instance& marker);
  void say(TextId line);
};

// What Kelm says at the end, in the room beside him rather than on the screen's edge.
class EndPlayertext2 final : public TypewriterBox {
 public:
  void create() override;
  void draw(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// Darkens the finished scene, shows the credits, and opens the results at the second of two quick presses.
class EndgameControl final : public Entity {
 public:
  static constexpr int darkening_timer = 1;  // Kelm sets it as he walks away

  bool skip_count = false;  // a first press is waiting for its second
  bool credits = false;
  double rec_alpha = 0;
  bool alpha_inc = false;
  double text_alpha = 1;

  void create() override;
  void step() override;
  void alarm_0() override { skip_count = false; }
  void alarm_1() override;
  void alarm_2() override { credits = true; }
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int skip_window_timer = 0;
  static constexpr int credits_timer = 2;

  bool skip_pressed() const;
  void draw_credits(Canvas& canvas) const;

  bool hint_falling = true;
};

// The well that Kelm climbs out of.
class EndgameWell final : public Entity {
 public:
  void create() override;
};

}  // namespace tolvane
