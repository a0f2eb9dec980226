/*
 * Sets up small rooms from short text maps, runs a number of frames, and checks the scenery
 * through what is drawn or counted. Each test gets a fresh blank-room Scene from the fixture.
 * World, touches and positions are written straight into the scene, and a run normally follows so
 * that the objects can react. Light is measured from the draw list and not from the lamps
 * themselves, so those tests cover the way from object to picture.
 */
#include <algorithm>

#include "frame/effects/dust.h"
#include "frame/effects/tap_particle_burst.h"
#include "frame/scenery/lamps.h"
#include "frame/scenery/light_map.h"
#include "frame/scenery/ornaments.h"
#include "frame/scenery/sky.h"
#include "frame/scenery/water.h"
#include "runtime/content/sprite.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

struct SceneryTest : testing::Test {
  Scene scene{RoomId::blank};

  // How much of the light is lost at a point of the view.
  double darkness_at(Vec point) {
    // Takes the first shade grid in the room's draw list. With no grid drawn the loss is 0, the
    // same as full light.
    const Screen screen = scene.game().draw();
    for (const DrawCommand& command : screen.room.commands) {
      if (const auto* shade = std::get_if<ShadeCommand>(&command)) {
        // The grid is stored row by row, so a point 2 cells across and 3 down is entry 3 * columns
        // + 2. The casts drop the fraction, and at() throws for an index past the end of the grid.
        // Opacities run to 255, hence the division into a share from 0 to 1.
        const Vec cell = (point - shade->at) / shade->cell_size;
        return shade->opacities.at(static_cast<int>(cell.y) * shade->columns + static_cast<int>(cell.x)) / 255.0;
      }
    }
    return 0;
  }
};

TEST_F(SceneryTest, DarknessFadesInToItsWorldsDepth) {
  for (const auto& [world, darkness] : {std::pair{1, 0.3}, {2, 0.2}, {3, 0.1}, {4, 0.1}}) {
    scene.enter("at 0 0 LightMap");
    scene.state().world = world;
    scene.run();
    // One frame in, the depth is still multiplied by itself: world 1 gives 0.3 * 0.3 = 0.09, and
    // 90 frames later the full 0.3. The tolerance of 0.005 is a little more than one opacity step,
    // 1 / 255.
    EXPECT_NEAR(darkness_at({100, 100}), darkness * darkness, 0.005);
    scene.run(90);
    EXPECT_NEAR(darkness_at({100, 100}), darkness, 0.005);
  }
}

TEST_F(SceneryTest, TheHeroCarriesALightThatLeavesAShortTrail) {
  scene.spawn<LightMap>();
  scene.run(60);
  const Vec stood = scene.hero().position();
  EXPECT_NEAR(darkness_at(stood), 0.07, 0.01);

  scene.hero().x += 400;
  scene.run(2);
  // Two frames after the hero has left, the spot is part of the way from 0.07 back to the full
  // 0.3. A light that jumped along with him would leave 0.3 here at once.
  EXPECT_NEAR(darkness_at(stood), 0.19, 0.01);
  scene.run(12);
  EXPECT_NEAR(darkness_at(stood), 0.3, 0.01);
  EXPECT_NEAR(darkness_at(scene.hero().position()), 0.07, 0.01);
}

TEST_F(SceneryTest, CemeteryLampsLightOnlyTheirOwnWorld) {
  for (int world : {3, 4}) {
    scene.enter("at 0 0 LightMap\nat 200 200 CemeteryLight");
    scene.state().world = world;
    scene.run(90);
    // The point 600 to the right serves as the unlit reference. Worlds 3 and 4 share the depth
    // 0.1, so a difference between the two points comes from the lamp.
    EXPECT_EQ(darkness_at({200, 200}) < darkness_at({800, 200}), world == 4);
  }
}

TEST_F(SceneryTest, ATorchThrowsEmbersAndLosesItsBracketBeyondTheKeep) {
  scene.spawn<Torch>({200, 200});
  // Since y grows downwards, a Dust above 200 has risen from the torch's own height.
  scene.run_until([&] { return scene.count<Dust>() > 0 && scene.first<Dust>()->y < 200; });
  EXPECT_TRUE(scene.shows("torch"_sprite) && scene.shows("light_red"_sprite));
  scene.state().world = 2;
  // No frame is run after the change of world, so the pictures have to follow the world at the
  // moment they are asked for.
  EXPECT_FALSE(scene.shows("torch"_sprite) || scene.shows("light_red"_sprite));
  EXPECT_TRUE(scene.shows("torchFire"_sprite));
}

TEST_F(SceneryTest, AStableTorchStaysAwakeOutOfView) {
  scene.enter("at 3000 0 Torch\nat 3000 0 TorchStable");
  scene.run();
  // The plain Torch stands at the same place as a control: it drops out of the count there, while
  // the stable one does not.
  EXPECT_EQ(scene.count<Torch>(), 0);
  EXPECT_EQ(scene.count<TorchStable>(), 1);
}

