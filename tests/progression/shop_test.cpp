/*
 * Plays the shop rooms through simulated taps and frames, then checks what was charged, what Kelm
 * received and what is left on show. A Scene runs the game, and Shop adds shorthand for finding a
 * ware, tapping it and saying yes. A purchase takes two taps: one on the ware's box, which opens a
 * panel and pauses the game, and one on a panel button. Tests that depend on upgrades or on things
 * already held set the state first and enter the room afterwards, while money can be changed at
 * any moment before the yes.
 */
#include "frame/fades/return_to_hub.h"
#include "frame/speech/speech_boxes.h"
#include "hero/doors/doors.h"
#include "progression/shop/shopkeeper.h"
#include "progression/shop/touch_counter.h"
#include "progression/shop/wares.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// The panel's buttons, for a view at the room's top.
constexpr Vec yes_button{512 + 144, 144};
// Mirrors the yes button about x 512: the two sit at 656 and 368, at the same height.
constexpr Vec no_button{512 - 144, 144};
// Has to miss the wares and both buttons, since a tap here stands for a tap on nothing.
constexpr Vec floor_below_shelves{512, 540};

// A shop in world 1, once its fade from black is over.
struct Shop : Scene {
  Shop() : Scene(RoomId::shop1) { run(60); }

  // Looks the ware up afresh on each call, so a test can enter the room again without holding on
  // to an instance from the earlier visit.
  template <class Ware>
  Ware& ware() {
    Ware* ware = first<Ware>();
    if (!ware) ADD_FAILURE() << "that ware is not on sale";
    return *ware;
  }
  void tap_ware(const ShopWare& ware) { tap(ware.box().centre()); }
  // Promises no sale: with too little money the panel is still open after the yes tap, and the
  // test has to close it with the no button before going on.
  template <class Ware>
  void buy() {
    tap_ware(ware<Ware>());
    tap(yes_button);
  }
};

// Gives Kelm exactly the price, so a balance of zero proves how much was taken. The pointer to
// member lets one body check whichever HeroKit flag the ware sets, and each call has a Shop of its
// own, so no sale affects the next.
template <class Ware>
void expect_sale(int price, bool HeroKit::*field) {
  Shop shop;
  shop.state().money = price;
  // A greyed ware ignores taps, so without this stop the checks below would fail for a misleading
  // reason.
  ASSERT_FALSE(shop.ware<Ware>().inactive);
  shop.tap_ware(shop.ware<Ware>());
  EXPECT_TRUE(shop.ware<Ware>().show_item && shop.state().pause);
  EXPECT_EQ(shop.ware<Ware>().price, price);
  shop.tap(yes_button);
  EXPECT_EQ(shop.state().money, 0);
  EXPECT_TRUE(shop.state().*field);
  EXPECT_TRUE(shop.ware<Ware>().inactive);
  EXPECT_FALSE(shop.ware<Ware>().show_item || shop.state().pause);
  EXPECT_TRUE(shop.is_playing("got_map"_sound));
}

TEST(Shop, EachPieceOfEquipmentSellsAtItsPriceAndThenGreys) {
  expect_sale<ShopGlasses>(150, &HeroKit::see_secret);
  expect_sale<ShopShield>(750, &HeroKit::got_protection);
  expect_sale<ShopBoots>(125, &HeroKit::speed_up);
  expect_sale<ShopBarrier>(400, &HeroKit::barrier);
  expect_sale<ShopClock>(100, &HeroKit::got_extra_time);
}

TEST(Shop, TooFewGemsLeaveThePanelOpenAndKelmWaiting) {
  Shop shop;
  // One short of the barrier's 400, which tests the refusal right at its limit.
  shop.state().money = 399;
  shop.buy<ShopBarrier>();
  EXPECT_EQ(shop.state().money, 399);
  EXPECT_FALSE(shop.state().barrier);
  EXPECT_TRUE(shop.ware<ShopBarrier>().show_item && shop.state().pause);
  EXPECT_TRUE(shop.shows("buyYes"_sprite));

  // The refused yes has left the panel up and the game paused; the no tap has to end both.
  shop.tap(no_button);
  EXPECT_FALSE(shop.ware<ShopBarrier>().show_item || shop.state().pause);
  EXPECT_EQ(shop.count<ReaperTalk>(), 0);  // No silences him at once
}

TEST(Shop, AWareAlreadyHeldIgnoresTaps) {
  Shop shop;
  shop.state().see_secret = true;
  // The flag is set before the room is entered again, so that the glasses come up already greyed.
  // The constructor's wait of 60 frames is repeated for the new entry.
  shop.enter(RoomId::shop1);
  shop.run(60);
  ASSERT_TRUE(shop.ware<ShopGlasses>().inactive);
  shop.tap_ware(shop.ware<ShopGlasses>());
  EXPECT_FALSE(shop.ware<ShopGlasses>().show_item || shop.state().pause);
  EXPECT_FALSE(shop.shows("buyYes"_sprite));
}

