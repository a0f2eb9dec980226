/*
 * Plays the hub screen by taps, keys and pad, and checks which room it leaves for and what it
 * remembers, including the two prompts that can stand in the way: the gem offer and the rating
 * question. Scene owns the game and steps it by frames, so a check holds only after enough frames
 * have run. The usual path is to set the state directly, give one input, and let departure() read
 * the target from the FadeInStage that has appeared. turn_to_page() first brings the hub to a
 * later page where a test needs one.
 */
#include "frame/fades/fades.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/level_select.h"
#include "progression/hub/offers.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using namespace hub_layout;

// Where the hub is being left for, once a chosen cell has had time to pulse.
std::optional<RoomId> departure(Scene& hub) {
  // Looking too soon would find no FadeInStage and give nullopt, the same answer as for a tap that
  // chose nothing.
  hub.run(24);
  const FadeInStage* fade = hub.first<FadeInStage>();
  return fade ? std::optional(fade->room_index) : std::nullopt;
}

// Goes forward only, and does nothing if the hub is already at or past the page. The current boss
// has to be beaten before the arrow works, and 21 frames let the fade end, since the arrows ignore
// taps until then.
void turn_to_page(Scene& hub, int page) {
  while (hub.state().boss_index < page) {
    hub.state().bosslevel[hub.state().boss_index].boss_state = BossState::beaten;
    hub.tap(right_arrow.centre());
    hub.run(21);
  }
}

// With max_life 3 and kelm_life 11 the panel stops at seven hearts, 3 black and 4 in colour. A
// heart's right edge is its position less its origin plus its width, and may not pass 124.
TEST(Hub, TheStatusPanelDrawsNoMoreHeartsThanItsPlankHolds) {
  for (RoomId room : {RoomId::start, RoomId::shop1}) {
    Scene scene(room);
    scene.state().max_life = 3;
    scene.state().kelm_life = 11;
    scene.run(30);
    int empty = 0, full = 0;
    for (const DrawCommand& command : scene.game().draw().room.commands) {
      const auto* picture = std::get_if<SpriteCommand>(&command);
      if (!picture || picture->sprite->name != "hud_heart") continue;
      (picture->style.colour == colours::black ? empty : full) += 1;
      EXPECT_LE(picture->at.x - picture->sprite->origin.x + picture->sprite->size.x, 124) << "off the plank";
    }
    EXPECT_EQ(empty, 3) << room_name(room);
    EXPECT_EQ(full, 4) << room_name(room);
  }
}

