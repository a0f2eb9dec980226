/*
 * Plays the tally as a chain of alarms: `reveal_feats` repeats until the feats are shown,
 * `drop_coins` until the coins lie still, then `keep_the_best` saves and starts the hold. Each
 * stage sets the alarm that leads on, so a path that returned without setting one would leave the
 * card standing for good. After the hold, `step` fades the card out and removes it, and `destroy`
 * enters the next room.
 */
#include "progression/cards/level_complete.h"

#include <algorithm>
#include <string>

#include "frame/effects/dust.h"
#include "frame/fonts.h"
#include "frame/run/ad_pacing.h"
#include "frame/run/game_control.h"
#include "frame/saves/phone_files.h"
#include "frame/saves/progress_file.h"
#include "progression/lettering.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr int reveal_delay = 5;
constexpr int coin_delay = 60;
constexpr int save_delay = 60;
constexpr int hold_frames = 180;
constexpr double fade_pace = 0.02;  // opacity a frame
constexpr double coin_fade_pace = 0.04;
constexpr double coin_growth = 0.08;  // scale a frame

constexpr double feat_spacing = 200;
constexpr double level_complete_y = 140;
// From the top middle of a feat's picture.
constexpr Box picture_area{-64, 0, 64, 128};
constexpr Vec coin_offset{0, 76};
constexpr Vec count_offset{0, 113};
constexpr Vec title_offset{0, -40};

constexpr int cloud_puffs = 10;
constexpr int gold_puffs = 50;
constexpr Colour sands[] = {{209, 172, 133}, {221, 207, 150}, {165, 121, 119}};
constexpr Colour golds[] = {{239, 224, 88}, {239, 189, 81}, {236, 242, 62}};

Dust& puff_over_card(World& world, Vec at, const Colour (&tints)[3]) {
  Dust& puff = world.spawn<Dust>(at);
  puff.draw_color = world.random().pick(tints);
  puff.depth = depths::card - 1;
  return puff;
}

void toss(Dust& puff, Random& random) {
  puff.vspeed = random.whole(-6, -2);
  puff.image_speed = 0.25;
  puff.friction = 0.05;
  puff.gravity = 0.1;
  puff.gravity_direction = random.whole(240, 300);
}

}  // namespace

// The destination is filled in after `spawn` returns, and is read in `destroy`.
void open_tally(Game& game, RoomId destination) { game.spawn<LevelComplete>().levelindex = destination; }

void LevelComplete::create() {
  // The counts are copied here, so the tally shows the level as it was when the card opened. A
  // feat with a total of 0 counts as met, because 0 >= 0.
  feats = {{
      {"level_complete_gems"_sprite, state().gem_count, state().total_gems},
      {"level_complete_monsters"_sprite, state().monster_count, state().total_monsters},
      {"level_complete_life"_sprite, state().cur_life, state().cur_max_life},
  }};
  state().gem_reward = false;
  count_ad_chance(game());
  alarm[reveal_timer].set(reveal_delay);
  freeze_scene({"Hud"_kind, "MobileController"_kind});
  services().ads.add_banner(0);
  if (game().edition().is_phone() && !state().did_rate) {
    ++state().rating_time;
    save_rating(game());
  }
}

void LevelComplete::reveal_feats() {
  raise_dust_cloud(feats_revealed);
  // At 0.02 a frame a picture needs about 50 frames. The call after that sets off its burst, moves
  // on, and begins the next feat without a pause.
  if (at_least(feats[feats_revealed].alpha, 1)) burst_of_sand(feats_revealed++);
  // Has to stand between the increment above and the access below: after the last feat the index
  // equals the array's size.
  if (feats_revealed == coins_per_level) return alarm[coin_timer].set(coin_delay);
  feats[feats_revealed].alpha += fade_pace;
  alarm[reveal_timer].set(1);
}

bool LevelComplete::Feat::move_coin() {
  // The coin swells past its size and settles: 25 frames of 0.04 bring the opacity to 1 and the
  // scale to 2, then about 13 frames bring the scale back to 1.
  if (below(coin_alpha, 1)) {
    coin_alpha += coin_fade_pace;
    coin_scale += coin_growth;
  } else if (above(coin_scale, 1)) {
    coin_scale = approach(coin_scale, 1, coin_growth);
  } else {
    return false;
  }
  return true;
}

