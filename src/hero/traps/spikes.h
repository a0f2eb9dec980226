#pragma once

#include "hero/hazard.h"
#include "runtime/room/ground.h"

namespace tolvane {

class Attack;

// A spike that fills one cell. Under the Reaper's contract and in Hardcore, standing and hanging spikes trade places
// at random as they are created.
class Spike : public Spikes {
 protected:
  struct Look {
    SpriteId standing;
    SpriteId hanging;
  };
  static constexpr Look steel{"spike_up"_sprite, "spike_fall"_sprite};
  static constexpr Look railing{"spike_up_cem"_sprite, "spike_fall_cem"_sprite};

  Spike() { image_speed = 0; }

  bool in_temple() const { return state().world == 2; }
  void show(SpriteId picture);
  // A spike that has traded places still points away from the rock that holds it.
  void stand(const Look& look);
  void hang(const Look& look);

  bool is_shuffling() const { return state().dark_contract || state().rogue; }
  void randomise_spike(ObjectKind other_kind);

  // Over the cell's width, between these distances from its top.
  void shed_grit(int puffs, double top, double bottom);

 private:
  bool has_rock(int side) const;
};

class SpikeUp final : public Spike {
 public:
  void create() override;
};

class SpikeUpCem final : public Spike {
 public:
  void create() override;
};

// Only there under the contract.
class DarkSpike final : public Spike {
 public:
  void create() override;
};

// Only there under the contract or in Hardcore.
class DarkSpikeCem final : public Spike {
 public:
  void create() override;
};

// Shakes loose when it sees the hero below, drops, and breaks on the floor.
class FallingSpike : public Spike {
 public:
  bool falling = false;  // from the moment it has seen him

  void alarm_1() override { drop(); }
  void alarm_2() override { shake(); }
  void step() override;
  void destroy() override;

 protected:
  explicit FallingSpike(double eye_depth) : eye_depth(eye_depth) {}

  virtual void drop();
  virtual bool can_destroy() const { return true; }
  virtual bool breaks_aloud() const { return falling; }

 private:
  static constexpr int drop_timer = 1;
  static constexpr int shake_timer = 2;

  bool sees_hero() const;
  void work_loose();
  void shake();

  double eye_depth;  // how far below its top it looks from
  int trap_shake = 0;
};

class SpikeFall final : public FallingSpike {
 public:
  SpikeFall() : FallingSpike(0) {}
  void create() override;
};

// Passes through whatever lies in the first stretch of its fall.
class SpikeFallCem final : public FallingSpike {
 public:
  SpikeFallCem() : FallingSpike(cell_size) {}
  void create() override;

 private:
  static constexpr int piercing_timer = 0;

  void drop() override;
  bool can_destroy() const override { return gravity > 0 && !alarm[piercing_timer].running(); }
  bool breaks_aloud() const override { return true; }
};

// Lies in the floor, where it is harmless, and comes out of it.
class RisingSpike : public Spike {
 public:
  void create() override { sprite = in_temple() ? "spike_rise2"_sprite : "spike_rise1"_sprite; }

 protected:
  RisingSpike() = default;
  int last_frame() const { return frame_count() - 1; }
};

// Rises once, when the hero comes near.
class SpikeRise final : public RisingSpike {
 public:
  void step() override;

 private:
  bool hero_is_near() const;
};

// Goes in and out. While it is fully out a `SpikeDown` stands in for it.
class SpikeMm final : public RisingSpike {
 public:
  void begin_retracting();

  void create() override;
  void alarm_0() override { extend(); }
  void alarm_1() override { retract(); }

 private:
  static constexpr int extend_timer = 0;
  static constexpr int retract_timer = 1;

  int rise_speed() const;
  void extend();
  void retract();
};

// A rising spike that is fully out. Weapons glance off it.
class SpikeDown final : public Spike {
 public:
  void retract_soon();

  void create() override { show("spike_down"_sprite); }
  void alarm_11() override { become<SpikeMm>().begin_retracting(); }
  void collisions() override;

 private:
  static constexpr int hand_back_timer = 11;

  void collision_Attack(Attack& weapon);
};

}  // namespace tolvane
