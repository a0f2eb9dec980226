/*
 * Puts ground monsters through daggers, walls, ledges and markers in an Arena, then checks their
 * pace, their facing and the space they covered. A test places a monster, lets frames pass and
 * reads it through a live reference. Measuring is part of the timeline: a hit and a pace_of each
 * play a frame, so counts such as 117 are worked out with those calls included, and adding or
 * dropping one shifts the checks after it.
 */
#include <cmath>

#include "monsters/arena.h"
#include "monsters/chargers/chargers.h"
#include "monsters/skeletons/skeletons.h"
#include "monsters/worms/worms.h"

namespace tolvane {
namespace {

TEST(Chargers, BackOffThenChargeTheSideOfTheFirstHit) {
  for (const auto& [kind, charge_frames] : {std::pair{"TempleBug"_kind, 120}, {"CaveBug"_kind, 100}}) {
    Arena arena;
    const Enemy& bug = arena.place(kind);
    arena.hit(bug, from_left);
    EXPECT_EQ(arena.pace_of(bug), 0.5);
    // A later hit from the other side must not redirect the charge. Two hits, one reading and 117
    // frames make 120 before the charge is measured.
    arena.hit(bug, from_right);
    arena.run(117);
    EXPECT_EQ(bug.facing, Enemy::face_left);
    EXPECT_EQ(arena.pace_of(bug), -4);
    EXPECT_TRUE(arena.is_playing("worm_speedup"_sound));

    // The wall holds it until the charge is over.
    arena.run(charge_frames - 1);
    EXPECT_EQ(bug.box().left, Arena::wall);
    // The reading of -4 was the first charge frame, so charge_frames - 1 more use it up: 1 + 99 =
    // 100 for the CaveBug.
    EXPECT_EQ(arena.pace_of(bug), 1);
  }
}

TEST(Chargers, NeverGoOverALedge) {
  for (int side : {from_left, from_right}) {
    Arena arena;
    const auto& bug = arena.place<TempleBug>(22);
    arena.hit(bug, side);
    // A hit from the right sends the charge at the ledge, which turns it, so both sides end in the
    // same leftward charge.
    EXPECT_LT(arena.roam(bug, 170).right, Arena::ledge + bug.box().width() / 2);
    EXPECT_EQ(arena.pace_of(bug), -4);
    EXPECT_EQ(bug.facing, Enemy::face_left);
  }
}

TEST(Chargers, FaceTheirChargeWhenTheRoomsSideTurnsThem) {
  Arena arena;
  arena.enter("view fixed\ngrid\n0-11|.*\n12-17|#*\n");
  const auto& bug = arena.place<TempleBug>(3);
  arena.hit(bug, from_left);
  arena.run(170);
  EXPECT_EQ(arena.pace_of(bug), 4);
  EXPECT_EQ(bug.facing, Enemy::face_right);
}

TEST(Chargers, AreDrawnOnWholePixelsAsTheyShuffleBack) {
  Arena arena;
  const auto& bug = arena.place<TempleBug>();
  arena.hit(bug, from_left);
  arena.run(3);
  // At half a pixel a frame x is whole on some frames, where the rounding below would prove
  // nothing.
  ASSERT_NE(bug.x, std::round(bug.x));
  EXPECT_EQ(arena.drawn_at(bug), (Vec{std::round(bug.x), std::round(bug.y)}));
}

TEST(Worms, HurryTheWayTheyAreGoingWhileTheHeroIsOnTheirLevel) {
  const struct {
    ObjectKind kind;
    double crawl, charge;
  } cases[] = {{"Worm"_kind, -1, -3}, {"Sandworm"_kind, 1, 4}, {"CemeteryWorm"_kind, -1, -4}};
  for (const auto& expected : cases) {
    Arena arena;
    arena.state().pause = true;
    const Enemy& worm = arena.place(expected.kind);
    EXPECT_EQ(arena.pace_of(worm), expected.crawl);
    // The hero goes behind the worm, 200 pixels to the right for a crawl of -1, so a charge
    // towards him would have the wrong sign.
    arena.hero().move_to({worm.x - 200 * expected.crawl, Arena::floor - 32});
    EXPECT_EQ(arena.pace_of(worm), expected.charge);
    arena.run(20);
    EXPECT_EQ(arena.pace_of(worm), expected.crawl);
  }
}

TEST(Worms, TurnAtMarkersButNotTwiceInASecond) {
  // The marker that it starts on is passed, and so is the second of the pair at the left.
  Arena arena("cell 19 11 EnemyBlocker\ncell 10 11 EnemyBlocker\ncell 10 11 EnemyBlocker\n");
  const Box range = arena.roam(arena.place<Worm>(19), 1500);
  // 352 is 11 * 32, the right edge of the markers' column 10.
  EXPECT_NEAR(range.left, 352, 1);
  EXPECT_LT(range.right, 660);
}

TEST(Worms, OnlyTheCemeterysTurnsAtWalls) {
  Arena arena;
  EXPECT_EQ(arena.roam(arena.place<CemeteryWorm>(10), 200).left, Arena::wall);
  EXPECT_LT(arena.roam(arena.place<Worm>(10), 200).left, Arena::wall - 64);
}

TEST(Skeletons, ClimbWallsOfUpToFourTiles) {
  std::string wall;
  for (int tiles = 1; tiles <= 5; ++tiles) {
    SCOPED_TRACE(tiles);
    // The string outlives the pass, so each pass adds one tile on top of the last wall.
    wall += "cell 18 " + std::to_string(12 - tiles) + " Platform\n";
    Arena arena(wall);
    const auto& skeleton = arena.place<Skeleton>();
    const Box range = arena.roam(skeleton, 150);
    // 608 is 19 * 32, the far side of the wall in column 18.
    EXPECT_EQ(skeleton.x > 608, tiles <= 4);
    EXPECT_EQ(range.bottom, Arena::floor);
    EXPECT_EQ(skeleton.box().bottom, Arena::floor);
  }
}

TEST(Skeletons, WalkOffLedgesUnlessMarkersPenThem) {
  Arena open;
  EXPECT_GT(open.roam(open.place<Skeleton>(), 400).bottom, Arena::floor);

  // Touching both markers of a post at once is one turn.
  Arena pen("cell 12 11 EnemyBlocker\ncell 20 11 EnemyBlocker\ncell 20 10 EnemyBlocker\n");
  const Box range = pen.roam(pen.place<Skeleton>(), 1000);
  // One pixel into each marker: column 12 ends at 416 and column 20 begins at 640.
  EXPECT_EQ(range.left, 415);
  EXPECT_EQ(range.right, 641);
}

TEST(Skelon, DashesAtTheFirstHitForTwoSeconds) {
  Arena arena;
  const auto& skelon = arena.place<SkeletonAdv>(22);
  arena.hit(skelon, from_left);
  EXPECT_FALSE(arena.is_playing("skeleton_adv_hit"_sound));
  arena.hit(skelon, from_right);
  arena.run(117);
  // Two hits, 117 frames and this reading make 120, the dash's last frame; the next reading is
  // back at a walk.
  EXPECT_EQ(arena.pace_of(skelon), -2);
  EXPECT_EQ(arena.pace_of(skelon), -1);
}

TEST(Skelon, HitInAJumpDoesNotDashEvenAfterLanding) {
  Arena arena("cell 18 11 Platform\n");
  const auto& skelon = arena.place<SkeletonAdv>();
  arena.run_until([&] { return skelon.vspd < 0; });
  arena.hit(skelon, from_left);
  arena.run(60);
  arena.hit(skelon, from_left);
  EXPECT_EQ(arena.pace_of(skelon), 1);
}

TEST(Skelon, LeavesPowerInTheFirstWorldToAHeroWithLivesToSpare) {
  const struct { int world, lives, pickups; } cases[] = {{1, 2, 1}, {1, 1, 0}, {2, 2, 0}};
  for (const auto& expected : cases) {
    Arena arena;
    arena.state().world = expected.world;
    arena.state().kelm_life = expected.lives;
    // Removal alone brings the drop, with no dagger needed.
    arena.place<SkeletonAdv>().remove();
    EXPECT_EQ(arena.count("PowerPickup"_kind), expected.pickups);
  }
}

}  // namespace
}  // namespace tolvane
