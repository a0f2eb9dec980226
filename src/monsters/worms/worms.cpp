/*
 * Crawls worms along at one pace and lets them charge at another while the hero is inside a box
 * around them. Each kind is a pair of constant tables that the shared step() reads. The sign of
 * hspeed is the direction of travel: walls and turn markers flip it, and the next step() takes
 * facing from it.
 */
#include "monsters/worms/worms.h"

#include <cmath>

#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr Box sight{-250, -40, 250, 20};
constexpr int marker_latch_frames = 60;
constexpr int first_belly_frame = 4;

constexpr MonsterTraits worm(std::string_view name, HitPoints hit_points, SpriteId sprite, SpriteId death_sprite) {
  constexpr double drop_height = 6;
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = voices::worm,
      .sprite = sprite,
      .drops = {Drop{2, {GemKind::gem2}, drop_height}, Drop{1, {GemKind::gem3}, drop_height}},
      .death_sprite = death_sprite,
  };
}

constexpr MonsterTraits doom_worm =
    worm("Worm of Doom", {.normal = 12, .retro = 20}, "worm"_sprite, "worm_dead"_sprite);
constexpr CrawlTraits doom_crawl{.charge_speed = 3};

constexpr MonsterTraits sand_worm =
    worm("Sand Worm", {.normal = 15, .retro = 24}, "sandworm"_sprite, "sandworm_dead"_sprite);
constexpr CrawlTraits sand_crawl{.first_facing = Target::face_right, .charge_speed = 4};

constexpr MonsterTraits crittes =
    worm("Crittes", {.normal = 20, .retro = 36}, "cemetery_worm"_sprite, "cemetery_worm_dead"_sprite);
constexpr CrawlTraits crittes_crawl{.charge_speed = 4, .walls = WallSense::after_pace};

}  // namespace

void Crawler::create() {
  Enemy::create();
  facing = crawl_->first_facing;
  hspeed = facing * crawl_->crawl_speed;
  alarm[marker_latch].set(marker_latch_frames);
}

bool Crawler::set_up(std::string_view field, std::string_view value) {
  const bool known = Enemy::set_up(field, value);
  // The fields set may change facing or hspeed alone, so the speed is pointed along facing again,
  // with its size kept.
  hspeed = facing * std::abs(hspeed);
  return known;
}

void Crawler::step() {
  if (crawl_->walls == WallSense::before_pace) turn_at_wall();
  facing = sign(hspeed);
  // Still the speed of the last frame: 1 px at a stride of 10 gives 0.1.
  image_speed = hspeed / crawl_->stride;

  // While the hero is dead it keeps to what it was doing.
  if (hero()) charging_ = hero_within(sight);
  hspeed = facing * (charging_ ? crawl_->charge_speed : crawl_->crawl_speed);
  if (charging_) {
    if (at_least(image_index, first_belly_frame)) kick_up_dust(crawl_->dust);
    play_unless_playing("worm_speedup"_sound);
  }

  if (crawl_->walls == WallSense::after_pace) turn_at_wall();
}

void Crawler::turn_at_wall() {
  // Looks one frame's travel ahead, so a worm that checks after setting its pace feels 4 px ahead
  // in a charge of 4.
  if (!meets<Solid>({hspeed, 0})) return;
  move_until(kind_of<Solid>, {hspeed, 0});
  hspeed = -hspeed;
}

void Crawler::collisions() { touch(&Crawler::collision_EnemyBlocker); }

void Crawler::collision_EnemyBlocker(EnemyBlocker&) {
  // The worm may touch the marker for many frames, and without the latch it would turn back at the
  // next one. create() sets the latch too, so a worm placed on a marker is not turned at once.
  if (alarm[marker_latch].running()) return;
  hspeed = -hspeed;
  alarm[marker_latch].set(marker_latch_frames);
}

Worm::Worm() : Crawler(doom_worm, doom_crawl) {}

Sandworm::Sandworm() : Crawler(sand_worm, sand_crawl) {}

CemeteryWorm::CemeteryWorm() : Crawler(crittes, crittes_crawl) {}

}  // namespace tolvane
