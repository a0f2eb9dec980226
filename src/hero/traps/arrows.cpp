/*
 * Lets a pressure plate launch one trap, and sets launched traps flying. The room's fields tell
 * the plate what to spawn and where, and the hero's touch spawns it. The trap then finds its own
 * velocity in create(): arrows from a fixed heading, wheels from their side of the room.
 */
#include "hero/traps/arrows.h"

#include <algorithm>

#include "hero/player/player.h"
#include "runtime/core/lines.h"

namespace tolvane {
namespace {

constexpr SpriteId plates[world_count] = {"arrow_trigger_world1"_sprite, "arrow_trigger_world2"_sprite,
                                          "arrow_trigger_world3"_sprite, "arrow_trigger_world4"_sprite};
constexpr ObjectKind ammunition[] = {kind_of<ArrowLeft>, kind_of<ArrowRight>, kind_of<ArrowUp>, kind_of<ArrowDown>,
                                     kind_of<TrapWheel>};
constexpr int plate_puffs = 12;
constexpr int crystal_world = 3;

}  // namespace

void ArrowTrigger::create() {
  sprite = plates[state().world - 1];
  image_speed = 0;
  depth = depths::object;
}

bool ArrowTrigger::set_up(std::string_view field, std::string_view value) {
  if (field == "arrow") {
    arrow = ObjectKind(value);
    // Anything outside the ammunition list is reported as a failure, as is a coordinate that
    // doesn't parse, which becomes 0.
    return std::ranges::count(ammunition, arrow) > 0;
  }
  if (field != "arrow_x" && field != "arrow_y") return Entity::set_up(field, value);
  const std::optional<double> number = parse_real(value);
  (field == "arrow_x" ? arrow_x : arrow_y) = number.value_or(0);
  return number.has_value();
}

void ArrowTrigger::collisions() {
  // Once got_trigger is set, touches are no longer looked for, so a plate fires once.
  if (!got_trigger) touch(&ArrowTrigger::collision_Player);
}

void ArrowTrigger::collision_Player(Player& kelm) {
  play("trap_switch"_sound);
  kelm.raise_dust(plate_puffs);
  fire_arrow();
  got_trigger = true;
  image_index = 1;
}

void LaunchedTrap::launch(Vec heading) {
  depth = depths::missile;
  // Headings have length 1: {-1, 0} gives {-8, 0}, or {-10, 0} in retro.
  set_velocity(heading * (state().retro ? 10 : 8));
}

void Arrow::create() {
  launch(heading);
  const bool flies_level = heading.y == 0;
  image_speed = flies_level ? 0 : 0.25;
  image_index = flies_level && state().world == crystal_world ? 1 : 0;
}

void TrapWheel::create() {
  // A wheel right of the middle rolls left, with its animation running backwards.
  const double side = above(x, world().room_size().x / 2) ? -1 : 1;
  launch({side, 0});
  image_speed = side;
}

}  // namespace tolvane