TEST_F(SceneryTest, StableTorchesGlowTogetherAndBurnLowInTheHubAndTheBeginRoom) {
  const auto red_glows = [&] {
    std::vector<double> alphas;
    for (const DrawCommand& command : scene.game().draw().room.commands) {
      const auto* picture = std::get_if<SpriteCommand>(&command);
      if (picture && picture->sprite->name == "light_red") alphas.push_back(picture->style.alpha);
    }
    return alphas;
  };
  for (const auto& [room, each] : {std::pair{RoomId::start, 0.06}, {RoomId::begin, 0.06}}) {
    scene.enter(room);
    scene.run();
    EXPECT_EQ(scene.count<TorchStable>(), 2);
    // A glow is drawn with the shares of all the torches added up, so two at 0.06 give 0.12 on
    // each. In the blank room below the share is 0.3, and three torches give 0.9.
    for (double alpha : red_glows()) EXPECT_NEAR(alpha, 2 * each, tolerance);
  }
  scene.enter("at 100 100 TorchStable\nat 300 100 TorchStable\nat 500 100 TorchStable");
  scene.run();
  const std::vector<double> glows = red_glows();
  EXPECT_EQ(glows.size(), 3u);
  for (double alpha : glows) EXPECT_NEAR(alpha, 3 * 0.3, tolerance);
}

TEST_F(SceneryTest, WaterSpreadsToAWallOrTheEdgeAndIsNeverDoubled) {
  // Water spreads to the right alone: in ".~..#" it fills columns 1 to 3 and leaves column 0 dry.
  // A single "~" fills the 10 columns up to the edge, and three adjoining sources still make 3
  // cells.
  for (const auto& [row, cells] : {std::pair{"~", 10}, {".~..#", 3}, {"#~~~#", 3}}) {
    scene.enter(std::string("size 10 1\ngrid\n") + row);
    EXPECT_EQ(scene.count<Water>(), cells) << row;
  }
}

TEST_F(SceneryTest, WaterSplashesOnceForAJumpAndNotForStanding) {
  scene.enter("grid\n0-14|.\n15|...#~#\n16-17|#*\n\nat 144 480 Player");
  scene.run(10);
  EXPECT_EQ(scene.count<WaterSplash>(), 0);
  scene.press(KeyCode::s);
  scene.run(3);
  EXPECT_EQ(scene.count<WaterSplash>(), 20);
  scene.run(60);
  EXPECT_EQ(scene.count<WaterSplash>(), 0);
}

TEST_F(SceneryTest, APictureTurnsOnceAsADaggerFliesThrough) {
  scene.run();
  Picture& picture = scene.spawn<Picture>(scene.hero().position() + Vec{80, 0});
  // Starting on the last frame makes a single turn wrap round to 0, which is easy to tell from no
  // turn and from two.
  picture.image_index = picture.frame_count() - 1;
  scene.press(KeyCode::a);
  scene.run_until([&] { return picture.image_index == 0; }, 60);
  // The dagger is still in flight when the picture turns, so the 40 frames that follow would show
  // a second turn.
  EXPECT_EQ(scene.count("Attack"_kind), 1);
  scene.run(40);
  EXPECT_EQ(picture.image_index, 0);
}

TEST_F(SceneryTest, CloudsKeepApartAndComeRoundAgain) {
  Cloud& cloud = scene.spawn<Cloud>({-120, 50});
  // The newcomer would lie 10 away from the first cloud, so it is moved to 1024 while it is being
  // spawned, before any frame has run.
  EXPECT_EQ(scene.spawn<Cloud>({-110, 50}).x, 1024);
  scene.run_until([&] { return cloud.x > 1024; }, 100);
  EXPECT_GE(cloud.y, cloud.sprite_size().y);
  EXPECT_LE(cloud.y, 288 - cloud.sprite_size().x);
}

TEST_F(SceneryTest, TheMoonAndItsCloudsFollowTheView) {
  scene.enter("size 96 18\nview scrolls\nat 10 0 Halfmoon\nat 10 0 Hclouds\nat 1712 100 Player");
  scene.run(120);
  const double left = scene.game().view().left;
  // The view must have scrolled far enough for the two rates to differ: at 600 the moon has moved
  // 150 and its clouds 100.
  ASSERT_GT(left, 600);
  EXPECT_NEAR(scene.first<Halfmoon>()->x, 10 + left / 4, 1);
  EXPECT_NEAR(scene.first<Hclouds>()->x, 10 + left / 6, 1);
}

TEST_F(SceneryTest, RainFallsBehindTheKeepsWallAndNowhereElse) {
  scene.enter("theme keep");
  const Screen screen = scene.game().draw();
  const auto place_of = [&](std::string_view name) {
    return std::ranges::find_if(screen.room.commands, [&](const DrawCommand& command) {
      const auto* drawn = std::get_if<SpriteCommand>(&command);
      // Rain may appear as a sprite or as plain lines, and either counts as "drop". Commands are
      // in drawing order, so an earlier place lies further back.
      return drawn ? drawn->sprite->name == name : name == "drop" && std::holds_alternative<LineCommand>(command);
    });
  };
  EXPECT_TRUE(place_of("keep_sky") < place_of("drop") && place_of("drop") < place_of("keep_wall"));

  scene.enter("theme keep", RoomId::boss2);
  // The same theme in this boss room has no rain.
  EXPECT_EQ(scene.count<Rain>(), 0);
}

TEST_F(SceneryTest, ATapBurstsIntoBits) {
  const TapParticleBurst& burst = scene.spawn<TapParticleBurst>();
  scene.controls.touches[0] = {true, {500, 200}};
  scene.run();
  EXPECT_EQ(burst.p_system.count(), 108);
  scene.run(121);
  // The touch is still held down here, so holding it does not set off another burst.
  EXPECT_EQ(burst.p_system.count(), 0);
}

}  // namespace
}  // namespace tolvane
