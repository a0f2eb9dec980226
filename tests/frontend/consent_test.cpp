/*
 * Boots the game with a chosen region and stored answer, then follows the consent question through
 * to the title. The region decides whether to ask, but a valid stored answer comes first. Taps go
 * to fixed points on the screen, and the result is read from the state, from consent.ini and from
 * the log. Files outlive a relaunch, which is how a kept answer is checked.
 */
#include <gmock/gmock.h>

#include "support/scene.h"

namespace tolvane {
namespace {

constexpr Vec refuse{300, 420};
constexpr Vec accept{700, 420};
constexpr Vec privacy_link{540, 280};

// Leaves the game where the question is fully shown, or on the title if there is none.
void start_in(Scene& scene, const std::string& region, int frames = 55) {
  scene.system.machine.region = region;
  scene.boot();
  scene.run_until([&] { return scene.room() != RoomId::logo; });
  scene.run(frames);
}

TEST(Consent, IsAskedForInEuropeAndWhereTheRegionIsUnknownUnlessAnAnswerIsStored) {
  const struct {
    // An empty region means unknown, and the question is then asked as it is in Europe.
    std::string region;
    // Goes under the [consent] heading, and empty means no file at all. A value of 7 is no answer,
    // so France is asked again, while a 0 counts as a refusal even in the US.
    std::string stored;
    Consent consent;
  } cases[] = {
      {"DE", "", Consent::unknown},        {"EL", "", Consent::unknown}, {"", "", Consent::unknown},
      {"FR", "value=7", Consent::unknown}, {"US", "", Consent::given},   {"DE", "value=1", Consent::given},
      {"US", "value=0", Consent::refused},
  };
  for (const auto& test : cases) {
    Scene scene;
    if (!test.stored.empty()) scene.files.contents["consent.ini"] = "[consent]\n" + test.stored;
    start_in(scene, test.region);
    EXPECT_EQ(scene.state().isGdprConsentGiven, test.consent) << test.region << test.stored;
    EXPECT_EQ(scene.room(), test.consent == Consent::unknown ? RoomId::consent : RoomId::menu);
  }
}

TEST(Consent, TheLastAnswerTappedIsKeptAndHandedToTheAdNetwork) {
  Scene scene;
  start_in(scene, "DE", 40);
  // At 40 frames the question is not yet fully shown, so this tap must not count. The missing file
  // below confirms it, and also that opening the privacy page stores no answer.
  scene.tap(accept);
  scene.run(20);
  scene.tap(privacy_link);
  EXPECT_EQ(scene.system.opened_pages.size(), 1u);
  EXPECT_FALSE(scene.files.exists("consent.ini"));

  scene.tap(accept);
  EXPECT_EQ(scene.files.contents["consent.ini"], "[consent]\nvalue=1\n");
  // The first answer is written at once, but the screen stays a little longer and a second tap can
  // still replace it.
  scene.tap(refuse);
  scene.run_until_room(RoomId::menu, 20);

  scene.relaunch();
  start_in(scene, "DE", 1);
  EXPECT_EQ(scene.room(), RoomId::menu);
  scene.enter(RoomId::start);
  // The refusal reaches the log in a new session, so it must have come from the file.
  EXPECT_THAT(scene.system.log_lines, testing::Contains("Ads: consent refused"));
}

}  // namespace
}  // namespace tolvane
