/*
 * Creates gems from a table and carries them from the chest or vase to the purse. A gem hops and
 * bounces under bounce() until it rests, or until `move` is set, after which step() steers it at
 * the hero each frame. Falling out of the room or resting on a Trap near him sets `move`. The
 * touch itself is found by Pickup, which then calls give_to().
 */
#include "hero/pickups/gems.h"

#include <algorithm>

#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "frame/hud/hud.h"
#include "hero/player/player.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

struct GemTraits {
  ObjectKind kind;
  SpriteId sprite;
  int value;
  int retro_value;
};

// By `GemKind`.
constexpr GemTraits gem_traits[] = {
    {kind_of<Gem1>, "gem1"_sprite, 5, 10},   //
    {kind_of<Gem2>, "gem2"_sprite, 10, 15},  //
    {kind_of<Gem3>, "gem3"_sprite, 20, 25},  //
    {kind_of<Gem4>, "gem4"_sprite, 25, 30},  //
    {kind_of<GemHuge>, "gem_huge"_sprite, 50, 60},
};

constexpr int grace_frames = 30;
constexpr int pop_speed = 4;  // upward, and at most as much to a side
constexpr double drag = 0.1;
constexpr double room_margin = 16;
constexpr double call_radius = 80;
constexpr double homing_speed = 6;
constexpr Vec homing_aim{0, 16};  // from the hero
constexpr int rich = 1000;
constexpr int lifetime_hoard = 50000;

// The table starts at gem1, so rows must follow the order of GemKind with no gaps: gem3 is two
// past gem1 and reads row 2. GemKind::none has no row.
const GemTraits& traits_of(GemKind gem) { return gem_traits[static_cast<int>(gem) - static_cast<int>(GemKind::gem1)]; }

}  // namespace

ParGem& spawn_gem(World& world, GemKind gem, Vec at) {
  // The cast holds because the kinds in the table are all built on ParGem.
  return static_cast<ParGem&>(*world.spawn(traits_of(gem).kind, at));
}

ParGem::ParGem(GemKind gem) : Pickup(traits_of(gem).sprite), gem(gem) {}

void ParGem::create() {
  Pickup::create();
  image_index = random().whole(0, frame_count() - 1);
  hop(pop_speed);
  hspeed = random().whole(-pop_speed, pop_speed);
  friction = drag;
  value = state().retro ? traits_of(gem).retro_value : traits_of(gem).value;
  alarm[grace_timer].set(grace_frames);
}

void ParGem::step() {
  const Hero* kelm = hero();
  // A flying gem skips bounce(), so walls and floors no longer turn or stop it here. With no hero
  // to fly to, it bounces again.
  if (!(move && kelm)) bounce();
  if (kelm) {
    move = move || is_called_from_trap(*kelm);
    // Aimed afresh each frame, so the gem follows him as he moves.
    if (move) set_velocity(toward(direction_of(kelm->position() + homing_aim - position()), homing_speed));
  }
  keep_sparkling(*this);
  x = std::clamp(x, room_margin, world().room_size().x - room_margin);
}

void ParGem::bounce() {
  if (x < sprite_size().x || x > world().room_size().x - sprite_size().x) hspeed = -hspeed;
  limit_fall();
  land_or_rebound();
  // Landing has just zeroed hspeed, so a gem at rest is not tested against walls.
  if (hspeed != 0 && meets<Solid>({hspeed, 0})) hspeed = -hspeed;
}

bool ParGem::is_called_from_trap(const Hero& kelm) const {
  // The velocity is exactly zero after land(), which is what tells a resting gem from a passing
  // one.
  return velocity() == Vec() && Shape::circle(position(), call_radius).overlaps(kelm.box()) && meets<Trap>();
}

void ParGem::end_step() {
  // The flight begins at the next step(), which reads `move`.
  if (y > world().room_size().y - sprite_size().y) move = true;
}

void ParGem::give_to(Player&) {
  state().money += value;
  state().score += value;
  // One gem feeds three separate counts, so spending money does not lower the score.
  state().ach1000gem += value;
  show_label(world(), label_place(), std::to_string(value), colours::yellow, colours::white);
  if (auto* hud = world().single<HudBase>()) hud->gem_glowing = true;
  play(random().pick({"gem_pickup1"_sound, "gem_pickup2"_sound}));

  // Tested after the gem is added: 995 and a gem of 5 reach the mark. The running count below also
  // goes by value, so a gem of 50 adds 50 to it.
  if (state().money >= rich) services().steam.unlock("ach_collect1000gems");
  services().steam.count_toward("gem_collected", value, "ach_collect50000gems", lifetime_hoard);
  services().xbox.send_event("ItemCollected", state().guid_str, {value, 0, 0, 0, 0, 0});
  remove();
}

}  // namespace tolvane
