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

constexpr Drop two_small_gems{2, {gem1, gem2}};

constexpr MonsterTraits tome{
    .name = "Evil Tome",
    .hit_points = {.normal = 3, .retro = 5},
    .sounds = voices::tome,
    .sprite = "book"_sprite,
    .habitat = Habitat::air,
    .drops = {two_small_gems},
    .drops_escape_walls = true,
    .death_sprite = "book_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr Drift tome_drift{};

constexpr MonsterTraits banshee{
    .name = "Banshee",
    .hit_points = {.normal = 4, .retro = 7},
    .sounds = voices::ghost,
    .sprite = "banshee"_sprite,
    .habitat = Habitat::air,
    .drops = {two_small_gems},
    .drops_escape_walls = true,
    .death_sprite = "banshee_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr Drift banshee_drift{.animation = 0.2};

constexpr MonsterTraits guul{
    .name = "Guul",
    .hit_points = {.normal = 8, .retro = 12},
    .sounds = voices::ghost,
    .sprite = "ghost"_sprite,
    .habitat = Habitat::air,
    .drops = {two_small_gems},
    .drops_escape_walls = true,
    .death_sprite = "ghost_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr Drift guul_drift{.sway = 1.4, .feels_hidden = false};

constexpr MonsterTraits crow{
    .name = "Crow",
    .hit_points = {.normal = 6, .retro = 10},
    .sounds = voices::crow,
    .sprite = "crow"_sprite,
    .habitat = Habitat::air,
    .drops = {two_small_gems},
    .drops_escape_walls = true,
    .death_sprite = "crow_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr Drift crow_drift{.speed = 1.6, .feels_hidden = false, .sets_off_either_way = true};

}  // namespace

void Floater::create() {
  Enemy::create();
  image_speed = drift_->animation;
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
  hspd = facing * drift_->speed;
  if (beyond_sides(x)) hspd = -hspd;
  if (wall_ahead()) hspd = -hspd;
  facing = hspd > 0 ? face_right : face_left;
  x += hspd;
  sway();
}

bool Floater::wall_ahead() const {
  return std::ranges::any_of(probe_rows, [&](double row) {
    const Vec probe{facing * probe_reach, row};
    return drift_->feels_hidden ? meets_any({kind_of<Solid>, kind_of<HiddenPlatform>}, probe)
                                : meets<Solid>(probe) != nullptr;
  });
}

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
