#pragma once

#include <array>
#include <span>

#include "hero/target.h"

namespace tolvane {

// What beating a boss without a death in its world earns.
enum class FlawlessReward { world1_trophy, invincible };

// What every world's boss has, as data.
struct BossTraits {
  HitPoints hit_points;
  FoeSounds sounds;
  int score = 0;
  int game_progress = 0;  // the console's milestone; 0 for none
  FlawlessReward flawless = FlawlessReward::invincible;
};

// The parent of the four world bosses. It has a monster's hit points and hurt flash, but no health bar of its own (the
// HUD draws the boss bar), no bleeding, and no kill bookkeeping: its death is a defeat object, which shows the room's
// big chest. Bosses never heed the pause, and nothing culls them. Alarm 9 is taken.
class Boss : public Target {
 public:
  const BossTraits& traits() const { return *traits_; }

  // A boss's own `create` calls this first.
  void create() override;
  // A flat 1 a hit, or 2 with the heavy weapons; no label, no bleeding.
  void take_hit(const Attack& weapon) override;
  // Sound, reward, defeat object, the air cleared, milestone, score.
  void destroy() override;

 protected:
  explicit Boss(const BossTraits& traits) : traits_(&traits) {}

  // Creates the defeat object where the boss was, with its last look.
  virtual void leave_defeat() = 0;
  // Removes what it left flying.
  virtual void clear_the_air() {}

  Colour tint() const { return got_hurt ? colours::red : colours::white; }

 private:
  const BossTraits* traits_;
};

// How a boss's remains go: where its dust bursts, in which colours, and where the shaken view rests.
struct DefeatTraits {
  Box burst_box;  // around the object, for the centres of the bursts
  std::array<Colour, 5> palette{};
  int colours = 0;
  Vec view_base;
  bool settles = false;  // the view ends at `view_end` instead of a last jolt
  Vec view_end;

  std::span<const Colour> tints() const { return std::span(palette).first(colours); }
};

// A boss's last look, fading for 200 frames while dust bursts from it and the view shakes. Its end shows the big chest.
class BossDefeat : public Entity {
 public:
  double myalpha = 1;

  void create() override;
  void step() override;
  void alarm_0() override;
  void draw(Canvas& canvas) const override;
  void destroy() override;

 protected:
  explicit BossDefeat(const DefeatTraits& traits) : traits_(&traits) {}

  const DefeatTraits& traits() const { return *traits_; }
  // Where the next burst is centred somewhere in.
  virtual Box burst_area() const { return traits().burst_box.moved(position()); }
  // Whether it has faded away.
  virtual bool fade();

 private:
  static constexpr int burst_timer = 0;

  void shake_view();

  const DefeatTraits* traits_;
};

// The common burst of boss deaths: twenty puffs of the palette around a point, in front of everything.
void boss_dust_burst(World& world, Vec centre, std::span<const Colour> palette);

}  // namespace tolvane
