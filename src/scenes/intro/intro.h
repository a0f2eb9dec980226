#pragma once

#include <string>

#include "frame/entity.h"
#include "scenes/timeline.h"

// How the chase begins: Kelm sleeps, a goblin takes his gold and dives into a well, a genie warns him, and he jumps in
// after it. Each actor hands over to the next by an alarm, or by turning into its next kind.

namespace tolvane {

// What the view looks at. Kelm sends it to the well once he has run out of sight.
class CameraIntro final : public Entity {
 public:
  void room_start() override;
  void end_step() override;
  void draw(Canvas&) const override {}
};

// Asleep by his satchel. He starts the goblin on its way, and once woken runs after it.
class IntroKelm final : public Entity {
 public:
  void create() override;
  void room_start() override;
  void alarm_0() override;  // the goblin comes
  void alarm_1() override;  // the chase
  void step() override;
  void outside_view_0() override;
  void draw(Canvas& canvas) const override;

 private:
  Timeline intro;  // moves the goblin
};

// Snores over him.
class ZZz final : public Entity {
 public:
  void create() override;
  void destroy() override;
};

// Sneaks in, takes the satchel, and runs for the well.
class IntroGoblin final : public Entity {
 public:
  void create() override;
  void step() override;
};

class IntroSatchel final : public Entity {
 public:
  void create() override;
  void collisions() override;

 private:
  void collision_IntroGoblin(IntroGoblin&);
};

// In the goblin's arms. Its clinking wakes Kelm.
class IntroSatchelGob final : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void step() override;
};

// The start Kelm gives as he wakes.
class IntroWtf final : public Entity {
 public:
  void create() override;
  void animation_end() override;
};

// The goblin at the well, grinning back at him before it leaps.
class IntroGoblinJump final : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void step() override;
  void collisions() override;

 private:
  void collision_IntroWell(class IntroWell&);
};

// Someone who speaks a line beside himself.
class IntroSpeaker : public Entity {
 public:
  std::string text;

  void draw(Canvas& canvas) const override;

 protected:
  explicit IntroSpeaker(Vec line_offset) : line_offset(line_offset) {}

 private:
  Vec line_offset;
};

// Kelm at the well: he shouts, searches, talks with the genie, and leaps.
class KelmIntroJump final : public IntroSpeaker {
 public:
  KelmIntroJump() : IntroSpeaker({24, -50}) {}

  void create() override;
  void alarm_0() override;
  void alarm_1() override;
  void alarm_2() override;
  void alarm_3() override;
  void alarm_4() override;
  void alarm_5() override;  // the leap, which the genie's talk cues
  void step() override;
  void collisions() override;

 private:
  void collision_IntroWell(class IntroWell&);
};

class IntroWell final : public Entity {
 public:
  void create() override;
  void alarm_0() override;  // the genie rises
};

class IntroGenieAppear final : public Entity {
 public:
  void create() override;
  void animation_end() override;
};

// Warns Kelm, and once he has jumped anyway, turns to go.
class IntroGenie final : public IntroSpeaker {
 public:
  IntroGenie() : IntroSpeaker({40, -50}) {}

  void create() override;
  void alarm_0() override { talk.start(); }
  void alarm_1() override;
  void step() override;

 private:
  Timeline talk;  // the genie's and Kelm's lines
};

// Its parting word; its going ends the scene.
class GenieDissapear final : public IntroSpeaker {
 public:
  GenieDissapear() : IntroSpeaker({40, -50}) {}

  void create() override;
  void animation_end() override { remove(); }
  void destroy() override;
};

}  // namespace tolvane
