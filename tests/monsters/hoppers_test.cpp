/*
 * Steps a simulated room frame by frame and compares the positions, speeds and counts of hopping
 * monsters, flames and spores with fixed figures. Arena places a monster, run and run_until
 * advance time, and roam returns the box that covers all the monster's movement. Since y grows
 * downwards, a negative vspd is a rise, and a hop's height is the resting head minus the roamed
 * top. Call order matters, because running frames leaves the monster at another point of its hop.
 */
#include <cmath>

#include "frame/effects/dust.h"
#include "monsters/arena.h"
#include "monsters/hoppers/candle_girls.h"
#include "monsters/hoppers/flames.h"
#include "monsters/hoppers/jumper.h"
#include "monsters/hoppers/plain_hoppers.h"
#include "monsters/hoppers/spores.h"

namespace tolvane {
namespace {

// Returns with the hopper newly rising. The first wait skips a rise already under way, so a call
// made at takeoff measures the full span to the next takeoff. It has its own statement because C++
// does not fix the order in which the operands of + are evaluated.
int frames_to_next_hop(Arena& arena, const Hopper& hopper) {
  const int frames_rising = arena.run_until([&] { return hopper.vspd >= 0; });
  return frames_rising + arena.run_until([&] { return hopper.vspd < 0; });
}

TEST(Hoppers, HopMoreOftenOnceHitUnlessTheyAreStools) {
  const struct {
    ObjectKind kind;
    // A negative pace is leftward: after a hit from the left, -2 sends the hopper toward the blow,
    // faster than before.
    double speed, speed_once_hit;
    FrameRange wait, wait_once_hit;
  } cases[] = {
      {"SlimeJumper"_kind, 1.2, -2, {80, 140}, {60, 90}},   {"GhostSlime"_kind, 1.2, -2, {80, 140}, {60, 90}},
      {"TableGreen"_kind, 1, 1, {80, 140}, {80, 140}},      {"TableGray"_kind, 1, 1, {80, 140}, {80, 140}},
      {"CandleGirl"_kind, 1.2, -2, {160, 200}, {120, 160}}, {"CandleGirlAdv"_kind, 1.5, -2, {160, 200}, {120, 160}},
  };
  for (const auto& expected : cases) {
    for (bool hit : {false, true}) {
      Arena arena;
      const auto& hopper = static_cast<Hopper&>(arena.place(expected.kind));
      SCOPED_TRACE(std::string(hopper.traits().name) + (hit ? ", hit" : ""));
      if (hit) arena.hit(hopper, from_left);
      EXPECT_NEAR(arena.pace_of(hopper), hit ? expected.speed_once_hit : expected.speed, tolerance);
      // Accepts 118 to 220 frames, and leaves the hopper at a takeoff so that the loop below times
      // whole hops.
      EXPECT_NEAR(frames_to_next_hop(arena, hopper), 169, 51);

      const FrameRange wait = hit ? expected.wait_once_hit : expected.wait;
      for (int hops = 0; hops < 12; ++hops) {
        const int frames = frames_to_next_hop(arena, hopper);
        EXPECT_TRUE(frames >= wait.least && frames <= wait.most) << frames;
      }
    }
  }
}

// A floor that runs on past both sides of the room: nothing turns a hopper but the room's own edges, and those not
// alike.
TEST(Hoppers, TurnAWholeWidthFromTheRoomsLeftEdgeAndHalfAWidthFromItsRight) {
  for (const ObjectKind kind : {"TableGreen"_kind, "MushGreen"_kind}) {
    Arena arena;
    // Row 12 begins at 12 * 32 = 384, so the Solids at that height carry the floor two cells past
    // either side of the 1024-pixel room.
    arena.enter(
        "view fixed\nsize 32 18\ngrid\n0-11|.*\n12-17|#*\n\nat -64 384 Solid\nat -32 384 Solid\n"
        "at 1024 384 Solid\nat 1056 384 Solid\n");
    const auto& hopper = static_cast<Hopper&>(arena.place(kind, 2));
    SCOPED_TRACE(hopper.traits().name);
    const double width = hopper.sprite_size().x;
    double leftmost = hopper.x, rightmost = hopper.x;
    for (int frame = 0; frame < 2400; ++frame) {
      arena.run();
      leftmost = std::min(leftmost, hopper.x);
      rightmost = std::max(rightmost, hopper.x);
    }
    EXPECT_NEAR(leftmost, width, tolerance);
    EXPECT_NEAR(rightmost, arena.game().room_size().x - width / 2, tolerance);
  }
}

TEST(Hoppers, MakeOneHopOfAllThatFellDueInAPause) {
  Arena arena;
  const auto& slime = arena.place<SlimeJumper>();
  const double head = slime.box().top;
  arena.state().pause = true;
  // With at most 220 frames to the first hop and 140 between later ones, hops fall due by 220, 360
  // and 500. Three or more added together would lift the slime past the 60 pixels of a single hop.
  arena.run(600);
  arena.state().pause = false;
  EXPECT_EQ(head - arena.roam(slime, 16).top, 60);
  EXPECT_TRUE(arena.shows("slime_jump"_sprite));
}

TEST(CandleGirls, ThrowOnceAHopEvenWhenACeilingCutsItShort) {
  for (const auto& [kind, flames] : {std::pair{"CandleGirl"_kind, 2}, {"CandleGirlAdv"_kind, 4}}) {
    for (const std::string& ceiling : {std::string(), Arena::ceiling_in_row(9)}) {
      Arena arena(ceiling);
      const auto& girl = static_cast<Hopper&>(arena.place(kind, 12));
      // Serves both as a condition, true when nonzero, and as a number. The flames of one hop must
      // be gone before the next throw, or the second wait would end early.
      const auto flames_alight = [&] { return arena.count<Hazard>(); };
      for (int hops = 0; hops < 2; ++hops) {
        frames_to_next_hop(arena, girl);
        EXPECT_EQ(arena.run_until(flames_alight), ceiling.empty() ? 16 : 3);
        arena.run(20);
        EXPECT_EQ(flames_alight(), flames);
      }
    }
  }
}

TEST(CandleGirls, StrikeTheThrowingPoseOnceAndLetItRunOnUntilTheyFall) {
  Arena arena;
  const auto& girl = static_cast<Hopper&>(arena.place("CandleGirl"_kind, 12));
  frames_to_next_hop(arena, girl);
  arena.run_until([&] { return arena.count<Hazard>() > 0; });
  EXPECT_NEAR(girl.image_index, 2.1, tolerance);  // posed, and one step of the animation on
  // Each frame adds 0.1 to the index. Striking the pose again every frame would hold it at 2.1.
  arena.run(2);
  ASSERT_LE(girl.vspd, 3);
  EXPECT_NEAR(girl.image_index, 2.3, tolerance);
}

TEST(Flames, RiseThroughWallsAndBurstOnTheWayDown) {
  Arena arena(Arena::ceiling_in_row(9));
  const InstanceId flame = arena.spawn<CandleGirlFire>({500, 330}).id();
  Vec last_seen, highest{0, 330};
  arena.run_until([&] {
    const Instance* found = arena.game().find(flame);
    if (found) last_seen = found->position();
    highest.y = std::min(highest.y, last_seen.y);
    return !found;
  });
  // Row 9 spans y 288 to 320, so a flame that starts at 330 and gets above 288 has passed right
  // through the ceiling.
  EXPECT_LT(highest.y, 288);
  EXPECT_LT(last_seen.y, Arena::floor);
  EXPECT_GE(arena.count<Dust>(), 20);
}

TEST(Flames, ComeBackFromAboveTheRoomButNotFromBelow) {
  Arena arena;
  arena.enter("view fixed\ngrid\n0-17|.*\n");
  arena.spawn<CandleGirlFire>({500, 10});
  // The start at y 10 is close to the top edge, so outliving 100 frames means that crossing that
  // edge did not end the flame.
  EXPECT_GT(arena.run_until([&] { return arena.count<Hazard>() == 0; }, 200), 100);
}

TEST(Spores, BounceOffFloorsAndCeilings) {
  for (const auto& [kind, height] :
       {std::pair{"MushGreen"_kind, 52.5}, {"MushBlue"_kind, 52.5}, {"MushRed"_kind, 39}}) {
    Arena arena;
    const Enemy& spore = arena.place(kind);
    const double head = spore.box().top;
    EXPECT_EQ(head - arena.roam(spore, 100).top, height);
  }
  Arena arena(Arena::ceiling_in_row(9));
  const auto& spore = arena.place<MushGreen>();
  arena.run_until([&] { return spore.vspd > 0; });
  // Gravity alone would make the first downward speed a small one. Finding 4 or more at once shows
  // that the ceiling threw the spore back.
  EXPECT_GE(spore.vspd, 4);
}

TEST(Spores, TheBlueOnePopsUpWhenHitFalling) {
  Arena arena;
  const auto& spore = arena.place<MushBlue>();
  arena.run(8);
  arena.hit(spore, from_left);
  EXPECT_EQ(spore.vspd, -3);
  arena.run(10);
  arena.hit(spore, from_left);
  EXPECT_EQ(spore.vspd, -6);
}

TEST(Spores, TheRedOneLeapsAtTheHeroOnceInTwoSeconds) {
  Arena arena;
  const auto& spore = arena.place<MushRed>();
  arena.hit(spore, from_left);
  arena.hero().facing = Hero::face_left;
  arena.hit(spore, from_left);
  EXPECT_EQ(arena.pace_of(spore), -4);
  EXPECT_EQ(arena.run_until([&] { return std::abs(spore.hspd) == 1.5; }), 118);
}

TEST(Spores, LeaveNoDustPilingUpOutOfView) {
  Scene scene;
  // The monsters start at columns 80 and 85, about 2500 pixels from the hero in column 2.
  scene.enter("size 96 18\ngrid\n0-14|#.*#\n15|#.@.*#\n16-17|#*\n\ncell 80 15 MushGreen\ncell 85 15 Mummy\n");
  scene.run(600);
  EXPECT_EQ(scene.game().every<Dust>().count(), 0);
}

TEST(Jumper, JumpsOnTheSpotAndNeverAgainInMidAir) {
  Arena arena;
  // The pause stays on for the whole test: the jumper keeps still for 59 frames, then jumps
  // regardless of it.
  arena.state().pause = true;
  const auto& jumper = arena.place<Jumper>();
  const Box standing = jumper.box();
  EXPECT_EQ(arena.roam(jumper, 59), standing);
  EXPECT_EQ(jumper.facing, Enemy::face_left);

  const Box range = arena.roam(jumper, 6000);
  // A second jump begun in mid-air would carry it beyond the 125 pixels of one jump.
  EXPECT_NEAR(standing.top - range.top, 125, 1);
  EXPECT_NEAR(range.bottom, Arena::floor, tolerance);
  EXPECT_EQ(range.width(), standing.width());
}

TEST(Jumper, IsBorneOnlyByPlatforms) {
  Arena arena("cell 26 12 Solid\n");
  EXPECT_GT(arena.roam(arena.place<Jumper>(26), 50).bottom, Arena::floor + 64);
}

}  // namespace
}  // namespace tolvane
