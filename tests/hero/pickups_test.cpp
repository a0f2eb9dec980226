/*
 * Drops gems, keys, power-ups, equipment and modifiers on or near the hero and checks how long
 * they take to be collected and what they change. Most tests spawn a pickup on him through
 * frames_to_take and then read money, score or flags from the game state, which carries over from
 * one pickup to the next within a test. Others let a pickup move freely and look at where it comes
 * to rest.
 */
#include "hero/pickups/equipment.h"
#include "hero/pickups/gems.h"
#include "hero/pickups/keys.h"
#include "hero/pickups/power_ups.h"
#include "runtime/host/services.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Compared with the bottom of a pickup's box, not with its y.
constexpr double floor_y = 512;
constexpr Vec on_hero{504, 480};

struct PickupsTest : testing::Test {
  Scene scene{RoomId::blank, desktop_edition};

  // Without sideways speed the pickup stays on the hero. The result is the frames until none of
  // its kind is left, so others of that kind in the room would lengthen it, and one that vanishes
  // on spawning gives 0.
  int frames_to_take(ObjectKind kind) {
    scene.game().spawn(kind, on_hero)->hspeed = 0;
    return scene.run_until([&] { return scene.count(kind) == 0; });
  }
};

TEST_F(PickupsTest, AGemPaysItsValueOnceItHasBeenSeen) {
  // The kind, its value in normal mode and its value in retro mode.
  const std::tuple<ObjectKind, int, int> gems[] = {{kind_of<Gem1>, 5, 10},
                                                   {kind_of<Gem2>, 10, 15},
                                                   {kind_of<Gem3>, 20, 25},
                                                   {kind_of<Gem4>, 25, 30},
                                                   {kind_of<GemHuge>, 50, 60}};
  scene.state().money = 0;
  int total = 0;
  for (const auto& [kind, normal, retro] : gems) {
    for (int value : {normal, retro}) {
      // Tells the mode by the value, which works because the two values of a row differ.
      scene.state().retro = value == retro;
      EXPECT_EQ(frames_to_take(kind), 30);
      // The sum grows inside the check, so this line must run once per gem. It ends at 250.
      EXPECT_EQ(scene.state().money, total += value);
      EXPECT_TRUE(scene.shows(std::to_string(value)));
    }
  }
  EXPECT_EQ(scene.state().score, total);
  EXPECT_EQ(scene.state().ach1000gem, total);

  const Steam& steam = scene.game().services().steam;
  EXPECT_EQ(steam.stat("gem_collected"), total);
  EXPECT_FALSE(steam.is_unlocked("ach_collect1000gems"));
  // Retro mode is still on from the loop, so the small gem pays 10 and brings 990 to exactly 1000.
  // Only 260 were gathered in this test, so it is the money held that unlocks the achievement.
  scene.state().money = 990;
  frames_to_take(kind_of<Gem1>);
  EXPECT_TRUE(steam.is_unlocked("ach_collect1000gems"));
}

TEST_F(PickupsTest, AGemBouncesOffAWallAndRestsOnTheFloor) {
  scene.spawn<Platform>({256, 300});
  Gem2& gem = scene.spawn<Gem2>({230, 310});
  // At 4 a frame it soon meets the platform at x 256. Ending left of its start at 230 proves the
  // bounce.
  gem.hspeed = 4;
  scene.run(120);
  EXPECT_LT(gem.x, 230);
  EXPECT_NEAR(gem.box().bottom, floor_y, tolerance);
  EXPECT_EQ(gem.velocity(), Vec());
}

TEST_F(PickupsTest, OnlyGemsOutOfReachFlyToTheHero) {
  // Enters the room afresh on each call, so no trap or gem of an earlier case is left. It tells
  // whether the hero got the gem within 200 frames.
  const auto comes = [&](Vec from, bool on_trap) {
    scene.enter(RoomId::blank);
    if (on_trap) scene.spawn<Trap>({from.x, floor_y - 32});
    scene.spawn<Gem1>(from).hspeed = 0;
    scene.run(200);
    return scene.count<ParGem>() == 0;
  };
  // With the hero at x 512, a gem 68 away stays on plain floor but comes if it lies on a trap. At
  // 108 away even the trap does not help, while a gem below the floor comes from 312 away.
  EXPECT_FALSE(comes({580, 480}, false));
  EXPECT_TRUE(comes({580, 480}, true));
  EXPECT_FALSE(comes({620, 480}, true));
  EXPECT_TRUE(comes({200, 600}, false));  // up through the floor
}

