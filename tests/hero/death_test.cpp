/*
 * Kills the hero with spikes or a monster and checks what the game state keeps, loses or resets. A
 * PlayerDead2 instance marks the death and a new Player instance the respawn, and the frames
 * between them are counted. State that a test sets before the death is read again afterwards,
 * which tells a mere respawn from a room started over or a run that has ended.
 */
#include "hero/player/death.h"

#include "frame/effects/item_taken.h"
#include "frame/fades/return_to_hub.h"
#include "frame/run/game_control.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Spikes three cells to the hero's right.
const std::string spiked = "grid\n0-14|#.*#\n15|#.@..^^.*#\n16-17|#*\n";

// The scene begins without a room, so a test has to enter one before it uses the hero.
struct DeathTest : testing::Test {
  Scene scene;

  // Stops on the frame of the death and lets go of the key, so that the next hero does not walk
  // straight back onto the spikes.
  void walk_onto_the_spikes() {
    scene.hold(KeyCode::right);
    scene.run_until([&] { return scene.count<PlayerDead2>() == 1; });
    scene.release(KeyCode::right);
  }
  // Call it after a death: with a hero still alive it returns 0 at once.
  int wait_for_respawn() {
    return scene.run_until([&] { return scene.count<Player>() == 1; });
  }
};

TEST_F(DeathTest, CostsALifeAndRespawnsHimSafeWhereHeStartedAndTheNextEndsTheRun) {
  scene.enter(spiked);
  const Vec start = scene.hero().position();
  scene.run(60);
  scene.state().got_key = true;
  walk_onto_the_spikes();
  EXPECT_EQ(wait_for_respawn(), 90 + 49);
  EXPECT_EQ(scene.hero().position(), start);
  EXPECT_EQ(scene.state().kelm_life, 0);
  EXPECT_EQ(scene.state().cur_life, scene.state().cur_max_life - 1);
  EXPECT_FALSE(scene.state().didnt_die);
  EXPECT_TRUE(scene.state().got_key);
  // A respawned hero cannot die for 180 frames. The second walk has to come after that, or the
  // spikes would do nothing.
  EXPECT_EQ(scene.run_until([&] { return scene.hero().can_die; }), 180);

  walk_onto_the_spikes();
  EXPECT_TRUE(scene.is_playing("bgm_gameover"_sound));
  scene.run(91);
  EXPECT_TRUE(scene.first<FadeInToStart>()->is_gameover);
  // With no life left the death resets the run: life is back at its maximum and the key is lost,
  // though the first death left him the key.
  EXPECT_EQ(scene.state().kelm_life, scene.state().max_life);
  EXPECT_FALSE(scene.state().got_key);
}

TEST_F(DeathTest, TheBarrierTakesOneTouch) {
  scene.enter(spiked);
  scene.state().barrier = true;
  scene.hold(KeyCode::right);
  scene.run_until([&] { return !scene.state().barrier; });
  scene.release(KeyCode::right);
  EXPECT_EQ(scene.count<BarrierActivate>(), 1);
  // He has stopped on the spikes, so he dies as soon as the protection of the broken barrier ends,
  // 180 frames later, without another step.
  EXPECT_EQ(scene.run_until([&] { return scene.count<Player>() == 0; }), 180);
}

TEST_F(DeathTest, EndsTheKnifeRainAndRestartsTheClock) {
  scene.enter(spiked);
  scene.state().minutes = 0;
  scene.state().seconds = 1;
  // 60 frames use up the last second, and 20 more bring the first knife.
  scene.run(60 + 20);
  ASSERT_EQ(scene.count("FallingKnife"_kind), 1);

  walk_onto_the_spikes();
  wait_for_respawn();
  EXPECT_EQ(scene.count("FallingKnife"_kind), 0);
  EXPECT_EQ(scene.state().seconds, 59);
  scene.run(100);
  // 100 frames hold one full second of 60 and part of another, so the clock falls from 59 to 58
  // and no further.
  EXPECT_EQ(scene.state().seconds, 58);
  EXPECT_EQ(scene.count("FallingKnife"_kind), 0);
  EXPECT_TRUE(scene.is_playing("bgm_world1"_sound));
}

TEST_F(DeathTest, StartsABossRoomOver) {
  scene.enter(spiked + "\ncell 9 15 Key\n", RoomId::slimeBoss);
  // With the room's own key removed, a key after the respawn proves that the room was built again
  // from its layout.
  scene.game().remove_every("Key"_kind);
  walk_onto_the_spikes();
  wait_for_respawn();
  EXPECT_EQ(scene.count("Key"_kind), 1);
  EXPECT_EQ(scene.state().kelm_life, 0);
}

TEST_F(DeathTest, InHardcoreAMonsterTakesAHeartAndThrowsHimBackUntilNoneIsLeft) {
  scene.enter("s SlimeBasic\ngrid\n0-14|#.*#\n15|#.@....s.*#\n16-17|#*\n");
  scene.state().rogue = true;
  scene.state().kelm_life = 2;
  scene.state().current_power = 3;
  scene.run(60);
  scene.hold(KeyCode::right);
  scene.run_until([&] { return scene.state().kelm_life == 1; });
  scene.release(KeyCode::right);

  Player& kelm = scene.hero();
  EXPECT_FALSE(kelm.can_die);
  EXPECT_EQ(kelm.hsp, -4);  // away from the slime, which stands to his right
  EXPECT_EQ(kelm.vsp, -4);
  // Losing a power level is left to chance, so both outcomes pass, but the effects must agree: two
  // ItemTaken with the loss, one without.
  const bool lost_power = scene.state().current_power == 2;
  EXPECT_TRUE(lost_power || scene.state().current_power == 3);
  EXPECT_EQ(scene.count<ItemTaken>(), lost_power ? 2 : 1);
  EXPECT_TRUE(scene.shows("-1 ") && scene.shows("lost_heart"_sprite));

  scene.run();
  EXPECT_NEAR(kelm.hsp, -3.9, tolerance);  // the throw slows by itself, with no key held
  // Slowing by 0.1 a frame, as in the first one, would take 39 more frames from -3.9, so he must
  // brake harder than that later on.
  EXPECT_LE(scene.run_until([&] { return kelm.hsp == 0; }), 10);
  EXPECT_EQ(scene.count<PlayerDead2>(), 0);

  scene.state().kelm_life = 0;
  // The hit left him unable to die for a while. Only when that is over can the next touch, with no
  // heart left, end the run.
  scene.run_until([&] { return kelm.can_die; });
  scene.hold(KeyCode::right);
  scene.run_until([&] { return scene.count<PlayerDead2>() == 1; });
  scene.release(KeyCode::right);
  scene.run(91);
  EXPECT_TRUE(scene.first<FadeInToStart>()->is_gameover);
}

}  // namespace
}  // namespace tolvane
