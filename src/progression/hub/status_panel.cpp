/*
 * Draws what Kelm owns at the hub's left edge, and the same block without the coins for the
 * shopkeeper. The values are read from the global state at each call and nothing is kept between
 * calls. Black-tinted pictures stand for what is lacking, so the order of drawing matters where a
 * lit picture covers a dark one.
 */
#include "progression/hub/status_panel.h"

#include <algorithm>
#include <string>

#include "frame/fonts.h"
#include "progression/lettering.h"

namespace tolvane {
namespace {

using namespace colours;

// The panel's plank holds four hearts, as many as the upgrades can give; bought lives past them are not drawn, so that
// the row never runs out over the level grid or the shop.
constexpr int hearts_on_plank = 4;

// Ties a picture to the flag that lights it, as a pointer to member, so a further item needs only
// a row in the table below.
struct ItemSlot {
  SpriteId sprite;
  bool HeroKit::*held;
  Vec at;
};
constexpr ItemSlot item_slots[] = {
    {"shield2"_sprite, &HeroKit::got_protection, {8, 314}},
    {"secret_glasses"_sprite, &HeroKit::see_secret, {36, 312}},
    {"boots"_sprite, &HeroKit::speed_up, {68, 320}},
    {"wmod_bleed_hud"_sprite, &HeroKit::bleed, {102, 316}},
};

// Draws nothing for a count of zero or less.
void draw_row(Canvas& canvas, SpriteId sprite, int count, Vec first, double step, Colour colour = white) {
  for (int index = 0; index < count; ++index) {
    canvas.draw_sprite(sprite, 0, first + Vec{step * index, 0}, {.colour = colour});
  }
}

void draw_coins(Canvas& canvas, int coins) {
  canvas.draw_sprite("coinbg"_sprite, 0, {});
  canvas.draw_sprite("kelmcoin"_sprite, 0, {18, 30});
  canvas.draw_text(
      {40, 34}, std::to_string(coins),
      {.font = fonts::level_number, .colour = {yellow, orange, silver, yellow}, .vertical = VerticalAlign::middle});
}

void draw_gems(Canvas& canvas, int gems) {
  const std::string text = std::to_string(gems);
  // Six characters or more change the font: 99999 keeps mobile_hud, 100000 takes upgrade3.
  const Font font = text.size() > 5 ? fonts::upgrade3 : fonts::mobile_hud;
  canvas.draw_sprite("hud_mobile_gems"_sprite, 0, {48, 116});
  canvas.draw_text({48, 174}, text, centred_text(font, black));
  canvas.draw_text({50, 172}, text, centred_text(font, {yellow, orange, aqua, orange}));
}

}  // namespace

void draw_status_panel(Canvas& canvas, const GlobalState& state) {
  draw_coins(canvas, state.coin_collected);
  draw_hero_status(canvas, state, {});
}

void draw_hero_status(Canvas& canvas, const GlobalState& state, Vec view_corner) {
  canvas.draw_sprite("gui_frame"_sprite, 0, {0, 60});
  // Dark hearts go first and lit ones cover them from the left: a maximum of 3 with 2 lives shows
  // two lit and one dark.
  draw_row(canvas, "hud_heart"_sprite, std::min(state.max_life, hearts_on_plank), {18, 88}, 28, black);
  draw_row(canvas, "hud_heart"_sprite, std::min(state.kelm_life, hearts_on_plank), {18, 88}, 28);
  draw_gems(canvas, state.money);

  canvas.draw_sprite("hud_mobile_weapon"_sprite, static_cast<int>(state.language), view_corner + Vec{4, 198});
  canvas.draw_sprite(weapon_icon(state.current_weapon), 0, view_corner + Vec{50, 240});
  // The first level of power shows no mark; at 3 there are two, 22 and 54 pixels from the corner.
  draw_row(canvas, "hud_power2"_sprite, state.current_power - 1, view_corner + Vec{22, 276}, 32);
  for (const ItemSlot& slot : item_slots) {
    canvas.draw_sprite(slot.sprite, 0, view_corner + slot.at, {.colour = state.*slot.held ? white : black});
  }
}

SpriteId weapon_icon(WeaponKind weapon) {
  switch (weapon) {
    case WeaponKind::dagger: return "hud_dagger"_sprite;
    case WeaponKind::chakram: return "chakram"_sprite;
    case WeaponKind::triple_dagger: return "hud_tripleDagger"_sprite;
    case WeaponKind::axe: return "hud_wheel"_sprite;
    case WeaponKind::twin_axes: return "hud_twin_axes"_sprite;
  }
  // Reached only by a value outside the enumerators above.
  return {};
}

}  // namespace tolvane
