#pragma once

#include <optional>

#include "frame/entity.h"
#include "scenes/glow_pulse.h"

// The first rooms teach by showing: while Kelm stands on a sign board, a see-through Kelm plays the room's lesson,
// again and again. The traps of a lesson are for the ghost alone; they never hurt Kelm and are unseen without it.

namespace tolvane {

enum class TutorialLesson {
  tut_djump = 0,
  tut_trap_spike = 1,
  tut_trap_arrow = 2,
};

class TutorialWood final : public Entity {
 public:
  Vec footing() const override { return standing("tutorial_wood"_sprite); }
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  bool shows_hints() const { return hints_shown; }

 private:
  struct Teaching {
    std::optional<TutorialLesson> lesson;  // the ghost's, if it makes one
    Vec ghost_offset;
    bool hints;  // the touch controls' look bands
  };
  Teaching teaching() const;

  GlowPulse glow;
  GlowPulse hint;
  bool hints_shown = false;
};

// Kelm's ghost, which acts a lesson out by itself.
class TutorialKelm final : public Entity {
 public:
  double hsp = 0;
  double vsp = 0;
  bool grounded = false;
  bool djump = false;
  TutorialLesson tut_state = TutorialLesson::tut_djump;
  int jump_count = 0;

  void create() override;
  void alarm_0() override;
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 private:
  enum class Pose { stand = 0, walk = 1, jump = 2, fall = 3 };

  void move();
  void pose();
  void jump(int count);
  void die();

  void collision_TutorialTrigger(class TutorialTrigger& plate);
  void collision_TutorialSpike(class TutorialSpike&) { die(); }
  void collision_TutorialArrow(class TutorialArrow&);

  Pose state = Pose::stand;
};

// The ghost's burst, half as bright as Kelm's own.
class TutorialKelmDead final : public Entity {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void draw(Canvas&) const override {}
};

// A button lighting up as the ghost jumps.
class TutorialButton final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  double overlay = 0;
  bool rising = true;
};

class TutorialArrow final : public Entity {
 public:
  void create() override;
  void outside_room() override;
  void draw(Canvas& canvas) const override;
};

// Hangs from a ceiling and drops on the ghost. It hangs again at once.
class TutorialSpike final : public Entity {
 public:
  bool falling = false;

  void create() override;
  void step() override;
  void alarm_1() override;  // the drop
  void alarm_2() override;  // the warning shake
  void destroy() override;
  void draw(Canvas& canvas) const override;

 private:
  bool sees_ghost() const;
  void shed_grit(int puffs, double top, double bottom, double alpha);

  int trap_shake = 0;
};

// A pressure plate that shoots an arrow across the room at the ghost.
class TutorialTrigger final : public Entity {
 public:
  bool got_trigger = false;

  Vec footing() const override { return standing("tutorial_trigger"_sprite); }
  void create() override;
  void step() override;
  void user_event_0() override;  // fires
  void destroy() override;
  void draw(Canvas& canvas) const override;

 private:
  GlowPulse glow;
};

}  // namespace tolvane
