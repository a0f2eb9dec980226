/*
 * Moves what a dead monster leaves behind. A corpse is given its motion once, by `start_moving()`,
 * and the runtime's speeds carry it on. A gib works out its fall, drag and bounces in `step()`,
 * with speeds of its own.
 */
#include "monsters/remains.h"

#include <algorithm>

#include "frame/contracts.h"
#include "frame/solid.h"

namespace tolvane {
namespace {

// Pixels and frames.
constexpr double grav = 0.5;
constexpr double toss_rise = 8;
constexpr double toss_speed = 2;
constexpr double float_speed = 0.4;
constexpr double gib_drag = 0.06;
constexpr double gib_top_fall_speed = 10;

}  // namespace

void EnemyCorpse::create() {
  depth = depths::monster;
  image_speed = 0.2;
}

void EnemyCorpse::start_moving(CorpseMotion behaviour) {
  if (behaviour == CorpseMotion::float_up) vspeed = -float_speed;
  if (behaviour == CorpseMotion::tossed) {
    gravity = grav;
    // Thrown the way the hero faces, or straight up without one.
    set_velocity({hero() ? hero()->facing * toss_speed : 0, -toss_rise});
  }
}

void EnemyDeadPiece::create() {
  sprite = "dead_piece"_sprite;
  depth = depths::monster;
  image_speed = 0.08;
  image_xscale = image_yscale = 1 + random().real(-0.4, 0.4);
  horspeed = random().whole(-4, 4);
  verspeed = random().whole(-6, -4);
}

void EnemyDeadPiece::step() {
  verspeed = std::min(verspeed + grav, gib_top_fall_speed);
  horspeed = approach(horspeed, 0, gib_drag);
  // Looks ahead, so the gib turns back before it enters the wall.
  if (meets<Solid>({horspeed, 0})) horspeed = -horspeed;
  x += horspeed;
  if (move_until(kind_of<Solid>, {0, verspeed})) verspeed = 0;
}

}  // namespace tolvane
