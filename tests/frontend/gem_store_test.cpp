/*
 * Buys gem packs in the store overlay over the hub and checks that each payment is credited once,
 * whatever interrupts it. A tap starts a purchase, the service turns busy, and its answer comes
 * back through the game's inbox some frames later. The tests step in between: they close the
 * store, freeze the game, make files fail or relaunch. start_again() stands for the next launch
 * and has to find both the saved money and any payment not yet credited.
 */
#include "frontend/store/gem_store.h"

#include "runtime/host/services.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr Vec pack_of_6250{320, 336};
constexpr Vec pack_of_14000{512, 336};
constexpr Vec exit_button{512, 478};
constexpr int starting_gems = 400;

class GemStore : public testing::Test {
 protected:
  // By default it waits 45 frames, after which the packs and the exit take taps; at 30 they do not
  // yet.
  void open_store(int frames = 45) {
    scene.enter(RoomId::start);
    scene.spawn<GemStoreOverlay>();
    scene.run(frames);
  }
  // The files are kept, and the five frames give an outstanding purchase time to be credited.
  void start_again() {
    scene.relaunch();
    scene.enter(RoomId::start);
    scene.run(5);
  }
  PurchaseService& service() { return scene.game().services().purchases; }
  // Returns the number of frames it took, so a test can also check the delay.
  int wait_until_busy() {
    return scene.run_until([&] { return service().status() == StoreStatus::busy; });
  }
  bool is_open() { return scene.count<GemStoreOverlay>() > 0; }
  // The hub begins with 400 gems here, so they are taken off to leave what the store has added.
  int gems_bought() { return scene.state().money - starting_gems; }

  Scene scene;
};

TEST_F(GemStore, ATappedPackIsCreditedSavedAndFliesInOverTheHub) {
  open_store();
  scene.tap(pack_of_6250);
  scene.run_until([&] { return !is_open(); });
  EXPECT_EQ(gems_bought(), 6250);
  // The game stays paused for another 10 frames after the store has gone, and the gems fly in
  // after that.
  EXPECT_TRUE(scene.state().pause);
  EXPECT_EQ(scene.run_until([&] { return !scene.state().pause; }), 10);
  scene.run_until([&] { return scene.count("BoughtGem"_kind) > 0; }, 60);

  start_again();
  EXPECT_EQ(gems_bought(), 6250);
}

TEST_F(GemStore, IosHasItsOwnProductsAndThePurchaseFollowsThePulse) {
  // Must be set before the store opens, since it settles which products and pictures are used.
  scene.system.machine.name = SystemName::ios;
  open_store();
  EXPECT_TRUE(scene.shows("gem_packs_ios"_sprite));
  scene.tap(pack_of_14000);
  // The tap itself takes one frame, which is added to those waited.
  EXPECT_EQ(1 + wait_until_busy(), 21);
  EXPECT_TRUE(service().is_purchased("ios14000gems"));
}

TEST_F(GemStore, TheExitWaitsForThePacksToShow) {
  open_store(30);
  scene.tap(exit_button);
  scene.run(40);
  EXPECT_TRUE(is_open());
  scene.tap(exit_button);
  scene.run(40);
  EXPECT_FALSE(is_open());
  EXPECT_FALSE(scene.state().pause);
  EXPECT_EQ(scene.count("BoughtGem"_kind), 0);
}

TEST_F(GemStore, WhileBusyItTakesNoSecondPackButStillCloses) {
  open_store();
  scene.tap(pack_of_6250);
  wait_until_busy();
  scene.run();
  EXPECT_TRUE(scene.shows("saving"_sprite));
  scene.tap(pack_of_14000);
  scene.tap(exit_button);
  // The store closes before the answer has come. The pack is still credited afterwards, and the
  // second one, tapped while busy, is not.
  scene.run(25);
  EXPECT_FALSE(is_open());
  scene.run(100);
  EXPECT_EQ(gems_bought(), 6250);
}

TEST_F(GemStore, APackIsCreditedExactlyOnceWheneverTheProgramIsKilled) {
  // Stops the program straight after paying and on three neighbouring frames later on, to catch a
  // gap or an overlap between crediting, saving and finishing the purchase.
  for (int frames_after_paying : {0, 29, 30, 31}) {
    scene.relaunch();
    // Without this the gems saved in the previous pass would count in this one.
    scene.files.contents.clear();
    open_store();
    scene.tap(pack_of_6250);
    wait_until_busy();
    scene.run(frames_after_paying);
    start_again();
    EXPECT_EQ(gems_bought(), 6250) << frames_after_paying;
    // A second launch shows that the purchase is settled and is not credited again.
    start_again();
    EXPECT_EQ(gems_bought(), 6250) << frames_after_paying;
  }
}

TEST_F(GemStore, APackWhoseGemsCouldNotBeSavedComesAgainAtTheNextStart) {
  open_store();
  scene.tap(pack_of_6250);
  wait_until_busy();
  scene.files.failing = true;
  scene.run(60);
  scene.relaunch();
  // Writing works again only after the relaunch, so the old session had no chance to save the gems
  // late.
  scene.files.failing = false;
  start_again();
  EXPECT_EQ(gems_bought(), 6250);
}

TEST_F(GemStore, AnAnswerThatArrivesWhileAllIsFrozenIsDeliveredAfterwards) {
  open_store();
  scene.tap(pack_of_6250);
  wait_until_busy();
  scene.game().freeze_all_but(*scene.first<GemStoreOverlay>());
  scene.run(100);
  // The store itself is awake, yet the answer has to wait until the rest of the game is thawed.
  EXPECT_EQ(gems_bought(), 0);
  scene.game().thaw_all();
  scene.run(5);
  EXPECT_EQ(gems_bought(), 6250);
}

TEST_F(GemStore, FailedAndMalformedAnswersCreditNothing) {
  open_store();
  service().acquire(scene.game().inbox(), "a pony", "");
  // Each of these lacks something: all fields, an index in range, a numeric type, a product that
  // was consumed, or a product given as text. None may close the store or leave it busy.
  const decltype(Answer::fields) answers[] = {
      {},
      {{"type", 2.0}, {"index", 1e99}},
      {{"type", 2.0}, {"index", -1.0}},
      {{"type", "3"}, {"product", "500gems"}, {"consumed", 1.0}},
      {{"type", 3.0}, {"product", "500gems"}, {"consumed", 0.0}},
      {{"type", 3.0}, {"product", 500.0}, {"consumed", 1.0}},
  };
  for (const auto& fields : answers) scene.game().inbox().post({AnswerChannel::purchase, fields});
  scene.run(60);
  EXPECT_TRUE(is_open());
  EXPECT_EQ(service().status(), StoreStatus::ready);

  // This answer is well formed and ends the purchase, so the store closes. Its product is no gem
  // pack, so the money stays as it was.
  scene.game().inbox().post({AnswerChannel::purchase, {{"type", 3.0}, {"product", "a pony"}, {"consumed", 1.0}}});
  scene.run();
  EXPECT_FALSE(is_open());
  EXPECT_EQ(gems_bought(), 0);
}

}  // namespace
}  // namespace tolvane
