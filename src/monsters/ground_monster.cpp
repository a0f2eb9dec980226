/*
 * Supplies the separate moves of a floor walker, which share `hspd`, `vspd` and the position. No
 * move here adds `hspd` to `x`, so the plain step across is left to the caller.
 */
#include "monsters/ground_monster.h"

#include <algorithm>
#include <cmath>

#include "frame/solid.h"

namespace tolvane {

bool GroundMonster::set_up(std::string_view field, std::string_view value) {
  const bool known = Enemy::set_up(field, value);
  // The fields may have changed `facing` or `hspd`, so the speed is pointed the way it faces:
  // facing -1 with 2 gives -2.
  hspd = facing * std::abs(hspd);
  return known;
}

void GroundMonster::face_course() {
  if (sign(hspd) != 0) facing = sign(hspd);
}

void GroundMonster::limit_speed(double top_speed) { hspd = std::clamp(hspd, -top_speed, top_speed); }

void GroundMonster::apply_gravity() { vspd = std::min(vspd + grv, max_vspd); }

bool GroundMonster::wall_ahead() const { return meets<Solid>({hspd, 0}); }

bool GroundMonster::close_in_on_wall() { return wall_ahead() && move_until(kind_of<Solid>, {hspd, 0}); }

bool GroundMonster::floor_at(double offset, double reach_down) const {
  // Placed at y 200 and now at 180, a reach of 30 tests 50 px down.
  return meets<Solid>({offset, start.y + reach_down - y});
}

bool GroundMonster::move_vertically() {
  if (meets<Solid>({0, vspd})) return move_until(kind_of<Solid>, {0, vspd});
  y += vspd;
  return false;
}

void GroundMonster::stay_in_room() {
  const double inside = std::max(width(), std::min(x, world().room_size().x - width() / 2));
  if (same(x, inside)) return;
  x = inside;
  turn_round();
}

}  // namespace tolvane
