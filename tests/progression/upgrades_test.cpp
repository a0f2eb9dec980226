/*
 * Checks the upgrades at two depths: the price and lock rules on a bare table, and the gameover
 * screen worked by touches. On the screen, holding the buy button pours gems from the purse into
 * the chosen row's gem_spend until the price is met and the level rises. Order matters there: a
 * test chooses a row, waits out the short block that the tap causes, and only then holds the
 * button. UpgradeRoom sets this up with a given sum of gems.
 */
#include "frame/fades/fades.h"
#include "frame/fades/return_to_hub.h"
#include "progression/upgrades/touch_upgrade_screen.h"
#include "progression/upgrades/upgrade_rules.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr Vec buy_button{795, 390};
constexpr Vec exit_button{385, 428};

Vec cell_centre(UpgradeRow row) {
  const int cell = static_cast<int>(row);
  return {240.0 + 96 * (cell % 4), 144.0 + 96 * (cell / 4)};
}

struct UpgradeRoom : Scene {
  // Begins in the blank room so that the money is set before the upgrade screen comes into being.
  explicit UpgradeRoom(int gems) : Scene(RoomId::blank) {
    state().money = gems;
    enter(RoomId::gameover);
    run();
  }
  // Usable only while the screen is up; once the exit has been tapped there is none to return.
  GameoverUpgradeMobile& screen() { return *first<GameoverUpgradeMobile>(); }
  Upgrade& row(UpgradeRow row) { return state().upgrade[row]; }
  void choose(UpgradeRow row) { tap(cell_centre(row)); }
  // Runs one frame more than asked, so that the game sees the finger lifted. A pour that has begun
  // goes on after that.
  void hold_buy(int frames) {
    controls.touches[0] = {true, buy_button};
    run(frames);
    controls.touches[0].down = false;
    run();
  }
};

TEST(UpgradeRules, EachLevelMakesTheNextDearerAsTheTablesSay) {
  // The prices are those of successive levels. Each rise is one step larger than the last: 500,
  // 1000, 1500 and 2000 for ExtraGem, but 2000 and then 4000 for MaximumLife on the phone, where
  // the step is bigger.
  const struct {
    UpgradeRow row;
    bool phone;
    std::vector<int> prices;
  } cases[] = {
      {UpgradeRow::MaximumLife, true, {2000, 4000, 8000}},
      {UpgradeRow::MaximumLife, false, {2000, 2500, 3500}},
      {UpgradeRow::ExtraGem, true, {1800, 2300, 3300, 4800, 6800}},
      {UpgradeRow::RangeUp, true, {2500, 3000, 4000, 5500, 7500, 10000, 13000}},
      {UpgradeRow::SharpeningStone, true, {3000, 3500}},
  };
  for (const auto& test : cases) {
    UpgradeTable table = upgrade_DB();
    for (int price : test.prices) {
      EXPECT_EQ(table[test.row].total_gem, price);
      level_up(table, test.row, price_step_of(test.row, test.phone));
    }
    // Checks the length of the list too: the row must be full after as many levels as there are
    // prices.
    EXPECT_TRUE(table[test.row].at_maximum());
  }
}

TEST(UpgradeRules, MaxingARowOpensTheOneThatDependsOnIt) {
  UpgradeTable table = upgrade_DB();
  table[UpgradeRow::HugeGem].locked = table[UpgradeRow::TwinAxesUnlock].locked = true;
  // ExtraGem has five levels, so going from 4 to 5 fills it and opens HugeGem. FireRate going from
  // 5 to 6 leaves TwinAxesUnlock locked.
  table[UpgradeRow::ExtraGem].level = 4;
  table[UpgradeRow::FireRate].level = 5;
  level_up(table, UpgradeRow::ExtraGem, price_step);
  level_up(table, UpgradeRow::FireRate, price_step);
  EXPECT_FALSE(table[UpgradeRow::HugeGem].locked);
  EXPECT_TRUE(table[UpgradeRow::TwinAxesUnlock].locked);
}

TEST(UpgradeScreen, ANewInstallCannotAffordAnything) {
  // MaximumLife is the row chosen when the screen opens, and 400 does not cover its first price of
  // 2000.
  UpgradeRoom room(400);
  room.hold_buy(60);
  EXPECT_EQ(room.state().money, 400);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).level, 0);
  EXPECT_TRUE(room.shows("upg_candle2"_sprite));
}

TEST(UpgradeScreen, HoldingTheButtonPoursLevelAfterLevel) {
  UpgradeRoom room(6000);
  // Sets the touch directly because hold_buy would add a frame. Forty frames pay the 2000, about
  // 50 a frame, and the level itself comes in the frame after.
  room.controls.touches[0] = {true, buy_button};
  room.run(40);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).gem_spend, 2000);
  EXPECT_EQ(room.state().money, 4000);
  EXPECT_TRUE(room.is_playing("walk"_sound));
  room.run();
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).level, 1);
  EXPECT_TRUE(room.is_playing("got_map"_sound));
  // The second level costs 4000, which is 80 frames at the same pace and one more for the level to
  // rise.
  room.hold_buy(81);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).level, 2);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).total_gem, 8000);
  EXPECT_EQ(room.state().money, 0);
  EXPECT_EQ(room.state().kelm_life, 3);
  EXPECT_EQ(room.state().max_life, 3);
}

