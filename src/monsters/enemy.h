#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "hero/target.h"
#include "monsters/remains.h"

namespace tolvane {

// `count` gems at `height` above the monster, each picked evenly from a list in which `GemKind::none` is a blank.
struct Drop {
  int count = 0;
  double height = 0;
  std::array<GemKind, 3> choices{};
  int choice_count = 0;

  constexpr Drop() = default;
  constexpr Drop(int count, std::initializer_list<GemKind> one_of, double height = 16) : count(count), height(height) {
    for (GemKind gem : one_of) choices[choice_count++] = gem;
  }
};

enum class Habitat { floor, air, ceiling };

// What every monster has, as data.
struct MonsterTraits {
  std::string_view name;  // on the health bar, in every language
  HitPoints hit_points;
  FoeSounds sounds;
  SpriteId sprite;
  Habitat habitat = Habitat::floor;  // where in its cell a room puts it

  std::array<Drop, 4> drops;
  bool drops_escape_walls = false;  // its gems fly to the hero if it dies inside one
  SpriteId death_sprite;
  CorpseMotion corpse = CorpseMotion::stay;
  bool pale_corpse = false;  // not red, even after a killing blow
  SpriteId gibs;
};

// The same monster in another skin.
constexpr MonsterTraits like(MonsterTraits relative, SpriteId sprite, SpriteId death_sprite) {
  relative.sprite = sprite;
  relative.death_sprite = death_sprite;
  return relative;
}

// A wait of any whole number of frames from the one to the other.
struct FrameRange {
  int least = 0;
  int most = 0;
};

// Dust kicked up at a monster's feet. Measures are px.
struct Scuff {
  int puffs = 1;
  double behind = 12;
  int spread = 0;  // to each side
  int lowest = 1;  // above the floor; the highest is three more
};

// The parent of every ordinary monster: hit points, health bar, bleeding, and all that happens at its death.
// Alarms 5, 9 and 11 are taken.
class Enemy : public Target {
 public:
  const MonsterTraits& traits() const { return *traits_; }
  bool bleeding() const { return alarm[bleed_timer].running(); }
  bool draw_hp() const { return alarm[hp_bar_timer].running(); }
  bool shows_health_bar() const override { return draw_hp(); }

  Vec footing() const override;
  // A kind's own `create` calls this first.
  void create() override;
  bool set_up(std::string_view field, std::string_view value) override;
  void begin_step() override;
  void alarm_5() final;
  // Plays the hit sound.
  void collision_Attack(Attack& weapon) override;
  void take_hit(const Attack& weapon) override;
  // Its sprite, mirrored when it faces left.
  void draw(Canvas& canvas) const override;
  void draw_end(Canvas& canvas) const override;
  // Loot, remains, then `record_kill`.
  void destroy() override;

 protected:
  // The traits are a constant of the kind.
  explicit Enemy(const MonsterTraits& traits) : traits_(&traits) {}

  virtual void drop_loot();
  virtual void leave_remains();
  virtual void record_kill();

  // Where the gems of upgrades and rewards appear.
  struct BonusGems {
    double reward_height = 8;
    bool extra_gem_homes = false;
  };
  void count_kill(BonusGems bonus);
  void play_death_sound();
  Instance* drop_gem(GemKind gem, double height, bool homing);
  void enemy_dead(SpriteId picture, CorpseMotion motion);

  void set_alarm(int timer, FrameRange wait) { alarm[timer].set(random().whole(wait.least, wait.most)); }
  void play_unless_playing(SoundId sound);
  void kick_up_dust(const Scuff& scuff = {});
  // That picture in place of its own, with its frame, tint and facing.
  void draw_facing(Canvas& canvas, SpriteId picture, Vec at) const;

  // Whether any of the hero is in that area, measured from the monster.
  bool hero_within(const Box& area) const { return hero() && hero()->box().overlaps(area.moved(position())); }
  // Whether the hero is near enough to hear what it does.
  bool hero_in_earshot(double half_width = 512, double up = 334, double down = 334) const;
  // -1 if the other is to its left, else 1.
  int side_of(const Instance& other) const { return other.x < x ? face_left : face_right; }

 private:
  static constexpr int bleed_timer = 5;
  static constexpr int hp_bar_timer = 11;

  void start_bleeding();
  void draw_health_bar(Canvas& canvas) const;

  const MonsterTraits* traits_;
};

}  // namespace tolvane
