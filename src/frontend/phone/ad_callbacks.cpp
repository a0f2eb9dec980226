/*
 * Turns an answer from the ad network into its effect on the game: take_ad_callback looks its type
 * up in a table and runs the success or failure entry of that row. A failed load is asked for
 * again, an ad that closed or could not be shown lets the sound go on under iOS, and an earned
 * reward sets gem_reward. release_ad_hold needs no answer and works on every platform.
 */
#include "frontend/phone/ad_callbacks.h"

#include <algorithm>

#include "frame/run/ad_pacing.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

// In the start room only the sound comes back here; showing_video is left as it is.
void interstitial_over(Game& game) {
  if (!runs_on_ios(game)) return;
  game.audio().resume_all();
  if (game.room_id() != RoomId::start) game.state.showing_video = false;
}

void video_over(Game& game) {
  if (!runs_on_ios(game)) return;
  game.audio().resume_all();
  for (Instance& offer : game.every("Gemboost"_kind)) offer.user_event_0();
}

void grant_reward(Game& game) {
  // Set before video_over, so that the offers' events, which it runs on iOS, already find the
  // reward.
  game.state.gem_reward = true;
  video_over(game);
}

void keep_banner_out_of_hub_and_shops(Game& game) {
  if (game.room_id() == RoomId::start || is_shop_room(game.room_id())) game.services().ads.remove_banner();
}

// The loader is a template argument, so each instance is a plain function that fits the pointers
// in Callback.
template <void (AdNetwork::*load)(Inbox&)>
void try_again(Game& game) {
  (game.services().ads.*load)(game.inbox());
}

// A null effect means that this outcome is logged and nothing more.
struct Callback {
  std::string_view type;
  void (*on_success)(Game&) = nullptr;
  void (*on_failure)(Game&) = nullptr;
};

// An ad's closing cannot fail, and comes with no value.
constexpr Callback whatever_its_value(std::string_view type, void (*effect)(Game&)) { return {type, effect, effect}; }

constexpr Callback callbacks[] = {
    {.type = ad_callback::get_reward, .on_success = grant_reward},
    {.type = ad_callback::ad_loaded, .on_failure = try_again<&AdNetwork::load_interstitial>},
    {.type = ad_callback::ad_shown, .on_failure = interstitial_over},
    whatever_its_value(ad_callback::ad_hidden, interstitial_over),
    {.type = ad_callback::ad_clicked},
    {.type = ad_callback::video_loaded, .on_failure = try_again<&AdNetwork::load_video>},
    {.type = ad_callback::video_shown, .on_failure = video_over},
    whatever_its_value(ad_callback::video_hidden, video_over),
    {.type = ad_callback::video_clicked},
    {.type = ad_callback::reward_loaded, .on_failure = try_again<&AdNetwork::load_rewarded>},
    {.type = ad_callback::reward_shown, .on_failure = video_over},
    whatever_its_value(ad_callback::reward_hidden, video_over),
    {.type = ad_callback::reward_clicked},
    {.type = ad_callback::banner_loaded, .on_success = keep_banner_out_of_hub_and_shops},
    {.type = ad_callback::banner_clicked},
};

}  // namespace

void take_ad_callback(Game& game, const Answer& answer) {
  const auto* callback = std::ranges::find(callbacks, answer.text("type").value_or(""), &Callback::type);
  if (callback == std::end(callbacks)) return;

  // Numbers other than 1 count as failure, which is why the closing callbacks carry the same
  // effect on both sides.
  const bool succeeded = answer.number("value") == 1;
  game.system().log("Ad callback on_" + std::string(callback->type) + (succeeded ? " 1" : " 0"));
  if (const auto effect = succeeded ? callback->on_success : callback->on_failure) effect(game);
}

void release_ad_hold(Game& game) {
  game.audio().resume_all();
  game.state.showing_video = false;
}

}  // namespace tolvane
