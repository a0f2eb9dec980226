#include "frame/fades/fades.h"

#include "frame/startup/startup.h"
#include "support/scene.h"

namespace tolvane {
namespace {

TEST(StartUp, GoesFromTheLogoToTheTitleAndThroughTheBeginRoomToTheHub) {
  Scene scene(desktop_edition);
  scene.boot();
  EXPECT_EQ(scene.run_until_room(RoomId::menu), 257);
  EXPECT_EQ(scene.run_until([&] { return scene.count<AudioLoader>() == 0; }), 180);

  scene.spawn<FadeIn>();
  EXPECT_EQ(scene.run_until_room(RoomId::begin), 50);
  scene.run(298);
  EXPECT_TRUE(scene.shows("saving"_sprite));
  EXPECT_EQ(scene.run_until_room(RoomId::start), 51);
  EXPECT_EQ(scene.count("GameControl"_kind) + scene.count("Camera"_kind) + scene.count("Hud"_kind), 3);
}

TEST(Fades, OnlyALevelDepartureOnThePhoneIsStoppedByTheOffer) {
  const struct {
    const Edition& edition;
    int departures;
    bool going_shop;
    int frames;
    bool offer;
    int departures_after;
  } cases[] = {{phone_edition, 1, false, 50, false, 2},
               {phone_edition, 2, true, 40, false, 2},
               {phone_edition, 2, false, 40, true, 2},
               {desktop_edition, 2, false, 50, false, 3}};
  for (const auto& expected : cases) {
    Scene scene(RoomId::start, expected.edition);
    scene.state().rewardvideo_count = expected.departures;
    FadeInStage& fade = scene.spawn<FadeInStage>();
    fade.room_index = RoomId::blank;
    fade.going_shop = expected.going_shop;

    EXPECT_EQ(scene.run_until([&] { return scene.count<FadeInStage>() == 0; }), expected.frames);
    EXPECT_EQ(scene.count("Gemboost"_kind), expected.offer);
    EXPECT_EQ(scene.room(), expected.offer ? RoomId::start : RoomId::blank);
    EXPECT_EQ(scene.state().rewardvideo_count, expected.departures_after);
    EXPECT_TRUE(scene.state().pause);
    scene.run(52);
    EXPECT_FALSE(scene.state().pause);
  }
}

TEST(Fades, TheGameOverCardStartsEverythingAgain) {
  Scene scene(RoomId::blank);
  scene.spawn<GameOverRestart>();
  scene.run();
  EXPECT_TRUE(scene.shows("Over"));
  EXPECT_EQ(scene.run_until_room(RoomId::logo), 239);
  EXPECT_EQ(scene.game().running().count(), 1);
}

}  // namespace
}  // namespace tolvane
