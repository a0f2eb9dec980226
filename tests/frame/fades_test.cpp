/*
 * Plays room changes frame by frame and checks how long each takes, where it ends and that the
 * picture stays smooth across it. A change is set off by a boot, by taps and keys, or by spawning
 * the fading instance directly with its target room. The frame counts are exact, so a fade that
 * gets longer or shorter by one frame fails here. For the smoothness test the drawn screens are
 * really painted and reduced to one brightness each, which needs the game's assets.
 */
#include "frame/fades/fades.h"

#include <functional>
#include <numeric>
#include <utility>

#include "frame/fades/return_to_hub.h"
#include "frame/run/camera.h"
#include "frame/startup/startup.h"
#include "hero/player/death.h"
#include "platform/assets.h"
#include "platform/paint/painter.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Of the whole screen as a player sees it: 0 for black, 1 for white.
double brightness(const Screen& screen) {
  // Static, so that the painter is opened once and then serves every screen of every way.
  static Painter painter = std::move(*Painter::open(*find_assets(), game_content().sprite_index));
  const Image image = *painter.paint(screen);
  const auto light = [](double sum, Pixel pixel) {
    const Colour colour = colour_of(pixel);
    return sum + colour.red() + colour.green() + colour.blue();
  };
  // Three channels of up to 255 each: a white pixel adds 765 and is divided by 765, giving 1, so a
  // screen half white and half black gives 0.5.
  return std::accumulate(image.pixels.begin(), image.pixels.end(), 0.0, light) / (image.pixels.size() * 3 * 255);
}

TEST(StartUp, GoesFromTheLogoToTheTitleAndThroughTheBeginRoomToTheHub) {
  Scene scene(desktop_edition);
  scene.boot();
  EXPECT_EQ(scene.run_until_room(RoomId::menu), 257);
  // Counted from the arrival in the title, not from the boot: the loader is gone 257 + 180 = 437
  // frames after the start.
  EXPECT_EQ(scene.run_until([&] { return scene.count<AudioLoader>() == 0; }), 180);

  scene.spawn<FadeIn>();
  EXPECT_EQ(scene.run_until_room(RoomId::begin), 50);
  // The begin room lasts 298 + 51 = 349 frames, and the saving sign must still be up at the 298th.
  scene.run(298);
  EXPECT_TRUE(scene.shows("saving"_sprite));
  EXPECT_EQ(scene.run_until_room(RoomId::start), 51);
  EXPECT_EQ(scene.count("GameControl"_kind) + scene.count("Camera"_kind) + scene.count("Hud"_kind), 3);
}

TEST(Fades, OnlyALevelDepartureOnThePhoneIsStoppedByTheOffer) {
  // The offer needs the phone, a count that has reached 2 and a target other than the shop. It
  // keeps the player in the room and leaves the count at 2. The way to the shop leaves the count
  // alone too, while an ordinary departure adds one: 1 becomes 2 on the phone, 2 becomes 3 on the
  // desktop.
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
    // Differs from the hub, so the room alone tells whether the departure took place.
    fade.room_index = RoomId::blank;
    fade.going_shop = expected.going_shop;

    EXPECT_EQ(scene.run_until([&] { return scene.count<FadeInStage>() == 0; }), expected.frames);
    EXPECT_EQ(scene.count("Gemboost"_kind), expected.offer);
    EXPECT_EQ(scene.room(), expected.offer ? RoomId::start : RoomId::blank);
    EXPECT_EQ(scene.state().rewardvideo_count, expected.departures_after);
    // The pause outlasts the fade itself and is lifted within the next 52 frames, whether the room
    // has changed or the offer has kept it.
    EXPECT_TRUE(scene.state().pause);
    scene.run(52);
    EXPECT_FALSE(scene.state().pause);
  }
}

// Every way from one room to another goes behind a veil, black or silver: the picture never leaps as the room changes,
// neither to the old room bare in its last frame nor to the new one before its veil is up.
TEST(Fades, NoWayOfChangingRoomShowsEitherRoomBare) {
  const struct {
    const char* way;
    RoomId from;
    std::function<void(Scene&)> start;
  } ways[] = {
      {"hub to a level", RoomId::start,
       [](Scene& scene) {
         // The same tap leads to the intro while this is not set, which is the next way in the
         // table.
         scene.state().intro_seen = true;
         scene.tap({263, 101});
       }},
      {"hub to the intro", RoomId::start,
       [](Scene& scene) {
         scene.tap({263, 101});
       }},
      {"intro to the first level", RoomId::intro,
       [](Scene& scene) { scene.spawn<FadeInStage>().room_index = level_room(1, 1, 1); }},
      {"level to the hub through the tally", level_room(1, 1, 1),
       [](Scene& scene) { scene.spawn<FadeInStage>().room_index = RoomId::start; }},
      {"quit to the hub", level_room(1, 1, 1),
       [](Scene& scene) {
         scene.press(KeyCode::escape);
         scene.tap({144, 392});
       }},
      {"game over to the hub", level_room(1, 1, 1),
       [](Scene& scene) {
         scene.state().kelm_life = 0;
         scene.hero().become<PlayerDead2>();
       }},
      {"the ending's silver flash", RoomId::boss4,
       [](Scene& scene) {
         scene.state().world = 4;
         scene.spawn<ScreenShake>().set_shake_duration(30);
       }},
      {"the upgrade room after the ending to the hub", RoomId::gameover,
       [](Scene& scene) {
         scene.game().remove_every("GameControl"_kind);  // as the ending does
         scene.tap({385, 428});
       }},
  };
  constexpr int around = 4;  // frames on either side of the change
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Scene scene(way.from);
    scene.run(120);
    way.start(scene);

    std::vector<Screen> screens;
    for (int frames = 0; frames < 2000 && scene.room() == way.from; ++frames) {
      scene.run();
      screens.push_back(scene.game().draw());
      // Keeps the last five screens. The loop ends with the frame that changes the room, so four
      // of them show the old room and the fifth, at index 4, is the first of the new one.
      if (screens.size() > around + 1) screens.erase(screens.begin());
    }
    // Tells a change of room from a loop that merely ran out of its 2000 frames.
    ASSERT_NE(scene.room(), way.from);
    for (int frames = 0; frames < around; ++frames) {
      scene.run();
      screens.push_back(scene.game().draw());
    }

    std::vector<double> seen;
    for (const Screen& screen : screens) seen.push_back(brightness(screen));
    for (std::size_t frame = 1; frame < seen.size(); ++frame) {
      // A veil may move by a twentieth of the full range per frame. A room of brightness 0.3 next
      // to a black frame would differ by 0.3 and fail.
      EXPECT_NEAR(seen[frame], seen[frame - 1], 0.05)
          << "frame " << frame << " of " << testing::PrintToString(seen) << ", the room changing at " << around;
    }
  }
}

TEST(Fades, TheGameOverCardStartsEverythingAgain) {
  Scene scene(RoomId::blank);
  scene.spawn<GameOverRestart>();
  scene.run();
  EXPECT_TRUE(scene.shows("Over"));
  // With the frame run above, the card stands for 240 frames.
  EXPECT_EQ(scene.run_until_room(RoomId::logo), 239);
  EXPECT_EQ(scene.game().running().count(), 1);
}

}  // namespace
}  // namespace tolvane