TEST(UpgradeScreen, APourOnceStartedRunsOnAndIgnoresTaps) {
  UpgradeRoom room(1800);
  room.choose(UpgradeRow::ExtraGem);
  room.run(20);  // the tap's block
  // One frame of touch is enough to start the pour. The 1800 gems pay for ExtraGem's first level
  // exactly, while the taps on another cell and on the exit go unheeded.
  room.hold_buy(1);
  room.choose(UpgradeRow::ExtraTime);
  room.tap(exit_button);
  room.run(40);
  EXPECT_EQ(room.row(UpgradeRow::ExtraGem).level, 1);
  EXPECT_EQ(room.state().money, 0);
  EXPECT_EQ(room.screen().touch_cell, static_cast<int>(UpgradeRow::ExtraGem));
  EXPECT_EQ(room.count<FadeInToStart>(), 0);
}

TEST(UpgradeScreen, ATapOnACellHoldsTheButtonBackForAMoment) {
  UpgradeRoom room(5000);
  // Compares identities, not words: a box made anew would hold the same text but start typing from
  // the beginning.
  const InstanceId typing = room.first<UpgText2>()->id();
  room.choose(UpgradeRow::MaximumLife);
  EXPECT_EQ(room.first<UpgText2>()->id(), typing);  // the chosen cell again: its words type on

  room.choose(UpgradeRow::MagicGlasses);
  // The finger is already down, yet the pour has to wait: it has not begun after 18 frames and has
  // begun three frames later.
  room.controls.touches[0] = {true, buy_button};
  room.run(18);
  EXPECT_FALSE(room.screen().animate_buy);
  room.run(3);
  EXPECT_TRUE(room.screen().animate_buy);
  EXPECT_NE(room.first<UpgText2>()->id(), typing);
  EXPECT_EQ(room.first<UpgText2>()->message, "Start the Game with Magic glasses equipped");
}

TEST(UpgradeScreen, LockedAndMaxedRowsSellNothing) {
  for (UpgradeRow chosen : {UpgradeRow::ContractOfReaper, UpgradeRow::HugeGem}) {
    // So many gems rule out a lack of money as the reason why nothing is sold.
    UpgradeRoom room(50000);
    room.row(UpgradeRow::HugeGem).level = 1;
    room.choose(chosen);
    room.run(20);
    room.hold_buy(200);
    EXPECT_EQ(room.state().money, 50000);
    EXPECT_FALSE(room.shows("7000"));
  }
}

TEST(UpgradeScreen, AHalfPaidLevelNeedsTheWholePriceButTakesOnlyTheRest) {
  // More than the 1000 still owed, but one short of the full price of 2000, so nothing may be
  // taken.
  UpgradeRoom room(1999);
  room.row(UpgradeRow::MaximumLife).gem_spend = 1000;
  room.hold_buy(10);
  EXPECT_EQ(room.state().money, 1999);
  EXPECT_TRUE(room.shows("1000"));

  // With the whole price in the purse the pour starts, but takes only the 1000 that is missing.
  room.state().money = 2000;
  room.hold_buy(30);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).level, 1);
  EXPECT_EQ(room.state().money, 1000);
}

TEST(UpgradeScreen, TheExitSavesWhatWasBoughtAndReturnsToTheHub) {
  UpgradeRoom room(2200);
  room.choose(UpgradeRow::ExtraTime);
  room.run(20);
  room.hold_buy(50);
  room.tap(exit_button);
  EXPECT_EQ(room.count<GameoverUpgradeMobile>(), 0);
  room.run_until_room(RoomId::start);
  room.relaunch();
  room.enter(RoomId::blank);
  EXPECT_EQ(room.state().upgrade[UpgradeRow::ExtraTime].level, 1);
  EXPECT_EQ(room.state().money, 0);
}

TEST(UpgradeScreen, ThePauseFreezesAPourAndItsQuitKeepsWhatWasPaid) {
  UpgradeRoom room(2000);
  room.run_until([&] { return room.count<Fadeout>() == 0; });
  room.controls.touches[0] = {true, buy_button};
  // About half of a full pour of 40 frames, so the pause falls in the middle of it.
  room.run(20);
  room.press(KeyCode::escape);  // the touch HUD's pause key
  ASSERT_EQ(room.count("PauseMenuMobile"_kind), 1);
  const int paid = room.row(UpgradeRow::MaximumLife).gem_spend;
  EXPECT_GT(paid, 0);
  room.run(30);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).gem_spend, paid) << "the pour stands still";

  room.controls.touches[0].down = false;
  room.run();
  room.tap({144, 392});  // Quit
  room.run_until_room(RoomId::start);
  room.relaunch();
  room.enter(RoomId::blank);
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).gem_spend, paid);
  // Nothing is refunded on quitting: what was paid stays in the row, and the purse and the row
  // together still make 2000.
  EXPECT_EQ(room.state().money, 2000 - paid);
}

}  // namespace
}  // namespace tolvane