TEST(Shop, ANewWeaponGreysItselfAndFreesTheOneGivenUp) {
  Shop shop;
  // Enough for both weapons: the axe at 250 leaves 750, and the chakram at 200 leaves 550.
  shop.state().money = 1000;
  shop.buy<ShopAxe>();
  EXPECT_EQ(shop.state().current_weapon, WeaponKind::axe);
  EXPECT_EQ(shop.state().money, 750);
  shop.buy<ShopChakram>();
  EXPECT_EQ(shop.state().current_weapon, WeaponKind::chakram);
  EXPECT_EQ(shop.state().money, 550);
  // Kelm carries one weapon, so the axe goes back on sale as soon as the chakram replaces it.
  EXPECT_FALSE(shop.ware<ShopAxe>().inactive);
  EXPECT_TRUE(shop.ware<ShopChakram>().inactive);
  EXPECT_EQ(shop.ware<ShopTripleDagger>().price, 300);
}

TEST(Shop, LivesAndPowerSellUpToTheirLimits) {
  Shop shop;
  shop.state().money = 5000;
  EXPECT_TRUE(shop.ware<ShopLife>().inactive);  // one life of one

  // Kelm still has one life, so a limit of 3 leaves room for two sales: the first keeps the ware
  // open and the second greys it.
  shop.state().max_life = 3;
  shop.enter(RoomId::shop1);
  shop.run(60);
  shop.buy<ShopLife>();
  EXPECT_FALSE(shop.ware<ShopLife>().inactive);
  shop.buy<ShopLife>();
  EXPECT_EQ(shop.state().kelm_life, 3);
  EXPECT_TRUE(shop.ware<ShopLife>().inactive);
  // The price does not climb with each sale, unlike the rows of the upgrade screen.
  EXPECT_EQ(shop.ware<ShopLife>().price, 500);

  shop.buy<ShopPower>();
  EXPECT_FALSE(shop.ware<ShopPower>().inactive);
  shop.buy<ShopPower>();
  EXPECT_EQ(shop.state().current_power, 3);
  EXPECT_TRUE(shop.ware<ShopPower>().inactive);
  // Comes to 3300, after 1000 for the two lives and 700 for the two steps of power.
  EXPECT_EQ(shop.state().money, 5000 - 2 * 500 - 2 * 350);
}

TEST(Shop, TheContractWantsItsPriceShownButTakesNothing) {
  Shop shop;
  shop.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
  shop.enter(RoomId::shop1);
  shop.run(60);
  // One short of the price is refused. The no tap then closes the panel, and with 1000 the
  // contract is granted while the balance stays at 1000.
  shop.state().money = 999;
  shop.buy<ShopDarkContract>();
  EXPECT_FALSE(shop.state().dark_contract);
  shop.tap(no_button);

  shop.state().money = 1000;
  shop.buy<ShopDarkContract>();
  EXPECT_TRUE(shop.state().dark_contract);
  EXPECT_EQ(shop.state().money, 1000);
}

TEST(Shop, UpgradesAndHardcoreDecideWhatIsOnTheShelves) {
  // Each row gives the state to set and the shelves to expect. Hardcore stocks the twin axes
  // without their upgrade, drops the shield and charges more, for example 550 instead of 250 for
  // the axe.
  const struct {
    const char* what;
    bool rogue;
    int twin_axes_row, contract_row;
    bool twin_axes, contract, shield;
    int life_price, axe_price;
  } cases[] = {
      {"a new game", false, 0, 0, false, false, true, 500, 250},
      {"both upgrades bought", false, 1, 1, true, true, true, 500, 250},
      {"Hardcore", true, 0, 0, true, false, false, 650, 550},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    // Starts without a room, so that the flag and the upgrade levels are in place before the shop
    // is entered.
    Scene shop(desktop_edition);
    shop.state().rogue = row.rogue;
    shop.state().upgrade[UpgradeRow::TwinAxesUnlock].level = row.twin_axes_row;
    shop.state().upgrade[UpgradeRow::ContractOfReaper].level = row.contract_row;
    shop.enter(RoomId::shop2);
    shop.run();
    // The count is compared with a bool, so true asks for exactly one on the shelf and false for
    // none.
    EXPECT_EQ(shop.count<ShopTwinAxe>(), row.twin_axes);
    EXPECT_EQ(shop.count<ShopDarkContract>(), row.contract);
    EXPECT_EQ(shop.count<ShopShield>(), row.shield);
    EXPECT_EQ(shop.first<ShopLife>()->price, row.life_price);
    EXPECT_EQ(shop.first<ShopAxe>()->price, row.axe_price);
    if (row.twin_axes) {
      EXPECT_EQ(shop.first<ShopTwinAxe>()->price, row.rogue ? 900 : 600);
    }
  }
}

