/*
 * Breaks the hero's gear on screen before the penalty is taken. The show spawns one item for each
 * plank, and each fades in, rests, and then shakes itself apart or gets a shield that does so
 * instead. Whichever breaks reports to `item_effect_done` from its `destroy`, and the last report
 * starts the wait for `hand_over`. The kit has to be read before `FadeInToStartGameover` is
 * created, since that strips it.
 */
#include "progression/game_over/lost_items.h"

#include <cmath>
#include <vector>

#include "progression/game_over/penalty.h"
#include "progression/game_over/sprite_shatter.h"
#include "progression/hub/status_panel.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

// By the number of items, less one.
constexpr double item_x[4][4] = {{512}, {384, 640}, {316, 512, 708}, {248, 416, 608, 776}};
constexpr double item_y = 234;
constexpr Vec title_place{512, 24};
constexpr Vec lone_title_place{512, 100};

constexpr int first_item_delay = 40;
constexpr int item_delay_step = 20;
constexpr int hand_over_delay = 240;
constexpr double title_pace = 0.02;  // opacity a frame
constexpr double plank_pace = 0.05;

constexpr double item_fade_in = 0.03;
constexpr double item_fade_out = 0.04;
constexpr int item_hold_frames = 20;
constexpr int shake_frames = 90;
constexpr int shake_stage_frames = 30;
constexpr double shake_per_stage = 2;  // px

constexpr Vec shield_offset{0, 100};
constexpr double shield_first_scale = 6;
constexpr double shield_last_scale = 2;
constexpr double shield_shrinking = 0.08;  // scale a frame
constexpr double shield_fade_in = 0.02;

// The dagger is left out because it is what `take_equipment` leaves the hero with. At most four
// entries come out, one for each row of `item_x`; a fifth kind needs a fifth row.
std::vector<SpriteId> items_at_stake(const HeroKit& kit) {
  std::vector<SpriteId> items;
  if (kit.see_secret) items.push_back("secret_glasses"_sprite);
  if (kit.speed_up) items.push_back("boots"_sprite);
  if (kit.bleed) items.push_back("wmod_bleed"_sprite);
  if (kit.current_weapon != WeaponKind::dagger) items.push_back(weapon_icon(kit.current_weapon));
  return items;
}

}  // namespace

void LostItemsShow::show_lost_items() {
  depth = depths::fade - 1;
  const std::vector<SpriteId> items = items_at_stake(state());
  wood_count = static_cast<int>(items.size());
  for (int index = 0; index < wood_count; ++index) {
    // Each item starts 20 frames after the one before it: the third waits 40 + 20 * 2 = 80 frames.
    EndItemEffect& item = spawn<EndItemEffect>({item_x[wood_count - 1][index], item_y});
    item.sprite = items[index];
    item.appear_after(first_item_delay + item_delay_step * index);
  }
  // With nothing at stake no report will come, so the wait starts here.
  if (items.empty()) alarm[hand_over_timer].set(hand_over_delay);
}

void LostItemsShow::item_effect_done() {
  if (++state_count >= wood_count) alarm[hand_over_timer].set(hand_over_delay);
}

void LostItemsShow::hand_over() {
  for (EndItemEffect& item : world().all<EndItemEffect>()) item.fade_out();
  spawn_unless_present<FadeInToStartGameover>();
}

void LostItemsShow::step() {
  game_over_alpha = approach(game_over_alpha, 1, title_pace);
  wood_alpha = approach(wood_alpha, 1, plank_pace);
}

void LostItemsShow::draw_gui(Canvas& canvas) const {
  for (int index = 0; index < wood_count; ++index) {
    canvas.draw_sprite("lost_item_plank"_sprite, 0, {item_x[wood_count - 1][index], item_y}, {.alpha = wood_alpha});
  }
  canvas.draw_sprite("menu_gameover"_sprite, 0, wood_count > 0 ? title_place : lone_title_place,
                     {.alpha = game_over_alpha});
}

Breakable::Breakable() {
  depth = depths::fade - 2;
  image_alpha = 0;
}

void Breakable::shake() {
  if (destroy_item_count == shake_frames) return remove();
  // Whole-number division gives three stages: a reach of 2 px for frames 0 to 29, 4 px up to 59
  // and 6 px up to 89. The next call removes the entity.
  const double reach = shake_per_stage * (1 + destroy_item_count++ / shake_stage_frames);
  // A random walk: a step that strays beyond the reach puts the value back home, so the picture
  // can't drift off.
  const auto jolt = [&](double& value, double home) {
    value += random().real(-reach, reach);
    if (std::abs(value - home) > reach) value = home;
  };
  jolt(x, start.x);
  jolt(y, start.y);
}

void Breakable::draw_gui(Canvas& canvas) const {
  canvas.draw_sprite_origin_ext(sprite, 0, sprite_size() / 2, position(),
                                {.scale = {scale, scale}, .alpha = image_alpha});
}

// Four copies at their own size fill the place of the one that was drawn twice as large.
void Breakable::destroy() {
  if (auto* show = world().first<LostItemsShow>()) show->item_effect_done();
  // At scale 2 a 64 px picture spans 64 px either side of its middle, and copies centred 32 px off
  // cover just that. Another final scale would not match.
  const Vec size = sprite_size();
  SpriteShatter& pieces = spawn<SpriteShatter>();
  for (Vec corner : {Vec{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
    pieces.shatter(sprite, size, position() + Vec{corner.x * size.x / 2, corner.y * size.y / 2});
  }
}

void EndItemEffect::step() {
  if (phase == Phase::shaking) {
    shake();
  } else if (phase == Phase::fading_out) {
    image_alpha = approach(image_alpha, 0, item_fade_out);
  } else if (phase == Phase::fading_in && below(image_alpha, 1)) {
    image_alpha = approach(image_alpha, 1, item_fade_in);
  } else if (phase == Phase::fading_in) {
    phase = Phase::still;
    alarm[fate_timer].set(item_hold_frames);
  }
}

void EndItemEffect::meet_fate() {
  if (state().got_protection) {
    // The item itself stays `still`; the shield makes the one report for it when it breaks.
    spawn<GameoverShield>(position() + shield_offset);
  } else {
    phase = Phase::shaking;
  }
}

void GameoverShield::create() {
  sprite = "shield2"_sprite;
  scale = shield_first_scale;
}

void GameoverShield::step() {
  image_alpha = approach(image_alpha, 1, shield_fade_in);
  scale = approach(scale, shield_last_scale, shield_shrinking);
  // Shrinking from 6 to 2 takes about 50 frames, as does the fade-in, so the shield is opaque when
  // it starts to shake.
  if (at_most(scale, shield_last_scale)) shake();
}

}  // namespace tolvane
