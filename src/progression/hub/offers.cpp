/*
 * Fades the hub's cards in and out and carries out what the player answers. The shared step is a
 * chain of phases: opening, waiting for a tap, fading the picture, moving the veil, removal. Cards
 * supply what a tap does and end their wait through close(), which only sets a flag that step
 * reads. What must come after the fades, entering the level or saving the rating, is left to
 * destroy.
 */
#include "progression/hub/offers.h"

#include "frame/effects/dust.h"
#include "frame/run/ad_pacing.h"
#include "frame/saves/phone_files.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr double card_pace = 0.04;  // opacity a frame
// A full fade takes about 25 frames; the veil, starting at 0.7, takes about 15 to reach 1 or 35 to
// reach 0.
constexpr double veil_pace = 0.02;

constexpr double offer_width = 230;
constexpr double offer_top = 80;
}  // namespace

HubCard::HubCard(SpriteId picture, double last_veil) : last_veil(last_veil) {
  sprite = picture;
  depth = depths::card;
  image_alpha = 0;
}

void HubCard::step() {
  if (!closing && below(image_alpha, 1)) {
    image_alpha = approach(image_alpha, 1, card_pace);
    while_opening();
  } else if (!closing) {
    // Taps count only at full opacity, and are turned into offsets from the card's position, in
    // which the button boxes are given.
    if (input().pointer_pressed()) tap(input().pointer() - position());
  } else if (above(image_alpha, 0)) {
    image_alpha = approach(image_alpha, 0, card_pace);
  } else if (!same(recalpha, last_veil)) {
    recalpha = approach(recalpha, last_veil, veil_pace);
  } else {
    remove();
  }
}

void HubCard::draw(Canvas& canvas) const {
  canvas.draw_veil(recalpha);
  canvas.draw_sprite(sprite, static_cast<int>(state().language), position(), {.alpha = image_alpha});
}

void offer_gem_boost(Game& game, RoomId destination) {
  game.spawn<Gemboost>({(game.room_size().x - offer_width) / 2, offer_top}).mylevel_index = destination;
}

void Gemboost::while_opening() {
  festive_sparkle(world(), random().point_in(Box::at(position(), {offer_width, offer_width})));
}

void Gemboost::tap(Vec on_card) {
  if (skip_button.contains(on_card)) close();
  if (watch_button.contains(on_card)) watch();
}

// On iOS the game runs on under the video, so the card stays until one of the ad's callbacks closes it.
void Gemboost::watch() {
  if (runs_on_ios(game())) {
    world().audio().pause_all();
    // Closes the card through alarm_0 if no callback has done so by then.
    alarm[patience_timer].set(ad_patience);
  } else {
    close();
  }
  services().ads.show_rewarded(world().inbox());
}

void Gemboost::destroy() {
  if (world().audio().paused()) world().audio().resume_all();
  state().rewardvideo_count = 0;
  game().enter(mylevel_index);
}

void LeaveRating::tap(Vec on_card) {
  if (rate_button.contains(on_card)) {
    rate();
  } else if (later_button.contains(on_card)) {
    put_off();
  }
}

// The thresholds 25 and 100 come only from a rating file, and mean that the player was asked often enough.
void LeaveRating::put_off() {
  close();
  int& threshold = state().max_rating_time;
  if (threshold < 10) threshold = 40;
  // Order matters: 25 becomes 100 here and the next line then sets did_rate in the same call,
  // while 0 becomes 40 and leaves it alone.
  if (threshold == 25) threshold = 100;
  if (threshold == 100) state().did_rate = true;
}

void LeaveRating::rate() {
  close();
  state().did_rate = true;
  System& system = game().system();
  if (system.device().name == SystemName::android) system.open_web_page(services().settings.store_page_android);
  if (system.device().name == SystemName::ios) system.open_web_page(services().settings.store_page_ios);
}

void LeaveRating::destroy() { save_rating(game()); }

}  // namespace tolvane
