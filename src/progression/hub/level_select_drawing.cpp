/*
 * Paints the hub from the state and the running animations, changing neither. Drawing goes from
 * back to front: backdrop and motes, then cells, arrows and boss door, side column, gift, and last
 * the status panel. What looks open, priced or ready follows the same tests that `tap` and
 * `begin_step` apply, so the two must change together. During a page change the old page comes
 * from `page_change->from` and the new one from `boss_index`.
 */
#include <cmath>
#include <string>

#include "frame/fonts.h"
#include "hero/doors/doors.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/hub_pages.h"
#include "progression/hub/level_select.h"
#include "progression/hub/status_panel.h"
#include "progression/lettering.h"

namespace tolvane {
namespace {

using namespace colours;

constexpr CornerColours number_shades{yellow, yellow, orange, yellow};
constexpr CornerColours need_shades{orange, orange, red, orange};
constexpr Colour sign_colour{255, 243, 166};

constexpr Vec heading_place{488, 28};
constexpr Vec cell_need_offset{4, 26};  // from the cell's centre
constexpr Vec boss_need_place{496, 496};
constexpr Vec countdown_place{20, 495};
constexpr int mote_count = 40;
constexpr double mote_swirl = 12;  // px

// On the board at the foot of a panel.
void draw_sign(Canvas& canvas, const Box& panel, const std::string& text) {
  canvas.draw_text_outlined({panel.centre().x, panel.bottom - 18}, text, centred_text(fonts::upgrade3, sign_colour));
}

void draw_need(Canvas& canvas, Vec at, int coins, Font font) {
  canvas.draw_text(at, std::to_string(coins), centred_text(font, need_shades));
}

// Each mote's start and pace follow from its number, so they need no state.
void draw_motes(Canvas& canvas, const HubPage& page, double frame) {
  // The fixed seed yields the same numbers every frame, so a mote keeps its start and pace. That
  // holds only while both are drawn in the same order for every mote.
  Random scatter(1);
  for (int mote = 0; mote < mote_count; ++mote) {
    const Vec start = scatter.point_in(Box::at({}, gui_size));
    const double time = frame * scatter.real(0.5, 1.5);
    // The drift is a straight line with a 12 px circle on top, one degree for each unit of `time`;
    // `start.x` puts the motes at different points of their circles.
    const Vec at = start + page.mote_drift * time + toward(time + start.x, mote_swirl);
    // `floor` also brings negative places back: at x = -10 it gives -1, and the mote shows 10 px
    // short of the right edge.
    const Vec wrapped{at.x - gui_size.x * std::floor(at.x / gui_size.x),
                      at.y - gui_size.y * std::floor(at.y / gui_size.y)};
    canvas.draw_sprite("hub_mote"_sprite, time / 16 + mote, wrapped, {.colour = page.mote_colour});
  }
}

}  // namespace

void LevelSelect::draw(Canvas& canvas) const {
  draw_backdrop(canvas);
  draw_cells(canvas);
  draw_ways_on(canvas);
  draw_side_trips(canvas);
  if (game().edition().is_phone()) draw_gift(canvas);
  draw_status_panel(canvas, state());
}

void LevelSelect::draw_backdrop(Canvas& canvas) const {
  // The old page lies underneath at full opacity, so that the new one fades in over it.
  if (page_change) canvas.draw_sprite(hub_pages[page_change->from].background, 0, {});
  canvas.draw_sprite(hub_pages[state().boss_index].background, 0, {},
                     {.alpha = page_change ? page_change->progress : 1});
  draw_motes(canvas, hub_pages[state().boss_index], static_cast<double>(world().frame()));

  canvas.draw_sprite("hub_banner"_sprite, 0, heading_place);
  canvas.draw_text_outlined(heading_place, tr("world_clear.world"_text) + std::to_string(state().boss_index + 1),
                            centred_text(fonts::menu3, sign_colour));
}

void LevelSelect::draw_cells(Canvas& canvas) const {
  canvas.draw_sprite("level_chain"_sprite, 0, hub_layout::cell(0).centre() - Vec{5, 5});
  for (int index = 0; index < levels_per_world; ++index) {
    const int row = state().level_start_index() + index;
    const LevelRow& level = state().mylevel[row];
    const Box cell = hub_layout::cell(index);
    if (!is_open(level)) {
      canvas.draw_sprite("locked_level"_sprite, 0, cell.corner());
      draw_need(canvas, cell.centre() + cell_need_offset, level.coins_needed, fonts::upgrade3);
      continue;
    }
    // Compared by row and not by cell: the page can be turned while the pulse runs, and the cell
    // in the same place on the new page must not swell.
    const double scale = pulse && pulse->selected_level == row ? pulse->scale : 1;
    canvas.draw_sprite_origin_ext("level_medallion"_sprite, level.level_coins, cell.size() / 2, cell.centre(),
                                  {.scale = {scale, scale}});
    canvas.draw_text_outlined(cell.centre(), std::to_string(level.level_number),
                              centred_text(fonts::level_number, number_shades));
  }
}

void LevelSelect::draw_ways_on(Canvas& canvas) const {
  const int page = state().boss_index;
  if (page > 0) canvas.draw_sprite("level_arrow_left"_sprite, 1, hub_layout::left_arrow.corner());
  if (page < world_count - 1) {
    // The test serves as the frame number: 0 until the boss is beaten, then 1.
    canvas.draw_sprite("level_arrow_right"_sprite, boss().boss_state == BossState::beaten,
                       hub_layout::right_arrow.corner());
  }
  // The state's value picks the frame, so the sprite's frames must keep the order of `BossState`.
  canvas.draw_sprite(hub_pages[page].boss_door_sprite, static_cast<int>(boss().boss_state),
                     hub_layout::boss_door.corner());
  if (state().coin_collected < boss().coins_needed)
    draw_need(canvas, boss_need_place, boss().coins_needed, fonts::mobile_hud);
}

void LevelSelect::draw_side_trips(Canvas& canvas) const {
  const bool upgrades = hub_offers_upgrades(game());
  canvas.draw_sprite("shop_layer"_sprite, upgrades ? 0 : 1, hub_layout::shop.corner());
  draw_sign(canvas, hub_layout::shop, tr("hub.shop"_text));
  if (upgrades) draw_sign(canvas, hub_layout::upgrades, tr("hub.upgrades"_text));
  if (!game().edition().is_phone()) return;

  canvas.draw_sprite("gem_store_panel"_sprite, 0, hub_layout::gem_store.corner());
  draw_sign(canvas, hub_layout::gem_store.moved({0, 5}), tr("hub.gem_store"_text));
  // The door itself already wears the new page's sprite, so the old one is looked up again. At a
  // progress of 0.25 the old door shows at 0.75 and the new one at 0.25.
  if (const Instance* door = world().first<ShopDoorMobile>(); door && page_change) {
    canvas.draw_sprite(exit_door_sprite(page_change->from + 1), door->image_index, door->position(),
                       {.alpha = 1 - page_change->progress});
  }
}

void LevelSelect::draw_gift(Canvas& canvas) const {
  canvas.draw_sprite("level_bonus"_sprite, state().can_gift, hub_layout::gift.corner());
  if (state().can_gift) return draw_sign(canvas, hub_layout::gift.moved({2, 0}), tr("hub.gift"_text));

  // Seconds are rounded to a whole number for show, so 4.6 counts as 5.
  const std::string countdown = std::to_string(state().rem_hour) + " : " + two_digits(state().rem_minute) + " : " +
                                two_digits(static_cast<int>(std::lround(state().rem_second)));
  canvas.draw_text(countdown_place, countdown, {.font = fonts::datetime, .vertical = VerticalAlign::middle});
}

}  // namespace tolvane
