/*
 * Runs the phone side of the game against a simulated system: the gift countdown, the rating
 * prompt, the touch controller and the ads. Time away is simulated by relaunching and moving the
 * clock, and ad answers are posted to the game's inbox and take effect when a frame runs. Results
 * are read from the global state, the log and the room reached. The system name and the files a
 * test needs are set before the first room is entered, since startup depends on them.
 */
#include <gmock/gmock.h>

#include "frame/effects/dust.h"
#include "frame/fades/return_to_hub.h"
#include "frame/run/ad_pacing.h"
#include "frame/saves/phone_files.h"
#include "runtime/host/services.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int hour = 3600;

std::tuple<int, int, double> countdown(const GlobalState& state) {
  return {state.rem_hour, state.rem_minute, state.rem_second};
}

// The clock moves between the relaunch and the first room, so the countdown read afterwards
// includes the time away. Negative seconds set the clock back.
void start_again_after(Scene& scene, double seconds) {
  scene.relaunch();
  scene.system.clock += seconds;
  scene.enter(RoomId::blank);
}

void start_on(Scene& scene, SystemName system, RoomId room = RoomId::blank) {
  scene.system.machine.name = system;
  scene.enter(room);
}

int times_logged(const Scene& scene, std::string_view line) { return std::ranges::count(scene.system.log_lines, line); }

// Posting alone only queues the answer; the frame run here lets the game handle it. Callers that
// count frames must include this one.
void call_back(Scene& scene, std::string_view type, double value) {
  scene.game().inbox().post({AnswerChannel::social, {{"type", std::string(type)}, {"value", value}}});
  scene.run();
}

TEST(Gift, TheFirstComesAfter59SecondsOfPlay) {
  Scene scene(RoomId::start);
  // At 60 frames a second, 59 seconds are 3540 frames; 4000 is only the upper limit of the wait.
  EXPECT_EQ(scene.run_until([&] { return scene.state().can_gift; }, 4000), 3540);
}

TEST(Gift, AClaimSchedulesItsReminderAndCountsOnWhileTheGameIsClosed) {
  const struct {
    double seconds_away;
    std::tuple<int, int, double> left;
    bool ready = false;
  } cases[] = {{0, {2, 59, 59}}, {59, {2, 59, 1}}, {hour, {2, 0, 0}}, {10741, {0, 0, 59}}, {3 * hour, {0, 0, 0}, true}};
  for (const auto& test : cases) {
    Scene scene(RoomId::blank);
    save_gift_time(scene.game());
    EXPECT_THAT(scene.system.log_lines, Contains(HasSubstr("in 10800 s: Hey! Bonus Room is unlocked")));
    start_again_after(scene, test.seconds_away);
    EXPECT_EQ(countdown(scene.state()), test.left) << test.seconds_away;
    EXPECT_EQ(scene.state().can_gift, test.ready) << test.seconds_away;
  }
}

TEST(Gift, TheCountdownBorrowsFromMinutesAndHours) {
  Scene scene(RoomId::blank);
  save_gift_time(scene.game());
  start_again_after(scene, hour);
  scene.run(2);
  EXPECT_EQ(countdown(scene.state()), std::tuple(1, 58, 59));
}

TEST(Gift, AClaimInTheFutureCountsAsClaimedNow) {
  Scene scene(RoomId::blank);
  save_gift_time(scene.game());
  start_again_after(scene, -1000 * hour);
  EXPECT_EQ(countdown(scene.state()), std::tuple(2, 59, 59));
  // Three hours are enough only because the earlier start moved the claim to the present. Against
  // the old claim the clock would still be 997 hours short.
  start_again_after(scene, 3 * hour);
  EXPECT_TRUE(scene.state().can_gift);
}

TEST(RatingPrompt, OpensInTheHubOnceItsCountIsReached) {
  const std::pair<std::string, int> files_and_prompts[] = {
      {"RatingTime=6\nMaxRatingTime=7", 0},
      {"RatingTime=7\nMaxRatingTime=7", 1},
      {"RatingTime=5", 1},
      {"RatingTime=4\nMaxRatingTime=-1", 0},
      {"DidRate=1\nRatingTime=9\nMaxRatingTime=7", 0},
  };
  // A count equal to the maximum is enough to open the prompt. Without a maximum in the file, 5
  // already reaches the default. A maximum of -1 turns the prompt off, and so does DidRate=1, even
  // with the count above the maximum.
  for (const auto& [keys, prompts] : files_and_prompts) {
    Scene scene;
    scene.files.contents["RatingTime.ini"] = "[Rating]\n" + keys;
    scene.enter(RoomId::start);
    EXPECT_EQ(scene.count("LeaveRating"_kind), prompts) << keys;
  }
}

TEST(PhoneServices, ATapSparklesOnlyWhereThereIsNoHero) {
  for (const auto& [room, sparkles] : {std::pair(RoomId::start, 32), std::pair(RoomId::blank, 0)}) {
    Scene scene(room);
    scene.tap({700, 20});
    EXPECT_EQ(scene.count<Sparkle>(), sparkles);
  }
}

