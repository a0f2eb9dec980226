#pragma once

#include "frame/entity.h"

namespace tolvane {

enum class CorpseMotion { stay, tossed, float_up };

// Plays a monster's death sprite once.
class EnemyCorpse final : public Entity {
 public:
  void start_moving(CorpseMotion behaviour);

  void create() override;
  void outside_room() override { remove(); }
  void animation_end() override { remove(); }
};

// A gib, which bounces off walls and lasts as long as its animation.
class EnemyDeadPiece final : public Entity {
 public:
  void create() override;
  void step() override;
  void animation_end() override { remove(); }

 private:
  double horspeed = 0;
  double verspeed = 0;
};

}  // namespace tolvane
