/*
 * Checks how ground monsters move, rest, turn round and answer hits, by letting them live in an
 * Arena for many frames. The main measures are roam, whose box covers the places a monster has
 * been during a number of frames, and pace_of, a signed speed that is negative to the left. Since
 * walks and rests vary in length, tests wait for a state such as resting() or accept a range of
 * frames. Height is measured downwards, so a hop shows up as a smaller y or top.
 */
#include <cmath>

#include "frame/effects/item_taken.h"
#include "monsters/arena.h"
#include "monsters/walkers/crabs.h"
#include "monsters/walkers/mummy.h"
#include "monsters/walkers/scorpions.h"
#include "monsters/walkers/slimes.h"
#include "monsters/walkers/wraiths.h"

namespace tolvane {
namespace {

// Walks vary in length, so tests that need a resting monster wait for the state, not for a number
// of frames.
void wait_for_rest(Arena& arena, const Walker& walker) {
  arena.run_until([&] { return walker.resting(); });
}

TEST(Patrols, RunFromWallToLedgeAndHaltInThePause) {
  for (std::string_view kind :
       {"SlimeBasic", "SlimeBasic2", "SlimeAdv",   "Scorpion",      "ScorpionAdv", "ScorpionEvil", "Crab",
        "BigCrab",    "Jack",        "Mummy",      "TempleBug",     "CaveBug",     "SlimeJumper",  "GhostSlime",
        "TableGreen", "TableGray",   "CandleGirl", "CandleGirlAdv", "MushGreen",   "MushBlue",     "MushRed"}) {
    SCOPED_TRACE(kind);
    Arena arena("cell 20 11 EnemyBlocker\n");
    const Enemy& monster = arena.place(ObjectKind(kind));
    // Long enough to walk the floor from end to end, rests included, so the box shows both turning
    // points.
    const Box range = arena.roam(monster, 12000);
    EXPECT_NEAR(range.left, Arena::wall + 2, 2 + tolerance);
    EXPECT_NEAR(range.right, Arena::ledge, 36);
    EXPECT_NEAR(range.bottom, Arena::floor, tolerance);

    arena.state().pause = true;
    const Box paused_at = monster.box();
    // The box of 400 frames equals that of a single moment only if the monster did not move at
    // all.
    EXPECT_EQ(arena.roam(monster, 400), paused_at);
  }
}

TEST(Walkers, SetOffRightRestAndWalkOnEachAtItsPace) {
  const struct {
    ObjectKind kind;
    // The speed of the walk before the first rest, and that of the walk after it.
    double first_speed, later_speed;
  } cases[] = {
      {"SlimeBasic2"_kind, 1.2, 2}, {"SlimeAdv"_kind, 1.2, 2}, {"ScorpionAdv"_kind, 2, 2}, {"ScorpionEvil"_kind, 3, 3},
      {"Crab"_kind, 1.2, 2},        {"BigCrab"_kind, 2, 3},    {"Jack"_kind, 1, 1},
  };
  for (const auto& expected : cases) {
    Arena arena;
    auto& walker = static_cast<Walker&>(arena.place(expected.kind));
    SCOPED_TRACE(walker.traits().name);
    EXPECT_NEAR(arena.pace_of(walker), expected.first_speed, tolerance);
    // Accepts walks of 159 to 319 frames; the rest below may take 119 to 199.
    EXPECT_NEAR(arena.run_until([&] { return walker.resting(); }), 239, 80);
    EXPECT_EQ(arena.pace_of(walker), 0);

    const double rested_at = walker.x;
    EXPECT_NEAR(arena.run_until([&] { return !walker.resting(); }), 159, 40);
    // The wait ends in the first frame of walking, so the distance from the resting place is a
    // single step. It may set off either way, hence the abs.
    EXPECT_NEAR(std::abs(walker.x - rested_at), expected.later_speed, tolerance);
  }
}

TEST(Walkers, AnswerAHitEachInItsOwnWay) {
  // The dagger comes from the right, though the hero faces right.
  const struct {
    ObjectKind kind;
    bool resting;
    // Signed: a positive speed goes right, to the side the dagger came from, so the resting
    // SlimeAdv with -2 runs away from it.
    double speed, speed_50_frames_later;
    bool cries_out;
  } cases[] = {
      {"SlimeBasic"_kind, false, 1, 1, true},    {"SlimeBasic2"_kind, true, 4, 2, true},
      {"SlimeAdv"_kind, true, -2, -2, false},    {"Jack"_kind, true, 3, 1, true},
      {"ScorpionAdv"_kind, false, 2, 2, false},  {"ScorpionAdv"_kind, true, -2, -2, true},
      {"ScorpionEvil"_kind, false, 3, 3, false}, {"ScorpionEvil"_kind, true, 4, 3, true},
  };
  for (const auto& expected : cases) {
    Arena arena;
    auto& walker = static_cast<Walker&>(arena.place(expected.kind));
    SCOPED_TRACE(std::string(walker.traits().name) + (expected.resting ? " at rest" : " walking"));
    if (expected.resting) wait_for_rest(arena, walker);
    // The wait for a rest can leave it anywhere on the floor, even next to a wall that would turn
    // it, so it is moved to a fixed place before the hit.
    walker.x = 480;
    arena.hit(walker, from_right);
    EXPECT_EQ(walker.enemy_hp, walker.enemy_max_hp - 1);
    EXPECT_EQ(arena.is_playing(walker.traits().sounds.hit_snd), expected.cries_out);
    EXPECT_NEAR(arena.pace_of(walker), expected.speed, tolerance);
    arena.run(49);
    EXPECT_NEAR(arena.pace_of(walker), expected.speed_50_frames_later, tolerance);
  }
}

TEST(Walkers, ShiverWhereTheyFindNoFloor) {
  Arena arena;
  const auto& dropped = arena.spawn<SlimeBasic>({500, 200});
  const auto& overhanging = arena.place<Scorpion>(23);
  // A box at most 1 wider than the slime itself means that it turns back at each step instead of
  // walking off.
  EXPECT_LE(arena.roam(dropped, 200).width(), dropped.box().width() + 1);
  EXPECT_LE(arena.roam(overhanging, 200).width(), overhanging.box().width() + 2);
}

TEST(Walkers, TurnAWidthFromTheLeftSideAndHalfAWidthFromTheRight) {
  Arena arena;
  // The platforms carry the floor on past both sides of the room, so it is the room's edge that
  // turns the slime, not a ledge.
  arena.enter(
      "view fixed\ngrid\n0-11|.*\n12-17|#*\n\nat -64 384 Platform\nat -32 384 Platform\nat 1024 384 Platform\n");
  const auto& slime = arena.place<SlimeBasic>();
  // Taking half a width off each side turns the range of its box into the range of its centre.
  const Box range = arena.roam(slime, 2000).grown(-slime.box().width() / 2);
  EXPECT_EQ(range.left, slime.sprite_size().x);
  EXPECT_EQ(range.right, 1024 - slime.sprite_size().x / 2);
}

TEST(BloodGoo, HopsOnlyWhenWalkingAndOnlyAfterItsFirstRest) {
  Arena arena;
  const auto& slime = arena.place<SlimeAdv>();
  const double standing_y = slime.y;
  // Walks through to the first rest, then through that rest. A hop in either would end both waits
  // early with y above standing_y, and the check after them would fail.
  arena.run_until([&] { return slime.y < standing_y || slime.resting(); });
  arena.run_until([&] { return slime.y < standing_y || !slime.resting(); });
  EXPECT_EQ(slime.y, standing_y);
  const double head = slime.box().top;
  // After the rest it must hop within 119 frames, and its head must rise by exactly 60.
  EXPECT_EQ(head - arena.roam(slime, 119).top, 60);
}

TEST(Crabs, AreSafeInTheirShellsAndNeverBleed) {
  Arena arena;
  // Bleeding is switched on in the game, so its absence is down to the crab.
  arena.state().bleed = true;
  const auto& crab = arena.place<Crab>();
  arena.hit(crab, from_left);
  EXPECT_EQ(crab.enemy_hp, 3);
  EXPECT_TRUE(crab.got_hurt);
  EXPECT_FALSE(crab.bleeding());
  EXPECT_EQ(arena.count<ItemTaken>(), 0);

  // The first hit, on a walking crab, hurt it; the second finds it at rest in its shell, so the 3
  // points stay and the dagger's Attack is gone.
  wait_for_rest(arena, crab);
  arena.hit(crab, from_left);
  EXPECT_EQ(crab.enemy_hp, 3);
  EXPECT_FALSE(crab.got_hurt);
  EXPECT_TRUE(arena.shows("crab_shell"_sprite));
  EXPECT_TRUE(arena.is_playing("crab_shell"_sound));
  EXPECT_EQ(arena.count<Attack>(), 0);
}

TEST(BossBrood, FallsGentlyWaitsThenWalksAtTheHeroAndLeavesNothing) {
  Arena arena("", 1, RoomId::slimeBoss);
  auto& slime = arena.spawn<MobSlime>({500, -32});
  slime.rain_down();
  arena.run(30);
  EXPECT_EQ(slime.vspd, 4);
  EXPECT_TRUE(arena.shows("mob_slime_fall"_sprite));
  // After 30 + 209 = 239 frames it has landed and still stands at x 500; the pace measured next is
  // its first walk, to the left.
  arena.run(209);
  EXPECT_EQ(slime.position(), (Vec{500, Arena::floor - 16}));
  EXPECT_EQ(arena.pace_of(slime), -1);
  // It turns at the wall, and walks off the ledge.
  EXPECT_GT(arena.roam(slime, 900).bottom, Arena::floor);

  arena.hit(slime, from_left);
  // The slime is taken away in the frame after the hit.
  arena.run();
  EXPECT_EQ(arena.count<MobSlime>(), 0);
  EXPECT_EQ(arena.count("Gem1"_kind), 0);
  EXPECT_TRUE(arena.is_playing("slime_death"_sound));
}

TEST(Mummy, StandsToThrowABandageThatPassesWallsAndKills) {
  Arena arena("cell 20 11 Platform\n");
  const auto& mummy = arena.place<Mummy>();
  EXPECT_EQ(arena.run_until([&] { return arena.count<Bandage>() == 1; }), 120);
  EXPECT_TRUE(arena.shows("mummy_atk"_sprite));
  const Box thrown_from = mummy.box();
  EXPECT_EQ(arena.roam(mummy, 29), thrown_from);

  arena.hero().move_to({mummy.x + 190, Arena::floor - 32});
  // With the 29 frames of standing, the bandage has lasted 90 frames since the throw when it
  // disappears.
  EXPECT_EQ(arena.run_until([&] { return arena.count<Bandage>() == 0; }), 61);
  EXPECT_EQ(arena.count<Player>(), 0);
}

TEST(Wraiths, GlideThroughWallsAsFarAsTheFloorGoes) {
  Arena arena;
  const Box range = arena.roam(arena.place<Wraith>(), 2000);
  EXPECT_NEAR(range.left, 96 + 24, 1);
  EXPECT_NEAR(range.right, Arena::ledge - 24, 1);
  EXPECT_EQ(range.bottom, Arena::floor);
}

TEST(Wraiths, TheGrownOneDashesAtAHeroOnItsLevelUntilItNextLooks) {
  // Its top is at y 288, so a hero at 256 stands on it, above the wraith's level.
  Arena arena("cell 14 9 Platform\n");
  const auto& wraith = arena.place<EvilWraith>(12);
  arena.hero().move_to({464, 256});
  arena.run(180);
  EXPECT_EQ(arena.pace_of(wraith), 1);

  // Stops one frame before the wraith next looks, so the hero is down on its level just when it
  // does.
  arena.run_until([&] { return wraith.alarm[0].frames_left() == 1; });
  arena.hero().move_to({wraith.x - 250, Arena::floor - 32});
  EXPECT_EQ(arena.pace_of(wraith), -3);
  arena.hero().move_to({464, 256});
  // Back on the platform he is out of its reach, yet the dash goes on until the next look, 120 to
  // 180 frames later.
  EXPECT_NEAR(arena.run_until([&] { return std::abs(wraith.hspd) == 1; }), 150, 30);
}

}  // namespace
}  // namespace tolvane
