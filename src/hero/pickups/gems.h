#pragma once

#include "frame/solid.h"
#include "hero/pickups/pickup.h"

namespace tolvane {

// The game's currency. A gem pops out, bounces and lies sparkling; one that falls where Kelm cannot go flies to him.
class ParGem : public Pickup {
 public:
  int value = 0;
  bool move = false;  // it is flying to the hero, and always will

  void create() override;
  void step() override;
  void end_step() override;

 protected:
  explicit ParGem(GemKind gem);

 private:
  void give_to(Player& kelm) override;
  void bounce();
  bool is_called_from_trap(const Hero& kelm) const;

  GemKind gem;
};

class Gem1 final : public ParGem {
 public:
  Gem1() : ParGem(GemKind::gem1) {}
};

class Gem2 final : public ParGem {
 public:
  Gem2() : ParGem(GemKind::gem2) {}
};

class Gem3 final : public ParGem {
 public:
  Gem3() : ParGem(GemKind::gem3) {}
};

class Gem4 final : public ParGem {
 public:
  Gem4() : ParGem(GemKind::gem4) {}
};

class GemHuge final : public ParGem {
 public:
  GemHuge() : ParGem(GemKind::huge) {}
};

// Any but `GemKind::none`.
ParGem& spawn_gem(World& world, GemKind gem, Vec at);

// Marks a dangerous floor. A gem that rests on it comes to a hero who is near.
class Trap final : public Marker {};

}  // namespace tolvane
