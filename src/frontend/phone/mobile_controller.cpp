/*
 * Runs the phone side of the game from one persistent entity. On creation it seeds defaults, loads
 * what was saved and then starts the services; their later answers are handed on to the ad, cloud
 * and purchase code. In every step it advances the gift countdown, throws sparkles at touches,
 * tells an open store whether a purchase is running and limits how long an ad may hold the game.
 */
#include "frontend/phone/mobile_controller.h"

#include "frame/effects/dust.h"
#include "frame/run/ad_pacing.h"
#include "frame/saves/phone_files.h"
#include "frame/saves/progress_file.h"
#include "frontend/phone/ad_callbacks.h"
#include "frontend/store/gem_store.h"
#include "frontend/store/purchases.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int preload_delay = 120;

constexpr int scattering_sparkles = 22;
constexpr int rising_sparkles = 5;
constexpr int falling_sparkles = 5;
constexpr int sparkle_spread = 10;  // px each way

}  // namespace

void MobileController::create() {
  persistent = true;
  keeps_answers = true;
  // Has to come before the loads, because it resets whole groups of state and would wipe what they
  // had read.
  seed_defaults();
  mobile_cloudload(game());
  state().can_gift = load_gift_time(game());
  load_rating(game());
  start_services();
}

void MobileController::seed_defaults() {
  // Carried across the resets, since start_services passes it to the ad network.
  const Consent consent = state().isGdprConsentGiven;
  state().reset<Progress>();
  state().reset<HeroKit>();
  state().reset<ServiceState>();
  state().isGdprConsentGiven = consent;
}

void MobileController::start_services() {
  const SystemName system = game().system().device().name;
  const ServiceSettings& settings = services().settings;

  if (system != SystemName::ios && services().achievements.available()) services().achievements.login(world().inbox());

  // Set before init, so the network starts with the player's choice; any value but given counts as
  // no consent.
  services().ads.set_consent(state().isGdprConsentGiven == Consent::given);
  services().ads.init(settings.publisher_id, 0);
  // alarm_1 asks for the three kinds of ad 120 frames later and does not set the alarm again.
  alarm[preload_timer].set(preload_delay);

  register_gem_packs(game());

  if (system == SystemName::android) services().analytics.init(settings.analytics_key_android);
  if (system == SystemName::ios) services().analytics.init(settings.analytics_key_ios);
}

void MobileController::run_began() {
  mobile_cloudload(game());
  ask_for_cloud_copy(game());
}

void MobileController::room_start() {
  if (game().room_id() != RoomId::start) return;
  // Tried again at each start of this room, so a pack that was paid for but not consumed gets
  // another chance.
  recover_gem_packs(game());
  if (!state().did_rate && state().rating_time >= state().max_rating_time) world().spawn("LeaveRating"_kind);
}

void MobileController::async_social(const Answer& answer) {
  take_ad_callback(game(), answer);
  const std::optional<std::string_view> name = answer.text("name");
  if (name && answer.replies_to(AchievementService::player_info)) state().PlayerName = *name;
}

void MobileController::async_cloud(const Answer& answer) { take_cloud_answer(game(), answer); }

void MobileController::async_purchase(const Answer& answer) { take_purchase_answer(game(), answer); }

void MobileController::alarm_1() {
  services().ads.load_video(world().inbox());
  services().ads.load_interstitial(world().inbox());
  services().ads.load_rewarded(world().inbox());
}

void MobileController::step() {
  if (!state().can_gift) count_down_to_gift();
  if (input().pointer_pressed() && !world().exists<Hero>()) throw_sparkles(input().pointer());
  if (auto* store = world().first<GemStoreOverlay>()) {
    store->shop_action = services().purchases.status() == StoreStatus::busy;
  }

  services().ads.report_banner(world().inbox());
  // Counts frames in a row and falls back to 0 once showing_video is off. An ad whose closing is
  // not reported therefore holds the game for ad_patience frames at most.
  frames_held_by_ad = state().showing_video ? frames_held_by_ad + 1 : 0;
  if (frames_held_by_ad >= ad_patience) release_ad_hold(game());
}

// It borrows as soon as a place reaches 0, so a minute lasts 59 seconds and the gift comes a little early.
void MobileController::count_down_to_gift() {
  GlobalState& timer = state();
  if (++steps == frames_per_second) {
    steps = 0;
    --timer.rem_second;
  }
  // Seconds borrow before minutes, one place at a time: 2:00:00 becomes 1:59:00 in one frame and
  // 1:58:59 in the next.
  if (timer.rem_second <= 0 && timer.rem_minute > 0) {
    timer.rem_second = 59;
    --timer.rem_minute;
  }
  if (timer.rem_minute <= 0 && timer.rem_hour > 0) {
    timer.rem_minute = 59;
    --timer.rem_hour;
  }
  if (timer.rem_second <= 0 && timer.rem_minute <= 0 && timer.rem_hour <= 0) {
    steps = 0;
    timer.can_gift = true;
  }
}

void MobileController::throw_sparkles(Vec at) {
  // The sign follows the offset, so a sparkle that starts left of the touch flies left, at a
  // random speed.
  const auto outward = [&](double offset) { return (offset < 0 ? -1 : 1) * random().real(0.5, 1.5); };
  for (int i = 0; i < scattering_sparkles + rising_sparkles + falling_sparkles; ++i) {
    const Vec offset = random().jitter(sparkle_spread, sparkle_spread);
    Sparkle& sparkle = festive_sparkle(world(), at + offset);
    // Of the 32 sparkles, numbers 0 to 21 scatter, 22 to 26 rise and 27 to 31 fall.
    if (i < scattering_sparkles) {
      sparkle.set_velocity({outward(offset.x), outward(offset.y)});
    } else {
      sparkle.set_velocity({0, (i < scattering_sparkles + rising_sparkles ? -1 : 1) * random().real(0.5, 1)});
    }
  }
}

}  // namespace tolvane
