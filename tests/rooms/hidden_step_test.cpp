// A hidden step as a player finds it, in the caves' sunken garden: a few daggers thrown from the floor beside it break
// it, and the glasses on the shelf above show themselves.

#include "hero/pickups/equipment.h"
#include "hero/secrets/secrets.h"
#include "support/scene.h"

namespace tolvane {
namespace {

TEST(SunkenGarden, DaggersFromTheFloorBesideTheStepShowTheGlasses) {
  Scene scene(level_room(3, 4, 2));
  scene.game().remove_every("Enemy"_kind);
  Player& kelm = scene.hero();
  const HiddenPlatform4& step = *scene.first<HiddenPlatform4>();
  kelm.move_to({step.box().right + 64, step.box().bottom - 32});
  kelm.facing = -1;
  scene.run(10);
  ASSERT_FALSE(scene.first<EqGlasses>()->visible);
  for (int dagger = 0; dagger < 4; ++dagger) {
    scene.press(KeyCode::a);
    scene.run(20);
  }
  EXPECT_EQ(scene.count<HiddenPlatform4>(), 0);
  EXPECT_TRUE(scene.first<EqGlasses>()->visible);
}

}  // namespace
}  // namespace tolvane
