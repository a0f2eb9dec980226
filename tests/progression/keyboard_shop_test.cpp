/*
 * Buys wares in the shops of the keyboard and pad editions and checks the money, the state, the
 * words shown and the pause after each answer. KeyboardShop is a Scene already standing in the
 * first shop; its stand_on() puts Kelm at a ware, and buy() goes on through question and answer
 * with a Hands, which holds the inputs for either keys or pad. Wares are looked up by type, so one
 * test body can serve several of them through member function pointers. A test that changes what
 * is on sale sets the state first and then enters the shop again.
 */
#include <functional>

#include "autoplay/navigator.h"
#include "frame/fades/return_to_hub.h"
#include "frame/speech/speech_boxes.h"
#include "frontend/pause/keyboard_pause_menus.h"
#include "hero/doors/doors.h"
#include "progression/shop/keyboard_counter.h"
#include "progression/shop/shopkeeper.h"
#include "progression/shop/wares.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// The two ways of playing these editions: what asks for a ware, lights Yes, and gives the answer.
struct Hands {
  const char* name;
  // Meant to be called as ask, light_yes, answer. The question opens on No, so ask followed
  // straight by answer buys nothing.
  std::function<void(Scene&)> ask, light_yes, light_no, answer;
};
const Hands keys{"keys", [](Scene& s) { s.press(KeyCode::up); },
                 [](Scene& s) {
                   s.hold(KeyCode::left);
                   s.run();
                   s.release(KeyCode::left);
                 },
                 [](Scene& s) {
                   s.hold(KeyCode::right);
                   s.run();
                   s.release(KeyCode::right);
                 },
                 [](Scene& s) { s.press(KeyCode::a); }};
const Hands pad{"pad", [](Scene& s) { s.press(PadButton::up); }, [](Scene& s) { s.press(PadButton::left); },
                [](Scene& s) { s.press(PadButton::right); }, [](Scene& s) { s.press(PadButton::face2); }};

// A shop of world 1 on the desktop, once the Reaper's welcome is over.
struct KeyboardShop : Scene {
  explicit KeyboardShop(int gems, const Edition& edition = desktop_edition) : Scene(RoomId::blank, edition) {
    // Set while still in the blank room, so the shop is entered with the gems already in the
    // wallet.
    state().money = gems;
    enter(RoomId::shop1);
    run(200);
  }
  template <class Ware>
  Ware& ware() {
    Ware* ware = first<Ware>();
    if (!ware) ADD_FAILURE() << "that ware is not on sale";
    return *ware;
  }
  template <class Ware>
  void stand_on() {
    const Box shelf = ware<Ware>().box();
    // Kelm is placed, not walked, 40 above the bottom of the ware's box. The 10 frames let the
    // ware notice him, which show_item reports.
    hero().x = shelf.centre().x;
    hero().y = shelf.bottom - 40;
    run(10);
    ASSERT_TRUE(ware<Ware>().show_item);
  }
  ShopItem& counter() { return *first<ShopItem>(); }
  // The case tables point at this as a member function, one instantiation to a ware. For a refused
  // ware the same presses are made, with no question open to receive them.
  template <class Ware>
  void buy(const Hands& hands) {
    stand_on<Ware>();
    hands.ask(*this);
    hands.light_yes(*this);
    hands.answer(*this);
  }
};

