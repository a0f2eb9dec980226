/*
 * Moves both sorts of key alike, through a hop, a fall and a landing, and leaves to each what
 * taking it sets. The shared take() shows the label, plays the sound and removes the key, so it
 * comes last.
 */
#include "hero/pickups/keys.h"

#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "frame/hud/hud.h"
#include "frame/solid.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {
constexpr int grace_frames = 40;
constexpr double hop_speed = 4;
constexpr double drag = 0.1;
constexpr double glint_speed = 0.14;
constexpr int key_score = 10;
}  // namespace

void KeyBase::create() {
  Pickup::create();
  image_speed = glint_speed;
  hop(hop_speed);
  friction = drag;
  alarm[grace_timer].set(grace_frames);
}

void KeyBase::step() {
  limit_fall();
  if (about_to_hit_solid()) {
    if (!rising()) {
      land();
    } else {
      // A ceiling stops the rise but leaves gravity on, so the key falls from there. Calling
      // land() here would clear gravity and leave it hanging.
      move_until(kind_of<Solid>, {0, std::exchange(vspeed, 0)});
    }
  }
  keep_sparkling(*this);
}

void KeyBase::take(const Player& kelm, Colour label_colour) {
  show_label(world(), label_place_beside(kelm), tr("pickup.key"_text), label_colour, colours::white);
  play("got_key"_sound);
  remove();
}

void Key::give_to(Player& kelm) {
  state().got_key = true;
  state().score += key_score;
  if (auto* hud = world().single<HudBase>()) hud->key_glowing = true;
  take(kelm, colours::yellow);
}

void ChestKey::give_to(Player& kelm) {
  // A flag and not a count: a second key taken before the first is used adds nothing.
  state().chest_key = true;
  take(kelm, colours::aqua);
}

void KeySpawn::create() {
  sprite = "key_spawn"_sprite;
  depth = depths::pickup;
}

}  // namespace tolvane
