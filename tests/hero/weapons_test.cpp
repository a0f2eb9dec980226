/*
 * Throws each weapon of the hero in a test scene and checks what comes of it. The first test calls
 * fire_weapon directly in a long corridor and compares shots, power, speed, life and cooldown with
 * a table of cases. The other two go through the throw key, to check that the cooldown holds back
 * repeated presses and that a wall ends the flight.
 */
#include "hero/weapons/weapons.h"

#include "support/scene.h"

namespace tolvane {
namespace {

const std::string open_air =
    "size 100 60\ngrid\n0-28|#.*#\n29|#.*@.................................................#\n"
    "30|#.*###................................................#\n31-58|#.*#\n59|#*\n";

TEST(Weapons, FlyAsTheThrowTableSays) {
  using enum WeaponKind;
  // The two dagger rows differ only in upgrades: range level 7 stretches the life from 26 frames
  // to 61, and rate level 7 cuts the cooldown from 12 to 5.
  const struct {
    WeaponKind weapon;
    int range_up, fire_rate;
    int shots, power;
    double first_hspeed;
    int life, cooldown;
  } cases[] = {
      {dagger, 0, 0, 1, 1, 7, 26, 12},  {dagger, 7, 7, 1, 1, 7, 61, 5},
      {chakram, 1, 0, 1, 2, 8, 40, 20}, {triple_dagger, 1, 2, 3, 1, toward(20, 7).x, 36, 18},
      {axe, 2, 7, 1, 3, 8, 60, 23},     {twin_axes, 0, 0, 2, 3, 6, 40, 30},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.weapon));
    Scene scene;
    scene.enter(open_air);
    scene.state().current_weapon = expected.weapon;
    scene.state().upgrade[UpgradeRow::RangeUp].level = expected.range_up;
    scene.state().upgrade[UpgradeRow::FireRate].level = expected.fire_rate;

    EXPECT_EQ(fire_weapon(scene.game(), {1500, 200}, Hero::face_left), expected.cooldown);
    EXPECT_EQ(scene.count<Attack>(), expected.shots);
    // The throw starts 20 to the left of the given point and 18 below it.
    EXPECT_EQ(scene.first<Attack>()->position(), (Vec{1480, 218}));
    EXPECT_EQ(scene.first<Attack>()->attack_power, expected.power);
    EXPECT_DOUBLE_EQ(scene.first<Attack>()->hspeed, -expected.first_hspeed);
    EXPECT_EQ(scene.run_until([&] { return scene.count<Attack>() == 0; }), expected.life);
  }
}

TEST(Weapons, AreThrownOnlyAfterTheCooldown) {
  Scene scene(RoomId::blank);
  for (int presses = 0; presses < 6; ++presses) scene.press(KeyCode::a);
  EXPECT_EQ(scene.count<KelmKnife>(), 1);
  // The first knife must still be in flight here, or the count would stay at 1.
  scene.press(KeyCode::a);
  EXPECT_EQ(scene.count<KelmKnife>(), 2);
}

TEST(Weapons, GlanceOffWallsEachInItsOwnWay) {
  for (WeaponKind weapon : {WeaponKind::dagger, WeaponKind::chakram, WeaponKind::axe}) {
    Scene scene(RoomId::blank);
    scene.state().current_weapon = weapon;
    scene.hero().x = 920;
    scene.press(KeyCode::a);
    EXPECT_LT(scene.run_until([&] { return scene.count<Attack>() == 0; }), 10);
    // The bool counts as 1 or 0, so the axe must leave neither kind of bounce.
    EXPECT_EQ(scene.count<KnifeBounce>(), weapon == WeaponKind::dagger);
    EXPECT_EQ(scene.count<ChakramBounce>(), weapon == WeaponKind::chakram);
  }
}

}  // namespace
}  // namespace tolvane
