/*
 * Runs the guard monsters through their arrival, movement and death in a simulated room. Tests
 * that need a death set enemy_hp to 0 and run on, since the consequences (a chest shown, gems
 * dropped) are looked for only after further frames. The sides from_left and from_right double as
 * signs, negative and positive, so they can place the hero and be compared with a facing. Room
 * flags and the hero's place are set before the behaviour that depends on them is measured.
 */
#include <cmath>

#include "hero/containers/chests.h"
#include "hero/pickups/gems.h"
#include "hero/player/death.h"
#include "hero/secrets/secrets.h"
#include "monsters/arena.h"
#include "monsters/minibosses/minibosses.h"

namespace tolvane {
namespace {

void stand_hero_at(Arena& arena, double x) { arena.hero().move_to({x, Arena::floor - 32}); }

// Counts whole lines only, so a search for trophy 7 would not match a line for trophy 70.
int times_logged(const Scene& scene, std::string_view line) { return std::ranges::count(scene.system.log_lines, line); }

TEST(Guards, ShowTheSecretChestWhenTheyDieAndGiveTheirTrophies) {
  const struct {
    ObjectKind kind;
    int trophy;  // -1: none
  } cases[] = {{"Bloodghost"_kind, 7}, {"ShadowBat"_kind, -1}, {"ShadowWorm"_kind, 8}};
  for (const auto& expected : cases) {
    Arena arena("cell 12 4 SecretChest\n", 1, RoomId::blank, console_edition);
    Enemy& guard = arena.place(expected.kind);
    SCOPED_TRACE(guard.traits().name);
    const SecretChest& chest = *arena.first<SecretChest>();
    arena.run(100);
    EXPECT_FALSE(chest.show);

    guard.enemy_hp = 0;
    EXPECT_EQ(arena.run_until([&] { return chest.show; }), 31);
    for (int trophy : {7, 8}) {
      // The bool on the right becomes 1 or 0: the guard's own trophy must be logged exactly once
      // and the other not at all. With -1 neither number matches, so both counts must be 0.
      EXPECT_EQ(times_logged(arena, "Trophy unlocked: " + std::to_string(trophy)), trophy == expected.trophy);
    }
  }
  // A room without a chest gets none.
  Arena arena;
  arena.place<ShadowWorm>().enemy_hp = 0;
  arena.run();
  EXPECT_EQ(arena.count<SecretChest>(), 0);
}

TEST(Bloodghost, ComesWhenTheLastSecretGemBreaksFromTheSideAwayFromTheHero) {
  for (int hero_side : {from_left, from_right}) {
    SCOPED_TRACE(hero_side == from_left ? "hero left" : "hero right");
    Arena arena("cell 20 6 Secretgem\ncell 22 6 Secretgem\ncell 2 14 SpawnBloodghost\n");
    stand_hero_at(arena, 512 + hero_side * 200);
    arena.run(30);
    for (const Secretgem& gem : arena.game().all<Secretgem>()) {
      // Checked before each gem is broken, so a ghost that came after the first of the two would
      // fail on the second pass.
      EXPECT_EQ(arena.count<Bloodghost>(), 0);
      arena.spawn<KelmKnife>(gem.position() + Vec{16, 16});
      arena.run();
    }
    ASSERT_EQ(arena.count<Bloodghost>(), 1);
    const Bloodghost& ghost = *arena.first<Bloodghost>();
    EXPECT_EQ(ghost.y, 576 / 2);
    // The ghost must start wholly outside the room: with the hero at 512 + 200 = 712, its right
    // edge is below 0.
    EXPECT_EQ(ghost.box().right < 0, hero_side == from_right);
    EXPECT_EQ(ghost.box().left > 1024, hero_side == from_left);

    // It drifts after him through the walls, and reaches him.
    const Vec before = ghost.position();
    arena.run();
    EXPECT_EQ(ghost.facing, hero_side);
    EXPECT_NEAR(std::hypot(ghost.x - before.x, ghost.y - before.y), 0.8, tolerance);
    // At 0.8 a frame, 1000 frames cover 800 pixels, enough for the 712 or so between the room's
    // edge and the hero.
    arena.run_until([&] { return arena.count<PlayerDead2>() == 1; }, 1000);
  }
}

TEST(Bloodghost, KilledInsideAWallSendsItsGemsToTheHero) {
  for (bool in_wall : {false, true}) {
    Arena arena;
    Bloodghost& ghost = arena.spawn<Bloodghost>();
    ghost.move_to(in_wall ? Vec{16, 300} : Vec{512, 200});
    ghost.enemy_hp = 0;
    arena.run();
    // Must stop the test on failure, as the loop below would pass with no gems at all.
    ASSERT_EQ(arena.game().all<ParGem>().count(), 2);
    for (const ParGem& gem : arena.game().all<ParGem>()) EXPECT_EQ(gem.move, in_wall);
  }
}

TEST(ShadowBat, BeatsItsWingsTowardTheHeroWheneverTheAirHasSlowedIt) {
  Arena arena;
  const auto& bat = static_cast<const ShadowBat&>(arena.place("ShadowBat"_kind, 16));
  EXPECT_EQ(std::abs(bat.hspeed), 4);
  const int glide = arena.run_until([&] { return std::abs(bat.hspeed) < 1; }) +
                    arena.run_until([&] { return std::abs(bat.hspeed) > 3.9; });
  EXPECT_NEAR(glide, 185, 15);        // the air slows it by 0.02, shared with its drift
  EXPECT_NEAR(bat.hspeed, -4, 0.03);  // the hero watches from the left
  EXPECT_TRUE(arena.is_playing("bat_wings"_sound));

  // A pause stops it in mid-air, and it beats its wings at once when the pause ends.
  arena.run(30);
  arena.state().pause = true;
  arena.run(30);
  EXPECT_EQ(bat.velocity(), (Vec{}));
  arena.state().pause = false;
  arena.run();
  // The margin of 0.03 leaves room for one frame of slowing, from -4 to -3.98.
  EXPECT_NEAR(bat.hspeed, -4, 0.03);
}

TEST(ShadowBat, StaysInsideTheRoomEvenIfPutDownAtItsEdge) {
  Arena arena;
  arena.enter("view fixed\ngrid\n0-17|.*\n");
  const Box range = arena.roam(arena.place("ShadowBat"_kind, 16), 3000);
  EXPECT_GE(range.left, 0);
  EXPECT_LE(range.right, 1024 + 16);

  ShadowBat& stray = arena.spawn<ShadowBat>({10, 200});
  // Heading out at 4 a frame from x 10, it would be near -110 after 30 frames if nothing turned it
  // back.
  stray.hspeed = -4;
  arena.run(30);
  EXPECT_GT(stray.x, 32);
}

TEST(MinibossSpawner, BringsAShadowBatOutsideHardcore) {
  for (bool hardcore : {false, true}) {
    Arena arena;
    // Set before entering the room, because the spawner has already done its work and gone when
    // enter returns.
    arena.state().rogue = hardcore;
    arena.enter("view fixed\ngrid\n0-16|.*\n17|#*\n\ncell 16 5 MinibossSpawner\n");
    EXPECT_EQ(arena.count<ShadowBat>(), !hardcore);
    EXPECT_EQ(arena.count<MinibossSpawner>(), 0);
    arena.run(frames_per_second);
    EXPECT_EQ(arena.state().total_monsters, !hardcore);
  }
}

TEST(ShadowWorm, ClosesUpToAWallBeforeItTurnsAtCrawlAndChargeSpeed) {
  for (bool charging : {false, true}) {
    SCOPED_TRACE(charging ? "charging" : "crawling");
    Arena arena;
    const Enemy& worm = arena.place("ShadowWorm"_kind, 14);
    if (charging) stand_hero_at(arena, 640);
    EXPECT_EQ(arena.pace_of(worm), charging ? -6 : -3);
    const Box range = arena.roam(worm, 80);
    // Exact equality rules out turning a partial step short of the wall, which is easiest to do at
    // 6 pixels a frame.
    EXPECT_EQ(range.left, Arena::wall);
    EXPECT_GT(arena.pace_of(worm), 0);
  }
}

}  // namespace
}  // namespace tolvane