TEST(PhoneServices, ComeOnAtTheTitleOfAFreshStartAndStayTheOnlyOnes) {
  Scene scene;
  scene.boot();
  scene.run_until_room(RoomId::menu);
  scene.run();
  EXPECT_EQ(scene.count("MobileController"_kind), 1);
  // Sparkles may already be on the title, so only the increase is compared. A second controller
  // answering the same tap would show up as more than 32.
  const int sparkles = scene.count<Sparkle>();
  scene.tap({700, 300});
  EXPECT_EQ(scene.count<Sparkle>() - sparkles, 32);

  scene.enter(RoomId::start);
  scene.run();
  EXPECT_EQ(scene.count("MobileController"_kind), 1);
}

TEST(PhoneServices, EachSystemStartsItsOwn) {
  const struct {
    SystemName system;
    std::string player;
    int analytics;
  } cases[] = {{SystemName::android, "Guest", 1}, {SystemName::ios, "", 1}, {SystemName::linux_desktop, "Guest", 0}};
  for (const auto& test : cases) {
    Scene scene;
    start_on(scene, test.system);
    // The rewarded ad's load is answered some frames after the start, so the log is read only
    // after about two seconds.
    scene.run(121);
    EXPECT_EQ(scene.state().PlayerName, test.player);
    EXPECT_EQ(times_logged(scene, "Analytics started"), test.analytics);
    EXPECT_EQ(times_logged(scene, "Ad callback on_reward_loaded 1"), 1);
  }
}

TEST(Ads, EveryThirdChanceShowsAnInterstitial) {
  const struct {
    SystemName system;
    AdShownOn third_chance;
    int ads;
    bool holds;
  } cases[] = {
      {SystemName::android, AdShownOn::every_system, 1, false},
      {SystemName::android, AdShownOn::ios_only, 0, false},
      {SystemName::ios, AdShownOn::ios_only, 1, true},
  };
  for (const auto& test : cases) {
    Scene scene;
    start_on(scene, test.system);
    // Chances 1 and 2 show nothing and the third is due. Chances 4 and 5 add no ad even where the
    // third was limited to iOS and skipped on Android, so a skipped chance is not made up later.
    for (int chance = 1; chance <= 5; ++chance) {
      count_ad_chance(scene.game());
      show_interstitial_if_due(scene.game(), chance == 3 ? test.third_chance : AdShownOn::every_system);
      EXPECT_EQ(times_logged(scene, "Ads: interstitial"), chance < 3 ? 0 : test.ads);
      EXPECT_EQ(scene.state().showing_video, chance == 3 && test.holds);
      EXPECT_EQ(scene.game().audio().paused(), chance == 3 && test.holds);
      // On iOS the ad holds the game and its sound; these frames let it finish, so that chance 4
      // finds both released.
      scene.run(20);
    }
  }
}

TEST(Ads, AFadeWaitsForTheAdUntilItClosesFailsOrAMinuteHasPassed) {
  const std::pair<std::string_view, int> callbacks_and_waits[] = {
      {ad_callback::ad_hidden, 0}, {ad_callback::ad_shown, 0}, {ad_callback::ad_clicked, 3600 - 101}};
  for (const auto& [callback, wait] : callbacks_and_waits) {
    Scene scene;
    start_on(scene, SystemName::ios);
    scene.game().audio().pause_all();
    // Stands in for a running ad: the flag and the paused audio are set by hand, so no real ad
    // answer interferes with the one posted below.
    scene.state().showing_video = true;
    scene.spawn<FadeInToStart>();
    scene.run(100);
    EXPECT_EQ(scene.room(), RoomId::blank);
    // A wait of 0 means the room changed within the frame this call runs. A click does not end the
    // ad, so the fade lasts the full 3600 frames, less the 100 above and this one.
    call_back(scene, callback, 0);
    EXPECT_EQ(scene.run_until_room(RoomId::start, 4000), wait) << callback;
    EXPECT_FALSE(scene.game().audio().paused());
  }
}

TEST(Ads, OnlyAWatchedVideoGrantsTheBoostAndAFailedLoadIsTriedAgain) {
  Scene scene(RoomId::blank);
  call_back(scene, ad_callback::get_reward, 0);
  // The value 0 reports a failed load. The log must then hold one answer with the value 1, from a
  // load that worked.
  call_back(scene, ad_callback::reward_loaded, 0);
  scene.run();
  EXPECT_FALSE(scene.state().gem_reward);
  EXPECT_EQ(times_logged(scene, "Ad callback on_reward_loaded 1"), 1);

  scene.game().services().ads.show_rewarded(scene.game().inbox());
  scene.run_until([&] { return scene.state().gem_reward; }, 60);
}

TEST(Ads, ABannerThatLoadsInTheHubIsRemoved) {
  for (const auto& [room, removals] : {std::pair(RoomId::start, 1), std::pair(RoomId::blank, 0)}) {
    Scene scene(room);
    // The banner's load is answered later, so a few frames run before the log is read. Only the
    // hub takes the banner away again.
    scene.game().services().ads.add_banner(0);
    scene.run(5);
    EXPECT_EQ(times_logged(scene, "Ads: banner removed"), removals);
  }
}

}  // namespace
}  // namespace tolvane