TEST(KeyboardShop, EverySortOfWareSellsByKeysAndByPad) {
  const struct {
    const char* ware;
    void (KeyboardShop::*buy)(const Hands&);
    // This is 1000 less the price, so 750 means the axe costs 250. The contract is the one row
    // that adds gems instead.
    int gems_after;  // from 1000
    std::function<bool(const GlobalState&)> bought;
  } cases[] = {
      {"weapon", &KeyboardShop::buy<ShopAxe>, 750,
       [](const GlobalState& s) { return s.current_weapon == WeaponKind::axe; }},
      {"life", &KeyboardShop::buy<ShopLife>, 500, [](const GlobalState& s) { return s.kelm_life == 2; }},
      {"power", &KeyboardShop::buy<ShopPower>, 650, [](const GlobalState& s) { return s.current_power == 2; }},
      {"glasses", &KeyboardShop::buy<ShopGlasses>, 850, [](const GlobalState& s) { return s.see_secret; }},
      {"shield", &KeyboardShop::buy<ShopShield>, 250, [](const GlobalState& s) { return s.got_protection; }},
      {"watch", &KeyboardShop::buy<ShopClock>, 900, [](const GlobalState& s) { return s.got_extra_time; }},
      {"contract", &KeyboardShop::buy<ShopDarkContract>, 2000, [](const GlobalState& s) { return s.dark_contract; }},
  };
  for (const Hands* hands : {&keys, &pad}) {
    for (const auto& test : cases) {
      KeyboardShop shop(0);
      // The contract's upgrade has to be at level 1 when the shop is laid out, hence the second
      // entry and the second wait for the welcome to end.
      shop.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
      shop.state().money = 1000;
      shop.enter(RoomId::shop1);
      shop.run(200);
      (shop.*test.buy)(*hands);
      EXPECT_EQ(shop.state().money, test.gems_after) << test.ware << " by " << hands->name;
      EXPECT_TRUE(test.bought(shop.state())) << test.ware << " by " << hands->name;
      // A sale must also close the question and lift the pause, or Kelm would stay frozen at the
      // shelf.
      EXPECT_FALSE(shop.state().pause || shop.counter().buying()) << test.ware;
      EXPECT_TRUE(shop.is_playing("got_map"_sound)) << test.ware;
      EXPECT_EQ(shop.count<ReaperTalk>(), 0) << "the answer silences the Reaper";
    }
  }
}

TEST(KeyboardShop, TheQuestionOpensOnNoAndKeepsKelmStillUntilAnswered) {
  KeyboardShop shop(1000);
  shop.stand_on<ShopChakram>();
  keys.ask(shop);
  // yesno is the lit answer, false standing for No, and pause is what keeps Kelm still.
  EXPECT_TRUE(shop.state().pause && shop.counter().buying() && !shop.counter().yesno);
  EXPECT_TRUE(shop.shows("Buy it ?") && shop.shows("Yes") && shop.shows("No"));
  keys.light_yes(shop);
  keys.light_no(shop);
  EXPECT_TRUE(shop.is_playing("click"_sound));
  keys.answer(shop);
  EXPECT_EQ(shop.state().money, 1000) << "No buys nothing";
  EXPECT_FALSE(shop.state().pause);
  // The ware's name takes the question's place again on the next frame.
  shop.run();
  EXPECT_TRUE(shop.shows("Chakram"));

  // The cancel button gives the lit answer too.
  keys.ask(shop);
  pad.light_yes(shop);
  shop.press(PadButton::face2);
  EXPECT_EQ(shop.state().current_weapon, WeaponKind::chakram);
}

TEST(KeyboardShop, BetweenTwoWaresOnlyTheNearerShowsItsWordsAndHearsUp) {
  KeyboardShop shop(1000);
  // Half-way between the two shelves. Moving 3 to either side keeps Kelm touching both wares while
  // making one of them 6 nearer than the other.
  const double between = (shop.ware<ShopAxe>().box().centre().x + shop.ware<ShopChakram>().box().centre().x) / 2;
  const struct {
    double off;  // from half-way
    const char* shown;
    const char* hidden;
    WeaponKind bought;
  } sides[] = {{-3, "Axe", "Chakram", WeaponKind::axe}, {3, "Chakram", "Axe", WeaponKind::chakram}};
  for (const auto& side : sides) {
    // A weapon neither ware sells, so the last check of each pass can be met only by that pass's
    // own purchase.
    shop.state().current_weapon = WeaponKind::dagger;
    shop.hero().x = between + side.off;
    shop.hero().y = shop.ware<ShopAxe>().box().bottom - 40;
    shop.run(10);
    ASSERT_TRUE(shop.ware<ShopAxe>().show_item && shop.ware<ShopChakram>().show_item) << "he touches both";
    EXPECT_TRUE(shop.shows(side.shown)) << side.shown;
    EXPECT_FALSE(shop.shows(side.hidden)) << side.shown;

    // Both wares are touched when the key goes down, yet just one may take it. The other has to
    // stay silent while the question is open too.
    keys.ask(shop);
    EXPECT_TRUE(shop.shows("Buy it ?"));
    EXPECT_FALSE(shop.shows(side.hidden)) << side.shown;
    keys.light_yes(shop);
    keys.answer(shop);
    EXPECT_EQ(shop.state().current_weapon, side.bought);
  }
}