void LevelComplete::drop_coins() {
  // `coin_turn` lives on between alarms, so each call resumes at the coin that is still moving. If
  // feats 0 and 2 are met, coin 0 plays out, feat 1 is passed over without costing a frame, coin 2
  // starts in the same call, and `total_coin` ends at 2.
  for (; coin_turn < coins_per_level; ++coin_turn) {
    if (!feats[coin_turn].met()) continue;
    if (feats[coin_turn].move_coin()) return alarm[coin_timer].set(1);
    burst_of_gold(coin_turn);
    ++total_coin;
  }
  alarm[save_timer].set(save_delay);
}

void LevelComplete::keep_the_best() {
  int& best = state().mylevel[state().game_level].level_coins;
  // `best` refers into the game's state, so this has to come before the save. A worse replay
  // changes nothing: 1 coin after an earlier 3 leaves 3.
  best = std::max(best, total_coin);
  mobile_savegame(game());
  saved = true;
  alarm[hold_timer].set(hold_frames);
}

void LevelComplete::step() {
  // The hold alarm is also idle before it has been set, so `saved` is what tells a hold that is
  // over from one that has not begun.
  if (!saved || alarm[hold_timer].running()) return;
  if (below(all_alpha, 1)) {
    all_alpha += fade_pace;
    return;
  }
  services().ads.hide_banner();
  show_interstitial_if_due(game());
  // While a video is showing the card stays, fully faded, and the steps above are repeated each
  // frame until it is over.
  if (!state().showing_video) restore_scene();
}

void LevelComplete::destroy() {
  uncover_next_room(game());
  game().enter(levelindex);
}

Vec LevelComplete::place_of(int feat) const {
  // Feat 1 stands in the middle, with feats 0 and 2 at 200 to its left and right.
  return {world().view().centre().x + feat_spacing * (feat - 1), world().view().top + level_complete_y};
}

void LevelComplete::raise_dust_cloud(int feat) {
  // One point serves all ten puffs of a call. `reveal_feats` calls again each frame, and so the
  // dust spreads over the picture.
  const Vec at = random().point_in(picture_area.moved(place_of(feat)));
  for (int made = 0; made < cloud_puffs; ++made) {
    Dust& puff = puff_over_card(world(), at, sands);
    puff.waft(0.5);
    puff.gravity_direction = random().whole(0, 360);
  }
}

void LevelComplete::burst_of_sand(int feat) {
  const Box area = picture_area.moved(place_of(feat));
  // One puff for each unit of width, 128 in all, each at a random height, so the burst covers the
  // whole picture.
  for (double across = area.left; across < area.right; ++across) {
    const Vec at{across, area.top + random().whole(0, static_cast<int>(area.height()))};
    toss(puff_over_card(world(), at, sands), random());
  }
}

void LevelComplete::burst_of_gold(int feat) {
  for (int made = 0; made < gold_puffs; ++made) {
    const Vec at = place_of(feat) + coin_offset + random().jitter(14, 14);
    toss(puff_over_card(world(), at, golds), random());
  }
}

void LevelComplete::draw_card(Canvas& canvas) const {
  using namespace colours;
  const Vec title = place_of(1) + title_offset;
  canvas.draw_sprite("tally_board"_sprite, 0, title);
  for (int index = 0; index < coins_per_level; ++index) {
    const Feat& feat = feats[index];
    const Vec at = place_of(index);
    canvas.draw_sprite(feat.picture, 0, at, {.alpha = feat.alpha});
    // The count and the coin wait until the feat's burst. The coin of a feat that was not met is
    // drawn too, but its opacity stays 0.
    if (index >= feats_revealed) continue;
    canvas.draw_text(at + count_offset, std::to_string(feat.count) + " / " + std::to_string(feat.total),
                     centred_text(fonts::level_complete, feat.met() ? green : red));
    canvas.draw_sprite("level_coin"_sprite, 0, at + coin_offset,
                       {.scale = {feat.coin_scale, feat.coin_scale}, .alpha = feat.coin_alpha});
  }

  canvas.draw_text_outlined(title, tr("tally.title"_text),
                            centred_text(fonts::level_number, {orange, yellow, orange, green}));
  // Drawn last, so that the closing fade covers the board, the feats and the title alike.
  canvas.draw_veil(all_alpha);
}

}  // namespace tolvane