TEST(Hub, TapsLeadWhereTheCoinsAllow) {
  const struct {
    const char* what;
    int page, coins;
    Vec tap;
    std::optional<RoomId> goal;
    // The shop leaves world at 1 even from page 3. game_level runs on through the worlds, 18 cells
    // to each: level_room(3, 3, 2) goes with 2 * 18 + 2 * 3 + 1 = 43.
    int world = 1, game_level = 0;
  } cases[] = {
      {"the first cell", 0, 0, {263, 101}, level_room(1, 1, 1)},
      {"a cell's very edge", 0, 0, {222, 101}, {}},
      {"a cell one coin short", 0, 33, {713, 325}, {}},
      {"the last cell", 0, 34, {713, 325}, level_room(1, 6, 3), 1, 17},
      {"a cell of world 3", 2, 86, {353, 213}, level_room(3, 3, 2), 3, 43},
      {"the boss one coin short", 0, 35, {480, 450}, {}},
      {"the boss", 1, 76, {480, 450}, RoomId::boss2, 2},
      {"the shop", 3, 0, {900, 206}, RoomId::shop4},
      {"between two panels", 0, 0, {900, 210}, {}},
      {"the upgrades", 0, 0, {900, 214}, RoomId::gameover},
      {"a gift that is not ready", 0, 0, {60, 450}, {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    Scene hub(RoomId::start);
    turn_to_page(hub, row.page);
    // Set after the pages have turned, so the row's own amount decides what opens. On page 0 the
    // last cell needs 34 coins and the boss 36.
    hub.state().coin_collected = row.coins;
    hub.tap(row.tap);
    EXPECT_EQ(hub.is_playing("click"_sound), row.goal.has_value());
    EXPECT_EQ(departure(hub), row.goal);
    EXPECT_EQ(hub.state().world, row.world);
    EXPECT_EQ(hub.state().game_level, row.game_level);
  }
}

TEST(Hub, AChosenCellCannotBeTalkedOutOf) {
  Scene hub(RoomId::start);
  hub.tap(cell(0).centre());
  hub.tap(shop.centre());
  EXPECT_EQ(departure(hub), level_room(0));
}

TEST(Hub, ABeatenBossOpensTheNextPage) {
  Scene hub(RoomId::start);
  hub.state().bosslevel[0].boss_state = BossState::open;
  hub.tap(right_arrow.centre());
  hub.tap(left_arrow.centre());
  EXPECT_EQ(hub.state().boss_index, 0);

  hub.state().bosslevel[0].boss_state = BossState::beaten;
  hub.tap(right_arrow.centre());
  hub.tap(left_arrow.centre());  // too soon: the pages are still fading
  EXPECT_TRUE(hub.shows("hub_backdrop_keep"_sprite) && hub.shows("hub_backdrop_temple"_sprite));
  hub.run(20);
  EXPECT_FALSE(hub.shows("hub_backdrop_keep"_sprite));
  EXPECT_TRUE(hub.shows("World 2"));

  turn_to_page(hub, 3);
  hub.state().bosslevel[3].boss_state = BossState::beaten;
  // Page 3 is the last, so even a beaten boss leads no further. The tap must start no fade either,
  // or the left tap below would be ignored and boss_index would stay at 3.
  hub.tap(right_arrow.centre());
  EXPECT_FALSE(hub.shows("level_arrow_right"_sprite));
  hub.tap(left_arrow.centre());
  EXPECT_EQ(hub.state().boss_index, 2);
}

TEST(Hub, TheGiftLeadsToThePagesBonusRoomOnce) {
  Scene hub(RoomId::start);
  turn_to_page(hub, 1);
  hub.state().can_gift = true;
  hub.tap(gift.centre());
  EXPECT_FALSE(hub.state().can_gift);
  EXPECT_EQ(departure(hub), RoomId::bonus2);

  // 8.6 seconds show as 09, not cut down to 08; minutes are padded to two digits, hours are not.
  hub.state().rem_hour = 1, hub.state().rem_minute = 5, hub.state().rem_second = 8.6;
  EXPECT_TRUE(hub.shows("1 : 05 : 09"));
}

TEST(Hub, TheGemStoreOpensByItsPanelOrItsDoorAndHandsTheHubBack) {
  for (Vec at : {gem_store.corner(), gem_store.centre()}) {
    Scene hub(RoomId::start);
    hub.tap(at);
    hub.run(90);
    ASSERT_EQ(hub.count("GemStoreOverlay"_kind), 1);
    // This tap closes the store, and 40 frames later the hub takes taps again.
    hub.tap({500, 480});
    hub.run(40);
    hub.tap(cell(0).centre());
    EXPECT_EQ(departure(hub), level_room(0));
  }
}

TEST(Hub, BoughtGemsFlyInOnceTheStoreHasClosed) {
  Scene hub(RoomId::start);
  hub.state().pause = true;
  // Called directly, so no store has to be opened first. The 35 gems become 35 objects: none after
  // 9 frames, all of them after 59, none left after 124.
  hub.first<LevelSelect>()->store_closed(35);
  hub.run(9);
  EXPECT_EQ(hub.count<BoughtGem>(), 0);
  hub.run(50);
  EXPECT_EQ(hub.count<BoughtGem>(), 35);
  hub.run(65);
  EXPECT_EQ(hub.count<BoughtGem>(), 0);
}

TEST(Hub, KeysAndPadWorkItWithoutAMouse) {
  Scene keys(RoomId::start, desktop_edition);
  keys.hold(KeyCode::right);
  keys.run(70);
  keys.press(KeyCode::enter);
  EXPECT_EQ(departure(keys), RoomId::shop1);

  Scene pad(RoomId::start, console_edition);
  // Enough for the first page's boss, where 35 would lead nowhere.
  pad.state().coin_collected = 36;
  pad.controls.pad_connected = true;
  for (int hops = 0; hops < 3; ++hops) pad.press(PadButton::down);
  pad.press(PadButton::face1);
  EXPECT_EQ(departure(pad), RoomId::slimeBoss);
  EXPECT_FALSE(pad.shows("level_bonus"_sprite) || pad.shows("gem_store_panel"_sprite));
  EXPECT_FALSE(Scene(RoomId::start).shows("ui_pointer"_sprite));
}

constexpr Vec skip{450, 290};
constexpr Vec watch{570, 290};

void reach_the_offer(Scene& hub) {
  hub.enter(RoomId::start);
  hub.run(130);  // the ads are loaded
  hub.state().rewardvideo_count = 2;
  // The first cell now leads to the blank room, so the tests can wait for that room instead of a
  // real level.
  hub.state().mylevel[0].level_room = RoomId::blank;
  hub.tap(cell(0).centre());
  hub.run_until([&] { return hub.first<Gemboost>(); });
  hub.run(60);
}

TEST(GemBoost, EitherAnswerLeadsToTheLevel) {
  for (SystemName system : {SystemName::android, SystemName::ios}) {
    for (Vec button : {skip, watch}) {
      Scene hub;
      hub.system.machine.name = system;
      reach_the_offer(hub);
      // The offer shuts off the hub beneath it: the shop cannot be chosen now, nor can the gem
      // store once the answer is given.
      hub.tap(shop.centre());
      EXPECT_FALSE(hub.first<FadeInStage>());
      hub.tap(button);
      hub.tap(gem_store.centre());
      hub.run_until_room(RoomId::blank, 300);
      EXPECT_EQ(hub.state().gem_reward, button == watch);
      EXPECT_EQ(hub.state().rewardvideo_count, 0);
      EXPECT_FALSE(hub.state().pause);
      EXPECT_FALSE(hub.game().audio().paused());
    }
  }
}

TEST(GemBoost, GivesUpOnAVideoThatNeverAnswers) {
  Scene hub;
  hub.system.machine.name = SystemName::ios;
  reach_the_offer(hub);
  // With the controller gone no answer comes, so the wait has to end by its own limit, about 3640
  // frames on. The 4000 below is only a ceiling for the search.
  hub.game().remove_every("MobileController"_kind);
  hub.tap(watch);
  EXPECT_TRUE(hub.game().audio().paused());
  EXPECT_NEAR(hub.run_until_room(RoomId::blank, 4000), 3640, 3);
  EXPECT_FALSE(hub.game().audio().paused());
}

TEST(RatingPrompt, AnAnswerIsRememberedAcrossARestart) {
  // One pixel apart, which pins the border between the two buttons.
  constexpr Vec later{511, 370}, rate{512, 370};
  const struct {
    int threshold;
    Vec tap;
    // Putting it off at 7 moves the threshold to 40, at 40 leaves it there, and at 25 moves it to
    // 100 and sets did_rate, as choosing to rate does.
    int next_threshold;
    bool done;
  } cases[] = {{7, later, 40, false}, {40, later, 40, false}, {25, later, 100, true}, {7, rate, 7, true}};
  for (const auto& row : cases) {
    Scene hub(RoomId::start);
    // Equal counters make the prompt due, and entering the hub again brings it up.
    hub.state().rating_time = hub.state().max_rating_time = row.threshold;
    hub.enter(RoomId::start);
    hub.run(60);
    hub.tap(cell(0).centre());
    EXPECT_EQ(departure(hub), std::nullopt);
    hub.tap(row.tap);
    hub.run(61);
    EXPECT_FALSE(hub.first<LeaveRating>());

    hub.relaunch();
    hub.enter(RoomId::start);
    EXPECT_EQ(hub.state().max_rating_time, row.next_threshold);
    EXPECT_EQ(hub.state().did_rate, row.done);
  }
}

}  // namespace
}  // namespace tolvane