TEST(KeyboardShop, EscapeAnswersTheQuestionWithoutPausingTheShop) {
  KeyboardShop shop(1000);
  shop.stand_on<ShopChakram>();
  keys.ask(shop);
  // The same key closes a question and opens the pause menu. The press that closes the question
  // must not also reach the menu.
  shop.press(KeyCode::escape);
  EXPECT_FALSE(shop.counter().buying() || shop.state().pause);
  EXPECT_EQ(shop.count<KeyPauseMenu>(), 0);
  shop.run();
  shop.press(KeyCode::escape);
  EXPECT_EQ(shop.count<KeyPauseMenu>(), 1) << "with no question open, Escape pauses";
}

TEST(KeyboardShop, WhatCannotBeHadSaysWhyForNinetyFramesWhileKelmStandsThere) {
  const struct {
    const char* why;
    void (KeyboardShop::*stand_on)();
    // Runs after the shop has been entered, so a refusal is judged from the state at the moment of
    // asking. With 749 gems, for example, the shield at 750 is one gem out of reach.
    std::function<void(GlobalState&)> set_up;
    const char* message;
    Colour colour;
  } cases[] = {
      {"too few gems", &KeyboardShop::stand_on<ShopShield>, [](GlobalState& s) { s.money = 749; },
       "You dont have enough Gems for that!", colours::yellow},
      {"weapon held", &KeyboardShop::stand_on<ShopAxe>, [](GlobalState& s) { s.current_weapon = WeaponKind::axe; },
       "You already got this Weapon!", colours::yellow},
      {"most power", &KeyboardShop::stand_on<ShopPower>, [](GlobalState& s) { s.current_power = 3; },
       "Already Maximum!", colours::yellow},
      {"glasses held", &KeyboardShop::stand_on<ShopGlasses>, [](GlobalState& s) { s.see_secret = true; },
       "You already got this equipment!", colours::yellow},
      {"watch held", &KeyboardShop::stand_on<ShopClock>, [](GlobalState& s) { s.got_extra_time = true; },
       "You already got this equipment!", colours::red},
      {"contract signed", &KeyboardShop::stand_on<ShopDarkContract>, [](GlobalState& s) { s.dark_contract = true; },
       "You already signed this contract", colours::red},
  };
  for (const auto& test : cases) {
    KeyboardShop shop(1000);
    shop.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
    shop.enter(RoomId::shop1);
    shop.run(200);
    test.set_up(shop.state());
    (shop.*test.stand_on)();
    const GlobalState before = shop.state();
    pad.ask(shop);
    EXPECT_TRUE(shop.shows(test.message)) << test.why;
    EXPECT_FALSE(shop.state().pause || shop.counter().buying()) << test.why;
    EXPECT_EQ(shop.state().money, before.money) << test.why;
    // A refusal differs from a sale here: it opens no question and does not cut the Reaper short.
    EXPECT_EQ(shop.count<ReaperTalk>(), 1) << "the Reaper still says his piece";

    shop.hero().x -= 200;  // away from the ware, the message is hidden but still running
    // These 40 frames and the 10 inside stand_on() make 50, so the message is due to show again.
    // The 45 that follow bring it to 95, past its 90. Were the count stopped while Kelm is away,
    // the message would still be there at the end.
    shop.run(40);
    EXPECT_FALSE(shop.shows(test.message)) << test.why;
    (shop.*test.stand_on)();
    EXPECT_TRUE(shop.shows(test.message)) << test.why;
    shop.run(45);
    EXPECT_FALSE(shop.shows(test.message)) << test.why << ": the name is back after 90 frames";
  }
}

TEST(KeyboardShop, LivesAreEndlessOutsideHardcoreAndEachOneCostsMore) {
  KeyboardShop shop(5000);
  // The first life has a price of its own, and after it the price climbs by 50. The four add up to
  // 500 + 300 + 350 + 400 = 1550 and take Kelm from 1 life to 5.
  for (int expected_price : {500, 300, 350, 400}) {
    EXPECT_EQ(shop.ware<ShopLife>().price, expected_price);
    shop.buy<ShopLife>(keys);
  }
  EXPECT_EQ(shop.state().kelm_life, 5);
  EXPECT_EQ(shop.state().money, 5000 - 1550);

  KeyboardShop hardcore(0);
  hardcore.state().rogue = true;
  // After the first life at 650 there are 1350 gems left, well over the 450 asked for the next.
  // The second refusal can therefore only come from max_life, which is 2.
  hardcore.state().money = 2000;
  hardcore.state().max_life = 2;
  hardcore.enter(RoomId::shop1);
  hardcore.run(200);
  EXPECT_EQ(hardcore.ware<ShopLife>().price, 650);
  hardcore.buy<ShopLife>(pad);
  EXPECT_EQ(hardcore.ware<ShopLife>().price, 450);
  hardcore.buy<ShopLife>(pad);
  EXPECT_EQ(hardcore.state().kelm_life, 2);
  EXPECT_TRUE(hardcore.shows("Already Maximum!"));
}

