#pragma once

#include "frame/entity.h"

namespace tolvane {

// A portrait that shows another face when a weapon flies through it.
class Picture final : public Entity {
 public:
  Vec footing() const override { return centred(); }
  void create() override;
  void collisions() override { touch("Attack"_kind, &Picture::collision_Attack); }

 private:
  void collision_Attack(Instance&);
};

// A carved pumpkin with a candle in it.
class PumkinFace1 final : public Entity {
 public:
  Vec footing() const override { return standing("pumkin_face"_sprite); }
  void create() override;
};

// A coat of arms to hang over a door.
class Doorshield final : public Entity {
 public:
  Vec footing() const override { return centred(); }
  void create() override;
};

}  // namespace tolvane
