/*
 * Moves four patrolling monsters through one `step`, with a `Drift` constant choosing how they
 * differ. Across, it adds `hspd` to `x` itself; up and down, it sets only `vspeed`, the runtime's
 * own speed. `facing` picks the side probed for walls and a turn flips `hspd`, so the place of
 * `face_course` before or after the probe decides which side is felt.
 */
#include "monsters/flyers/floaters.h"

#include <algorithm>

#include "frame/solid.h"
#include "hero/secrets/secrets.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr double sway_step = 0.1;  // px per frame, each frame
constexpr double probe_reach = 32;
constexpr double probe_rows[] = {-32, 0, 32};

// All four die alike.
constexpr MonsterTraits floater(std::string_view name, HitPoints hit_points, FoeSounds sounds, SpriteId sprite,
                                SpriteId death_sprite) {
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = sounds,
      .sprite = sprite,
      .habitat = Habitat::air,
      .drops = {Drop{2, {gem1, gem2}}},
      .drops_escape_walls = true,
      .death_sprite = death_sprite,
      .corpse = CorpseMotion::tossed,
      .pale_corpse = true,
  };
}

constexpr MonsterTraits tome = floater("Evil Tome", {3, 5}, voices::tome, "book"_sprite, "book_dead"_sprite);
constexpr Drift tome_drift{};

constexpr MonsterTraits banshee = floater("Banshee", {4, 7}, voices::ghost, "banshee"_sprite, "banshee_dead"_sprite);
constexpr Drift banshee_drift{.animation = 0.2};

constexpr MonsterTraits guul = floater("Guul", {8, 12}, voices::ghost, "ghost"_sprite, "ghost_dead"_sprite);
constexpr Drift guul_drift{.sway = 1.4, .feels_hidden = false};

constexpr MonsterTraits crow = floater("Crow", {6, 10}, voices::crow, "crow"_sprite, "crow_dead"_sprite);
constexpr Drift crow_drift{.speed = 1.6, .feels_hidden = false, .sets_off_either_way = true, .keeps_pace = true};

}  // namespace

void Floater::create() {
  Enemy::create();
  image_speed = drift_->animation;
  // This choice has to come before `hspd` is set, since the speed takes its sign from `facing`.
  if (drift_->sets_off_either_way) facing = random().pick({face_left, face_right});
  hspd = facing * drift_->speed;
  spd_direction = 1;
}

void Floater::step() {
  if (paused()) {
    // The sway starts again from level flight.
    vspeed = hspd = 0;
    return;
  }
  // Without `keeps_pace` the speed is rebuilt from `facing` each frame, which is how the last
  // frame's turn carries over. With it, the speed is rebuilt only from 0, as after a pause.
  if (!drift_->keeps_pace || same(hspd, 0)) hspd = facing * drift_->speed;
  if (beyond_sides(x)) hspd = -hspd;
  if (drift_->keeps_pace) face_course();
  if (wall_ahead()) hspd = -hspd;
  if (!drift_->keeps_pace) face_course();
  x += hspd;
  sway();
}

void Floater::face_course() { facing = hspd > 0 ? face_right : face_left; }

// Tests the whole mask 32 px ahead at three heights, so a wall a little above or below its course
// turns it too.
bool Floater::wall_ahead() const {
  return std::ranges::any_of(probe_rows, [&](double row) {
    const Vec probe{facing * probe_reach, row};
    return drift_->feels_hidden ? meets_any({kind_of<Solid>, kind_of<HiddenPlatform>}, probe)
                                : meets<Solid>(probe) != nullptr;
  });
}

// With a sway of 2, `vspeed` climbs from -2 to 2 in 40 steps of 0.1 and falls back in 40 more.
// Setting it to the exact limit at each end keeps overshoot and rounding from building up.
void Floater::sway() {
  vspeed += spd_direction * sway_step;
  if (at_most(vspeed, -drift_->sway)) {
    vspeed = -drift_->sway;
    spd_direction = 1;
  } else if (at_least(vspeed, drift_->sway)) {
    vspeed = drift_->sway;
    spd_direction = -1;
  }
}

Book::Book() : Floater(tome, tome_drift) {}

Banshee::Banshee() : Floater(banshee, banshee_drift) {}

Ghost::Ghost() : Floater(guul, guul_drift) {}

Crow::Crow() : Floater(crow, crow_drift) {}

}  // namespace tolvane
