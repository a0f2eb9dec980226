/*
 * Turns taps on the hub into page changes, chosen levels and side trips. Page arrows are handled
 * in `begin_step`, the other taps in `step`, which does nothing while paused. A chosen level is
 * stored in the state at once, but the hub is left only when its cell has finished swelling; side
 * trips leave straight away. Both go through `depart`, which gives the fade its room. The page
 * shown is kept in the state, while `page_change` and `pulse` hold only the running animations.
 */
#include "progression/hub/level_select.h"

#include <utility>

#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "frame/saves/phone_files.h"
#include "hero/doors/doors.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/offers.h"

namespace tolvane {
namespace {

constexpr int resume_delay = 10;
constexpr double cross_fade_pace = 0.05;  // opacity a frame
constexpr double pulse_pace = 0.02;       // scale a frame
constexpr double pulse_peak = 1.2;

constexpr int first_sparkle_delay = 2;
constexpr int sparkle_period = 8;
constexpr Box gift_sparkle_area{0, 386, 128, 476};
constexpr Colour gift_colours[] = {colours::white, colours::yellow, colours::aqua, colours::olive};

constexpr Box fly_in_area{32, 128, 928, 448};
constexpr SpriteId bought_gems[] = {"bought_gem_blue"_sprite, "bought_gem_red"_sprite, "bought_gem_green"_sprite,
                                    "bought_gem_violet"_sprite};
constexpr double gem_growth = 0.04;  // scale a frame
constexpr double gem_fade_in = 0.02;
constexpr double gem_fade_out = 0.04;
constexpr int sparkles_per_gem = 10;
constexpr Colour gem_sparkle_colours[] = {colours::yellow, colours::red,   colours::blue, colours::green,
                                          colours::aqua,   colours::olive, colours::teal};

}  // namespace

bool hub_offers_upgrades(const Game& game) { return game.edition().is_phone(); }

void LevelSelect::create() { depth = depths::sky; }

void LevelSelect::room_start() {
  if (!game().edition().is_phone()) world().remove_every(kind_of<ShopDoorMobile>);
  dress_shop_door();
}

// Gems add up if this is called again before the earlier ones have flown. They wait for the pause
// to end, as `step` returns early until then.
void LevelSelect::store_closed(int gems_flying_in) {
  alarm[resume_timer].set(resume_delay);
  gems_to_fly += gems_flying_in;
}

void LevelSelect::key_pressed(KeyCode key) {
  if (key == KeyCode::space) ++state().rating_time;
}

// The arrows work even while the hub is paused.
void LevelSelect::begin_step() {
  // A second turn has to wait for the cross-fade, about 20 frames, because `page_change` remembers
  // only one old page.
  if (page_change || !input().pointer_pressed()) return;
  const Vec at = input().pointer();
  const int page = state().boss_index;
  if (hub_layout::right_arrow.contains(at) && page < world_count - 1 && boss().boss_state == BossState::beaten) {
    turn_page(1);
  } else if (hub_layout::left_arrow.contains(at) && page > 0) {
    turn_page(-1);
  }
}

void LevelSelect::step() {
  if (paused()) return;
  // `exchange` sets the flag as it tests it, so the timer is started here once; after that
  // `sparkle_on_gift` rearms itself for as long as the gift can be had.
  if (state().can_gift && !std::exchange(start_blink, true)) alarm[sparkle_timer].set(first_sparkle_delay);
  if (input().pointer_pressed() && takes_taps()) tap(input().pointer());
  if (page_change) cross_fade();
  if (pulse) swell_chosen_cell();
  if (gems_to_fly > 0) fly_in_a_gem();
}

bool LevelSelect::takes_taps() const { return !pulse && !world().exists<HubCard>(); }

void LevelSelect::tap(Vec at) {
  for (int index = 0; index < levels_per_world; ++index) {
    const bool within_edges = hub_layout::cell(index).grown(-tolerance).contains(at);
    if (within_edges) return choose_level(state().level_start_index() + index);
  }

  if (hub_layout::shop.contains(at)) {
    take_side_trip(state().shop_level_index());
  } else if (hub_layout::upgrades.contains(at) && hub_offers_upgrades(game())) {
    take_side_trip(RoomId::gameover);
  } else if (hub_layout::boss_door.contains(at) && state().coin_collected >= boss().coins_needed) {
    take_side_trip(boss().boss_room);
    state().world = state().boss_index + 1;
  } else if (hub_layout::gift.contains(at) && state().can_gift) {
    save_gift_time(game());
    take_side_trip(state().bonus_level_index());
  } else if (hub_layout::gem_store.contains(at) && game().edition().is_phone() &&
             !world().exists("GemStoreOverlay"_kind)) {
    play("click"_sound);
    world().spawn("GemStoreOverlay"_kind);
  }
}

void LevelSelect::choose_level(int row) {
  if (!is_open(state().mylevel[row])) return;
  play("click"_sound);
  pulse = Pulse{row};
  state().game_level = row;
  // With eighteen levels to a page, row 20 gives 1 + 20 / 18 = 2.
  state().world = 1 + row / levels_per_world;
}

void LevelSelect::take_side_trip(RoomId room) {
  play("click"_sound);
  depart(room, true);
}

void LevelSelect::depart(RoomId room, bool side_trip) {
  // A fade already present is kept and sent to the new room; no second one is stacked on it.
  spawn_unless_present<FadeInStage>();
  FadeInStage& fade = *world().first<FadeInStage>();
  fade.room_index = room;
  fade.going_shop = side_trip;
}

void LevelSelect::turn_page(int by) {
  // Noted before `boss_index` moves, since the old page is still drawn under the new one.
  page_change = PageChange{.from = state().boss_index};
  state().boss_index += by;
  dress_shop_door();
}

void LevelSelect::cross_fade() {
  // The door was already dressed at full opacity on the frame before, so dropping the change here
  // leaves it as it is.
  if (at_least(page_change->progress, 1)) return page_change.reset();
  page_change->progress = approach(page_change->progress, 1, cross_fade_pace);
  dress_shop_door();
}

// The old page's door fades out with the side column, under this one.
void LevelSelect::dress_shop_door() {
  for (Instance& door : world().all<ShopDoorMobile>()) {
    door.sprite = exit_door_sprite(state().boss_index + 1);
    door.image_alpha = page_change ? page_change->progress : 1;
  }
}

void LevelSelect::swell_chosen_cell() {
  // At 0.02 a frame the cell takes about 10 frames up to 1.2 and 10 back, with one more frame at
  // each end: the first to turn round, the second to leave.
  const double goal = pulse->shrinking ? 1 : pulse_peak;
  if (!same(pulse->scale, goal)) {
    pulse->scale = approach(pulse->scale, goal, pulse_pace);
  } else if (!pulse->shrinking) {
    pulse->shrinking = true;
  } else {
    depart(state().mylevel[pulse->selected_level].level_room, false);
    pulse.reset();
  }
}

void LevelSelect::fly_in_a_gem() {
  --gems_to_fly;
  spawn<BoughtGem>(random().point_in(fly_in_area));
}

void LevelSelect::sparkle_on_gift() {
  if (!state().can_gift) return;
  spawn<Sparkle>(random().point_in(gift_sparkle_area)).draw_color = random().pick(gift_colours);
  alarm[sparkle_timer].set(sparkle_period);
}

void BoughtGem::create() {
  sprite = random().pick(bought_gems);
  // `frame_count` depends on the sprite, so the sprite must be picked first.
  image_index = random().whole(0, frame_count() - 1);
  image_speed = 0;
  image_xscale = image_yscale = image_alpha = 0;
}

void BoughtGem::step() {
  // After about 50 frames the gem is opaque at scale 2, and 25 frames later it is gone at scale 3,
  // where `destroy` leaves its sparkles.
  image_yscale = image_xscale += gem_growth;
  if (!fading_out) {
    image_alpha = approach(image_alpha, 1, gem_fade_in);
    fading_out = at_least(image_alpha, 1);
  } else {
    image_alpha = approach(image_alpha, 0, gem_fade_out);
    if (at_most(image_alpha, 0)) remove();
  }
}

void BoughtGem::destroy() {
  for (int made = 0; made < sparkles_per_gem; ++made) {
    spawn<Sparkle>(position()).draw_color = random().pick(gem_sparkle_colours);
  }
}

}  // namespace tolvane