TEST(KeyboardShop, PowerTwiceThenNoMore) {
  // Power starts at 1 and ends at 3, for 350 + 400 = 750 gems. The third attempt finds 1250 in the
  // wallet, so it is the maximum that stops it and not the price.
  KeyboardShop shop(2000);
  shop.buy<ShopPower>(keys);
  EXPECT_EQ(shop.ware<ShopPower>().price, 400);
  shop.buy<ShopPower>(keys);
  shop.buy<ShopPower>(keys);
  EXPECT_EQ(shop.state().current_power, 3);
  EXPECT_EQ(shop.state().money, 2000 - 750);
}

TEST(KeyboardShop, TheContractPaysOnceWhateverTheWallet) {
  KeyboardShop shop(0);
  shop.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
  shop.enter(RoomId::shop1);
  shop.run(200);
  // The wallet is empty at this point, which shows that the contract asks for no gems before it
  // pays out its 1000.
  shop.stand_on<ShopDarkContract>();
  keys.ask(shop);
  EXPECT_TRUE(shop.shows("Sell your soul ?"));
  keys.light_yes(shop);
  keys.answer(shop);
  EXPECT_EQ(shop.state().money, 1000);
  EXPECT_TRUE(shop.game().services().steam.is_unlocked("ach_dark_contract"));

  // Emptied again, so that a second payment could not hide behind the first.
  shop.state().money = 0;
  keys.ask(shop);
  EXPECT_FALSE(shop.counter().buying());
  EXPECT_TRUE(shop.shows("You already signed this contract"));
}

TEST(KeyboardShop, NothingGreysAndTheDoorKelmCameByLeadsBackToTheHub) {
  KeyboardShop shop(0);
  shop.state().see_secret = true;
  shop.enter(RoomId::shop1);
  shop.run(200);
  // Glasses already owned still stand there as an active ware; asking for them is what brings the
  // refusal.
  EXPECT_FALSE(shop.ware<ShopGlasses>().inactive);
  EXPECT_EQ(shop.count<ExitShop>() + shop.count<StartDoor>(), 0);

  // The way out is a DoorLast, as the line above finds neither of the other two kinds of door.
  // Only x is set, since Kelm is already standing on the floor.
  DoorLast& door = *shop.first<DoorLast>();
  shop.hero().x = door.box().centre().x;
  shop.run(5);
  shop.press(PadButton::up);
  EXPECT_TRUE(shop.first<FadeInToStart>());
  EXPECT_GE(shop.run_until_room(RoomId::start), 0);
}

TEST(KeyboardShop, EveryWareOfEveryShopCanBeWalkedOrJumpedTo) {
  for (RoomId room : {RoomId::shop1, RoomId::shop2, RoomId::shop3, RoomId::shop4}) {
    KeyboardShop shop(0);
    // Both upgrades add to the stock, so they are set before each shop is entered, and the count
    // of 12 below depends on them.
    shop.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
    shop.state().upgrade[UpgradeRow::TwinAxesUnlock].level = 1;
    shop.enter(room);
    shop.run(200);
    // Plans from where Kelm stands after the welcome, so the answer covers the real way from the
    // entrance to each shelf.
    Navigator navigator(shop.game(), {.at = shop.hero().position()});
    int wares = 0;
    for (const ShopWare& ware : shop.game().every<ShopWare>()) {
      ++wares;
      EXPECT_TRUE(navigator.can_meet({Goal::Deed::touch, ware.box()}))
          << "shop " << static_cast<int>(room) << ": no way up to the ware at " << ware.x << " " << ware.y;
    }
    // Guards the loop above, which would pass without checking anything if a shop came up empty.
    EXPECT_EQ(wares, 12);
  }
}

}  // namespace
}  // namespace tolvane