TEST(Shop, ATapOnTheFloorPutsThePanelAwayAndFreesKelm) {
  Shop shop;
  shop.tap_ware(shop.ware<ShopBoots>());
  ASSERT_TRUE(shop.state().pause);
  shop.tap(floor_below_shelves);
  EXPECT_FALSE(shop.ware<ShopBoots>().show_item);
  EXPECT_FALSE(shop.state().pause);
  EXPECT_FALSE(shop.shows("buyYes"_sprite));
}

TEST(Shop, TappingAnotherWareOffersThatOneInstead) {
  Shop shop;
  shop.state().money = 1000;
  shop.tap_ware(shop.ware<ShopBoots>());
  shop.tap_ware(shop.ware<ShopAxe>());
  EXPECT_FALSE(shop.ware<ShopBoots>().show_item);
  EXPECT_TRUE(shop.ware<ShopAxe>().show_item && shop.state().pause);
  // A single box with the axe's line shows that no remark about the boots is left standing.
  EXPECT_EQ(shop.count<ReaperTalk>(), 1);
  EXPECT_EQ(shop.first<ReaperTalk>()->message, "That thing is heavy... Just sayin.");
  shop.tap(yes_button);
  EXPECT_EQ(shop.state().current_weapon, WeaponKind::axe);
  EXPECT_FALSE(shop.state().speed_up);
  EXPECT_EQ(shop.count<ReaperTalk>(), 1);  // a sale lets him finish
}

TEST(Shop, TheReaperMindsTheShopAndKelmKeepsHisWeapon) {
  Scene shop(RoomId::shop3);
  const ReaperShopkeeper& reaper = *shop.first<ReaperShopkeeper>();
  // y grows downwards, so the highest point is the smallest y. The 200 frames have to take in a
  // whole bob, or one of the two ends would be missed.
  double highest = reaper.y, lowest = reaper.y;
  for (int frame = 0; frame < 200; ++frame, shop.run()) {
    highest = std::min(highest, reaper.y);
    lowest = std::max(lowest, reaper.y);
  }
  EXPECT_NEAR(highest, reaper.start.y - 12, 0.5);  // he bobs, and drifts nowhere
  EXPECT_NEAR(lowest, reaper.start.y + 8, 0.5);
  const std::optional<Light> light = reaper.light();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->at, reaper.position());
  EXPECT_EQ(light->scale, 1);
  EXPECT_EQ(light->opacity, 0.5);

  // The key that throws daggers in the levels must produce no attack here.
  shop.press(KeyCode::a);
  shop.run(5);
  EXPECT_EQ(shop.count("Attack"_kind), 0);
  EXPECT_TRUE(shop.shows("gui_frame"_sprite));
  EXPECT_FALSE(shop.shows("timer"_sprite));  // his panel stands in for the level's
}

TEST(Shop, EveryShopHasADoorThatATapOpensOntoTheHub) {
  for (RoomId room : {RoomId::shop1, RoomId::shop2, RoomId::shop3, RoomId::shop4}) {
    SCOPED_TRACE(static_cast<int>(room));
    Scene shop(room);
    shop.run(60);
    const DoorExit* door = shop.first<DoorExit>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->box().bottom, shop.hero().box().bottom);  // on the floor that Kelm walks
    shop.tap(door->box().centre());
    EXPECT_TRUE(shop.state().pause);
    EXPECT_LT(shop.run_until_room(RoomId::start), 200);
  }
}

TEST(Shop, TheExitSavesAndGoesBackToTheHubOnce) {
  Shop shop;
  shop.state().money = 300;
  shop.buy<ShopTripleDagger>();
  const Vec exit = shop.first<ExitShop>()->box().centre();
  shop.tap(exit);
  EXPECT_TRUE(shop.is_playing("click"_sound));
  // The second tap lands while the way out is already under way, and must not start a second fade.
  shop.tap(exit);
  EXPECT_EQ(shop.count<FadeInToStart>(), 1);
  shop.run_until_room(RoomId::start);
  // After the relaunch the weapon and the empty purse have to come from what the exit saved. The
  // 300 set above is the exact price of the triple dagger, hence the zero.
  shop.relaunch();
  shop.enter(RoomId::blank);
  EXPECT_EQ(shop.state().current_weapon, WeaponKind::triple_dagger);
  EXPECT_EQ(shop.state().money, 0);
}

}  // namespace
}  // namespace tolvane
