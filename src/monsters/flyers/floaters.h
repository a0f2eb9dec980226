#pragma once

#include "monsters/flyers/flyer.h"

namespace tolvane {

// How a floater patrols. Speeds are px per frame.
struct Drift {
  double speed = 1.2;        // across, the same in both modes
  double sway = 2;           // the most of its vertical speed, up or down
  bool feels_hidden = true;  // it turns at hidden blocks, as at walls
  bool sets_off_either_way = false;
  bool keeps_pace = false;  // its speed lasts from frame to frame, and it looks for walls the way it now faces
  double animation = 0.1;
};

// Patrols the air from wall to wall, rising and sinking in a slow sway.
class Floater : public Flyer {
 public:
  double hspd = 0;
  int spd_direction = 1;  // whether the sway is rising or falling

  void create() override;
  void step() override;

 protected:
  // Both are constants of the kind.
  Floater(const MonsterTraits& traits, const Drift& drift) : Flyer(traits), drift_(&drift) {}

 private:
  void face_course();
  bool wall_ahead() const;
  void sway();

  const Drift* drift_;
};

class Book final : public Floater {
 public:
  Book();
};

class Banshee final : public Floater {
 public:
  Banshee();
};

class Ghost final : public Floater {
 public:
  Ghost();
};

class Crow final : public Floater {
 public:
  Crow();
};

}  // namespace tolvane