TEST_F(PickupsTest, KeysAndPowerWaitFortyFrames) {
  EXPECT_EQ(frames_to_take(kind_of<ChestKey>), 40);
  EXPECT_TRUE(scene.state().chest_key);
  EXPECT_FALSE(scene.state().got_key);
  EXPECT_EQ(frames_to_take(kind_of<Key>), 40);
  EXPECT_TRUE(scene.state().got_key);
  EXPECT_EQ(scene.state().score, 10);

  scene.state().money = 0;
  // The third pickup finds the power already at 3, so it pays 60 money instead of raising it.
  for (const auto& [power, money] : {std::pair{2, 0}, {3, 0}, {3, 60}}) {
    EXPECT_EQ(frames_to_take(kind_of<PowerPickup>), 40);
    EXPECT_EQ(scene.state().current_power, power);
    EXPECT_EQ(scene.state().money, money);
  }
}

TEST_F(PickupsTest, KeysAndPowerDoNotLodgeInACeiling) {
  // Both pickups start right under this platform and must still end on the floor.
  scene.spawn<Platform>({192, 384});
  for (ObjectKind kind : {kind_of<Key>, kind_of<PowerPickup>}) {
    const Instance& pickup = *scene.game().spawn(kind, {192, 418});
    scene.run(60);
    EXPECT_NEAR(pickup.box().bottom, floor_y, tolerance) << pickup.kind().name;
  }
}

TEST(Equipment, EachItemDoesItsPart) {
  using State = const GlobalState&;
  // The lambdas capture nothing, so they convert to plain function pointers and fit in one table.
  const std::tuple<ObjectKind, std::string, bool (*)(State)> items[] = {
      {kind_of<EqBarrier>, "Sphere Barrier", [](State s) { return s.barrier; }},
      {kind_of<EqTripleDagger>, "3 Way Daggers", [](State s) { return s.current_weapon == WeaponKind::triple_dagger; }},
      {kind_of<EqAxe>, "Axe", [](State s) { return s.current_weapon == WeaponKind::axe; }},
      {kind_of<EqShield>, "Shield", [](State s) { return s.got_protection; }},
      {kind_of<EqGlasses>, "Magic Glasses", [](State s) { return s.see_secret; }},
      {kind_of<EqBoots>, "Sprint Shoes", [](State s) { return s.speed_up; }},
      {kind_of<EqClock>, "Gold Watch", [](State s) { return s.got_extra_time; }},
  };
  for (const auto& [kind, label, owned] : items) {
    Scene scene(RoomId::blank);
    // Stands in the room for every item, but only the glasses may make it yield a chest key.
    scene.spawn<KeySpawn>({100, 480});
    scene.game().spawn(kind, on_hero);
    scene.run(5);
    // He has been standing on the item for five frames: until it is revealed it cannot be taken.
    EXPECT_FALSE(owned(scene.state())) << label;
    scene.first<ItemEquip>()->reveal();
    scene.run();
    EXPECT_TRUE(owned(scene.state())) << label;
    EXPECT_TRUE(scene.shows(label)) << label;
    EXPECT_EQ(scene.count<ChestKey>(), kind == kind_of<EqGlasses>) << label;
  }
}

TEST_F(PickupsTest, AHardcoreShieldIsSomethingElseInPlainSightInTheFirstLevel) {
  scene.state().rogue = true;
  scene.enter("size 32 18\ngrid\n0-15|#.*#\n16-17|#*\n\ncell 5 15 EqShield", level_room(1, 1, 3));
  ASSERT_EQ(scene.count<ItemEquip>(), 1);
  // The room places a shield, so one ItemEquip without an EqShield means that another item took
  // its place.
  EXPECT_EQ(scene.count<EqShield>(), 0);
  EXPECT_TRUE(scene.first<ItemEquip>()->visible);
  EXPECT_EQ(scene.first<ItemEquip>()->box().bottom, floor_y);
}

TEST_F(PickupsTest, RunUpgradesFillSixRowsAndThenStopComing) {
  scene.state().upgrade[UpgradeRow::HugeGem].locked = true;
  // More drops than the rows can hold. Once nothing is left to give, a drop is gone at once and
  // costs no frames.
  for (int drops = 0; drops < 150; ++drops) frames_to_take(kind_of<UpgradeItems>);
  EXPECT_EQ(scene.state().max_life, 9);
  // The drops raise the maximum life but do not heal.
  EXPECT_EQ(scene.state().kelm_life, 1);
  EXPECT_FALSE(scene.state().upgrade[UpgradeRow::HugeGem].locked);
  for (int row = 0; const Upgrade& upgrade : scene.state().upgrade.rows) {
    // Rows 1 to 5 end at their own maximum, and the others are still at level 0.
    EXPECT_EQ(upgrade.level, row >= 1 && row <= 5 ? upgrade.max_level : 0) << row;
    ++row;
  }
  EXPECT_EQ(frames_to_take(kind_of<UpgradeItems>), 0);
}

TEST_F(PickupsTest, ASecondBleedingModifierStaysOnTheFloor) {
  scene.spawn<WmodBleed>(on_hero);
  scene.spawn<WmodBleed>(on_hero);
  scene.run(60);
  EXPECT_TRUE(scene.state().bleed);
  EXPECT_EQ(scene.count<WmodBleed>(), 1);
}

}  // namespace
}  // namespace tolvane
