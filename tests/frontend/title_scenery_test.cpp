/*
 * Checks the moving scenery around the title menu, and two of the title's buttons, by running real
 * rooms frame by frame. Small rooms are written as text that places objects and markers, or single
 * objects are spawned into a blank room. The tests then run until an event or for a counted number
 * of frames and compare positions, speeds and counts with worked-out values. The clouds are also
 * judged from the draw list, because what matters there is where the copies are drawn.
 */
#include "frontend/title/title_scenery.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "frontend/title/title_menu.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr Vec link_icon{40, 528};

TEST(TitleRunners, RunInFromOffTheLeftAndLeapOnlyAtAJumpMarkerAndOnlyWhenLevel) {
  Scene scene;
  scene.enter("size 32 18\nat 0 300 TitleRunKelm\nat 0 300 TitleRunGoblin\nat 200 284 JumpMarker\n");
  TitleRunKelm& kelm = *scene.first<TitleRunKelm>();
  TitleRunGoblin& goblin = *scene.first<TitleRunGoblin>();
  // Both are placed at 0 and yet stand at -128, so the x in the room text doesn't decide where
  // they start.
  EXPECT_EQ(kelm.x, -128);
  EXPECT_EQ(goblin.x, -128);

  // Negative speed is upward. The goblin must reach the marker while the other runner is still on
  // the ground.
  scene.run_until([&] { return goblin.vspeed < 0; });
  EXPECT_DOUBLE_EQ(goblin.vspeed, -10);
  EXPECT_EQ(kelm.phase, TitleRunKelm::Phase::run);

  scene.run_until([&] { return kelm.phase == TitleRunKelm::Phase::jump; });
  EXPECT_DOUBLE_EQ(kelm.vspeed, -12);
  EXPECT_NEAR(kelm.x, 188, 6);  // as its front met the marker
  scene.run(25);                // well clear of the marker at the top of the leap: no second leap
  // A second leap would have set the speed back to -12; a positive one means that the fall has
  // begun.
  EXPECT_GT(kelm.vspeed, 0);

  scene.run_until([&] { return scene.count<TitleRunner>() == 0; }, 200);
}

TEST(TitleRunners, BurstIntoConfettiOnEveryFrameOverASparkleMarker) {
  Scene scene;
  scene.enter("size 32 18\nat 0 300 TitleRunGoblin\nat 100 300 SparkleMarker\n");
  scene.run_until([&] { return scene.count<StartDust>() > 0; });
  EXPECT_EQ(scene.count<StartDust>(), 8);
  // The second frame adds another 8 while the first 8 still live.
  scene.run();
  EXPECT_EQ(scene.count<StartDust>(), 16);
}

TEST(TitleName, StandsAtTheTopMiddleFadesInShrinkingAndThenGlints) {
  Scene scene(RoomId::blank);
  TitleName& name = scene.spawn<TitleName>({7, 400});
  // The place given at the spawn is ignored for half the room's width and 120.
  EXPECT_EQ(name.position(), (Vec{scene.game().room_size().x / 2, 120}));
  scene.run(59);
  EXPECT_EQ(name.alpha, 0);
  EXPECT_EQ(name.scale, 2);
  scene.run(20);
  EXPECT_DOUBLE_EQ(name.alpha, 1);
  EXPECT_GT(name.scale, 1);
  scene.run(30);
  EXPECT_DOUBLE_EQ(name.scale, 1);

  // Taken as a base, so that only the new glint counts; it falls due by frame 59 + 20 + 30 + 131 =
  // 240.
  const int sparkles = scene.count<Sparkle>();
  scene.run(131);
  EXPECT_EQ(scene.count<Sparkle>(), sparkles + 1);
}

TEST(TitleScenery, BringsTwoCloudStripsThatDriftLeftAtTheirOwnPaces) {
  Scene scene;
  scene.enter("at 0 0 TitleScenery\n");
  scene.run(100);
  // The strips move 0.1 and 0.2 a frame; the tolerance absorbs the rounding of a hundred such
  // steps.
  EXPECT_NEAR(scene.first<TitleCloudStrip>()->x, -10, 1e-9);
  EXPECT_NEAR(scene.first<TitleCloudStripLarge>()->x, -20, 1e-9);
  EXPECT_TRUE(scene.shows("main_tree"_sprite));
  EXPECT_TRUE(scene.shows("chimney_fog"_sprite));
}

// Each strip's copies that stand in the view, by their left edges.
std::vector<std::pair<std::string, double>> clouds_in_view(Scene& scene) {
  std::vector<std::pair<std::string, double>> seen;
  const DrawList drawn = scene.game().draw().room;
  for (const DrawCommand& command : drawn.commands) {
    const auto* copy = std::get_if<SpriteCommand>(&command);
    if (!copy || !copy->sprite->name.starts_with("title_clouds")) continue;
    const double width = copy->sprite->size.x * copy->style.scale.x;
    // A copy that only touches an edge of the view is left out.
    if (copy->at.x < drawn.size.x && copy->at.x + width > 0) seen.emplace_back(copy->sprite->name, copy->at.x);
  }
  // Sorting makes the result independent of the draw order.
  std::ranges::sort(seen);
  return seen;
}

TEST(TitleScenery, CloudStripsWrapSoTheSkyIsTheSameWheneverTheyHaveDriftedByAWholeCopy) {
  Scene scene;
  scene.enter("at 0 36 TitleScenery\n");
  const auto at_start = clouds_in_view(scene);
  ASSERT_FALSE(at_start.empty());
  EXPECT_LE(at_start.front().second, 0);
  // At 0.1 and 0.2 a frame this is 1280 and 2560 pixels, both whole multiples of 256.
  scene.run(12'800);  // five copies of the small strip, ten of the large one's spacing
  // The comparison is exact, so rounding over all these frames must not show in the drawn
  // positions.
  EXPECT_EQ(clouds_in_view(scene), at_start);
}

TEST(TwitterIcon, OpensTheMakersPageOnlyOnceTheTitleMenuHasShownIt) {
  Scene scene;
  scene.boot();
  scene.run_until_room(RoomId::menu);
  scene.run(60);
  // Being in the menu room isn't enough: the icon ignores taps until the menu object exists.
  scene.tap(link_icon);
  EXPECT_TRUE(scene.system.opened_pages.empty());

  scene.run_until([&] { return scene.count<TitleMenuMobile>() == 1; });
  EXPECT_TRUE(scene.shows("icon_social"_sprite));
  scene.tap(link_icon);
  EXPECT_EQ(scene.system.opened_pages.size(), 1u);
}

TEST(BtnPlay, LightsUnderThePointerAndPressedFadesIntoTheRun) {
  Scene scene(RoomId::blank);
  BtnPlay& button = scene.spawn<BtnPlay>({96, 400});
  // The false leaves the pointer resting there without a press, so the button lights but doesn't
  // start the run.
  scene.controls.touches[0] = {false, {120, 420}};
  scene.run();
  EXPECT_EQ(button.image_index, 1);
  scene.controls.touches[0] = {false, {500, 100}};
  scene.run();
  EXPECT_EQ(button.image_index, 0);
  scene.tap({120, 420});
  EXPECT_EQ(scene.count<BtnPlay>(), 0);
  EXPECT_EQ(scene.count<FadeIn>(), 1);
}

}  // namespace
}  // namespace tolvane
