/*
 * Checks the watch that looks at the game and its saved files and tells when progress has gone
 * backward. The first test plants one fault at a time and expects the exact sentence for it. The
 * second takes one watch through changes that only look like losses and expects silence. The order
 * counts in both: a frame runs, then the watch looks.
 */
#include "monkey/progress_watch.h"

#include <gmock/gmock.h>

#include <functional>

#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/saves/progress_file.h"
#include "frame/saves/upgrade_file.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using testing::HasSubstr;
using testing::Optional;

// Each fault is planted in a game that has run a while, with the watch looking after every frame as the monkey's does.
TEST(ProgressWatch, SeesEachKindOfProgressGoBackward) {
  // Each row makes a gain and later takes it back. Both steps are needed, because the gain first
  // puts the higher value before the watch, and the loss is told by comparison with it.
  const struct {
    const char* fault;
    const Edition& edition;
    std::function<void(Scene&)> gain;
    std::function<void(Scene&)> lose;
    const char* told;
  } faults[] = {
      {"a beaten boss locked again", phone_edition,
       [](Scene& scene) { scene.state().bosslevel[1].boss_state = BossState::beaten; },
       [](Scene& scene) { scene.state().bosslevel[1].boss_state = BossState::open; },
       "in the game, the boss of world 2 is no longer beaten"},
      {"a level's best coins lowered", desktop_edition, [](Scene& scene) { scene.state().mylevel[5].level_coins = 3; },
       [](Scene& scene) { scene.state().mylevel[5].level_coins = 1; },
       "in the game, the best coins of level row 5 fell from 3 to 1"},
      {"an upgrade's level lowered", console_edition,
       [](Scene& scene) { scene.state().upgrade[UpgradeRow::RangeUp].level = 4; },
       [](Scene& scene) { scene.state().upgrade[UpgradeRow::RangeUp].level = 3; },
       "in the game, upgrade row 3 fell from 4 to 3"},
      {"a Hardcore run's upgrade lowered", desktop_edition,
       [](Scene& scene) {
         scene.state().rogue = true;
         // The old control goes before the new one is spawned, and the level is set after that, or
         // the fresh table would wipe it.
         scene.game().remove_every(kind_of<GameControl>);
         scene.spawn<GameControl>();                             // whose table starts fresh
         scene.state().upgrade[UpgradeRow::FireRate].level = 2;  // as an upgrade item gives
       },
       [](Scene& scene) { scene.state().upgrade[UpgradeRow::FireRate].level = 1; },
       "in the game, upgrade row 4 fell from 2 to 1"},
      // Saved lower, while the game holds what it had.
      {"the progress file's coins lowered", phone_edition,
       [](Scene& scene) {
         scene.state().mylevel[7].level_coins = 2;
         mobile_savegame(scene.game());
       },
       [](Scene& scene) {
         // Lowered, saved and put back with no frame between, so at the next look only the file is
         // lower and the message names Game.ini.
         scene.state().mylevel[7].level_coins = 0;
         mobile_savegame(scene.game());
         scene.state().mylevel[7].level_coins = 2;
       },
       "in Game.ini, the best coins of level row 7 fell from 2 to 0"},
      {"the upgrade file's level lowered", desktop_edition,
       [](Scene& scene) {
         scene.state().upgrade[UpgradeRow::ExtraGem].level = 3;
         save_db(scene.game());
       },
       [](Scene& scene) {
         // The same order as for the coins: the game has its level 3 again before the watch looks,
         // and only the saved file holds 1.
         scene.state().upgrade[UpgradeRow::ExtraGem].level = 1;
         save_db(scene.game());
         scene.state().upgrade[UpgradeRow::ExtraGem].level = 3;
       },
       "in kelm_db.sav, upgrade row 1 fell from 3 to 1"},
      {"the ending walked out of", phone_edition,
       [](Scene& scene) {
         // The ending begins in boss4 with the shake. The loss then goes straight to start and
         // never enters RoomId::end, the room that an ending seen through comes to.
         scene.enter(RoomId::boss4);
         scene.spawn<ScreenShake>().set_shake_duration(300);  // as the treasure does
       },
       [](Scene& scene) { scene.game().enter(RoomId::start); },
       "the ending begun in boss4 came to start without the results"},
  };
  for (const auto& planted : faults) {
    SCOPED_TRACE(planted.fault);
    // A new scene and a new watch for each fault, so that nothing carries over from the row
    // before.
    Scene scene(RoomId::start, planted.edition);
    ProgressWatch watch;
    const auto run = [&](int frames) {
      std::optional<std::string> seen;
      // Stops at the first report, so that a later look cannot replace it with nothing.
      for (; frames > 0 && !seen; --frames) {
        scene.run();
        seen = watch.look(scene.game(), scene.files);
      }
      return seen;
    };
    EXPECT_EQ(run(30), std::nullopt);
    planted.gain(scene);
    EXPECT_EQ(run(30), std::nullopt) << "a gain is no fault";
    planted.lose(scene);
    // The loss must be told within two frames, word for word.
    EXPECT_THAT(run(2), Optional(std::string(planted.told)));
  }
}

// The ways that keep progress: a new Hardcore run's fresh table, a program started again, and an ending seen through.
TEST(ProgressWatch, TakesWhatThePlayerWouldNotCallALoss) {
  Scene scene(RoomId::start, desktop_edition);
  ProgressWatch watch;
  const auto run_until = [&](const std::function<bool()>& done) {
    scene.run_until([&] {
      // Looking inside the condition covers the state before the first frame and after each frame
      // of this wait. A report fails the test but does not end the wait.
      EXPECT_EQ(watch.look(scene.game(), scene.files), std::nullopt);
      return done();
    });
  };
  scene.state().upgrade[UpgradeRow::ExtraTime].level = 2;
  save_db(scene.game());
  scene.run(10);

  scene.state().rogue = true;
  scene.game().remove_every(kind_of<GameControl>);
  scene.spawn<GameControl>();
  // Makes sure that the fresh table is in use: the level saved as 2 now reads 0, and the watch has
  // to accept that.
  ASSERT_EQ(scene.state().level_of(UpgradeRow::ExtraTime), 0);
  run_until([&] { return scene.game().frame() % 20 == 0; });

  scene.enter(RoomId::boss4);
  scene.spawn<ScreenShake>().set_shake_duration(30);
  run_until([&] { return scene.room() == RoomId::end; });
  // Each press runs two frames that the watch does not look at; the next wait takes up from there.
  scene.press(KeyCode::s);
  scene.press(KeyCode::s);
  run_until([&] { return scene.room() != RoomId::end; });

  scene.relaunch();
  // Told before the next look, because the new game starts without the values that the old one
  // held.
  watch.relaunched();
  scene.boot();
  run_until([&] { return scene.room() == RoomId::menu; });
  // The level still reads 0 at the menu, so the silence of the watch was tested against a lower
  // value and not a restored one.
  EXPECT_EQ(scene.state().level_of(UpgradeRow::ExtraTime), 0) << "still loading";
}

}  // namespace
}  // namespace tolvane
