/*
 * Steps shooting monsters and their shots through an Arena one frame at a time, and checks when
 * they fire, how a shot sets out and what ends it. Most timings come from frames_to_next, which
 * advances the arena while it waits, so a second wait starts in the frame where the first one
 * ended and gives the gap between two shots. Tables of cases run the same checks over several
 * kinds, with SCOPED_TRACE naming the case that failed. Tests build their own Arena, so no state
 * passes from one to the next.
 */
#include <cmath>

#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "hero/player/death.h"
#include "monsters/arena.h"
#include "monsters/bosses/reaper_boss.h"
#include "monsters/hoppers/flames.h"
#include "monsters/shooters/mech_flyers.h"
#include "monsters/shooters/miniboss_slime.h"
#include "monsters/shooters/shots.h"
#include "monsters/shooters/still_shooters.h"
#include "monsters/shooters/turrets.h"

namespace tolvane {
namespace {

// The frames until a new one of that kind is made; -1, failing the test, if there is none by the limit.
int frames_to_next(Arena& arena, ObjectKind kind, int limit = 3000) {
  // Counting starts at 1, so a result of 1 means the very next frame made it, and the frame of the
  // making is included.
  for (int frames = 1; frames <= limit; ++frames) {
    // Taken afresh each frame, so that shots which burst during the wait lower the mark to beat
    // instead of hiding the next one.
    const int before = arena.count(kind);
    arena.run();
    if (arena.count(kind) > before) return frames;
  }
  // ADD_FAILURE marks the test as failed but lets it run on, so callers must be able to carry on
  // with -1.
  ADD_FAILURE() << "none came in " << limit << " frames";
  return -1;
}

// How many of that kind are made in so many frames.
int made_in(Arena& arena, ObjectKind kind, int frames) {
  int made = 0;
  for (; frames > 0; --frames) {
    const int before = arena.count(kind);
    arena.run();
    // Only rises are added up, and a fall counts as 0: counts of 1, 2, 0, 1 over three frames give
    // 1 + 0 + 1 = 2.
    made += std::max(arena.count(kind) - before, 0);
  }
  return made;
}

void stand_hero_at(Arena& arena, double x) { arena.hero().move_to({x, Arena::floor - 32}); }

TEST(Turrets, FaceTheHeroAndShootHimDownOnTheirOwnClock) {
  const struct {
    ObjectKind kind, shot;
    // Of first only the upper end is checked; of then both ends are, and both are allowed values.
    FrameRange first, then;
    // Given for a hero on the right. The checks multiply x by the side, so {4, -4} means an hspeed
    // of -4 when he stands on the left, while the upward -4 stays as it is.
    Vec speed;
    double gravity;
  } cases[] = {
      {"MechTurret"_kind, "MechShot"_kind, {0, 240}, {200, 200}, {6, 0}, 0},
      {"MechTurret2"_kind, "MechShot2"_kind, {0, 120}, {120, 180}, {5, 0}, 0},
      {"CaveMech"_kind, "CaveMechShot"_kind, {0, 240}, {200, 200}, {4, -4}, 0.2},
      {"CaveMech2"_kind, "MechShot2"_kind, {0, 240}, {100, 140}, {4, -4}, 0.2},
  };
  for (const auto& expected : cases) {
    for (int side : {from_left, from_right}) {
      Arena arena;
      const Enemy& turret = arena.place(expected.kind);
      SCOPED_TRACE(std::string(turret.traits().name) + (side == from_left ? ", hero left" : ", hero right"));
      stand_hero_at(arena, turret.x + side * 160);
      const int first = frames_to_next(arena, expected.shot);
      // One frame more than the range is allowed: a turret with a first range of 0 to 240 may take
      // 241.
      EXPECT_LE(first, expected.first.most + 1);
      EXPECT_EQ(turret.facing, side);

      const Instance& shot = *arena.game().first(expected.shot);
      EXPECT_EQ(shot.hspeed, side * expected.speed.x);
      // A lobbed shot may already have felt one frame of gravity when it is first seen, so -4 +
      // 0.2 = -3.8 must pass as well.
      EXPECT_NEAR(shot.vspeed, expected.speed.y, 0.2 + tolerance);
      EXPECT_EQ(shot.gravity, expected.gravity);
      // It leaves 4 in front of the turret and has flown one frame: with speed 6 to the right it
      // is seen near turret.x + 10.
      EXPECT_NEAR(shot.x, turret.x + side * 4 + shot.hspeed, 1);

      // Level or lobbed, it reaches him on the floor beside the turret, and flies on through him.
      const InstanceId shot_id = shot.id();
      // The frames it takes to reach him are kept, because they are part of the wait for the next
      // shot.
      int frames = arena.run_until([&] { return arena.count<PlayerDead2>() == 1; }, 60);
      EXPECT_NE(arena.game().find(shot_id), nullptr);

      // The first round adds to the frames already spent: if the hero fell after 20, a clock of
      // 200 leaves 180 to wait. Later rounds start from 0, as they begin right at a shot.
      for (int shots = 0; shots < 3; ++shots, frames = 0) {
        frames += frames_to_next(arena, expected.shot);
        EXPECT_TRUE(frames >= expected.then.least && frames <= expected.then.most) << frames;
      }
    }
  }
}

TEST(Turrets, KeepTheirAimButFireOnWhilePausedOrWithoutTheHero) {
  Arena arena;
  const auto& turret = arena.place<MechTurret>();
  stand_hero_at(arena, turret.x + 160);
  // One frame without the pause lets the turret turn right. The hero changes sides only after the
  // pause is on, so a turret that still followed him would be caught facing left.
  arena.run();
  arena.state().pause = true;
  stand_hero_at(arena, turret.x - 160);
  frames_to_next(arena, kind_of<MechShot>, 241);
  EXPECT_EQ(turret.facing, Enemy::face_right);
  EXPECT_GT(arena.first<MechShot>()->hspeed, 0);

  arena.state().pause = false;
  arena.hero().remove();
  // The wait starts at the frame of the previous shot, so it measures one whole interval, which
  // neither the end of the pause nor the loss of the hero may stretch.
  EXPECT_EQ(frames_to_next(arena, kind_of<MechShot>), 200);
  EXPECT_EQ(turret.facing, Enemy::face_right);
}

TEST(Shooters, FireOnThroughAPause) {
  const struct {
    ObjectKind kind, shot;
    // The latest frame for the first shot, handed to frames_to_next as its limit.
    int first_shot_by;
  } cases[] = {{"MechTurret"_kind, "MechShot"_kind, 241},
               {"Mechfly"_kind, "MechShot"_kind, 201},
               {"EvilBall"_kind, "EvilBallFire"_kind, 241},
               {"CrystalBird"_kind, "BirdShot"_kind, 241},
               {"Cauldron"_kind, "MechShot2"_kind, 21}};
  for (const auto& expected : cases) {
    Arena arena;
    // Set before the shooter is placed, so that it never has a frame without the pause in which to
    // start its clock.
    arena.state().pause = true;
    const Enemy& shooter = arena.place(expected.kind);
    SCOPED_TRACE(shooter.traits().name);
    EXPECT_GT(frames_to_next(arena, expected.shot, expected.first_shot_by), 0);
  }
}

TEST(Shots, FlyThroughTheHeroAndBurstOnFloors) {
  const struct {
    std::string_view kind;
    bool bursts;
  } cases[] = {
      {"MechShot", true}, {"MechShot2", true}, {"CaveMechShot", true}, {"EvilBallFire", true}, {"BirdShot", false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.kind);
    Arena arena;
    stand_hero_at(arena, 400);
    arena.run(30);
    // With 100 to fall at 4 a frame, a shot without gravity is at the floor in about 25 frames,
    // having met the hero on the way; hence the limits of 30.
    const InstanceId shot = launch(arena.game(), ObjectKind(expected.kind), {400, Arena::floor - 100}, {0, 4}).id();
    const auto flying = [&] { return arena.game().find(shot) != nullptr; };
    EXPECT_LT(arena.run_until([&] { return arena.count<PlayerDead2>() == 1; }, 30), 30);
    // Must stop the test: with the shot already gone, the next run_until would end at once and
    // look like a quick burst on the floor.
    ASSERT_TRUE(flying());

    // The floor bursts it in a cloud of its smoke; the egg falls through, and bursts when it hatches.
    arena.game().remove_every(kind_of<Dust>);
    // The limit leaves room for the egg, which hatches 120 frames after it is laid.
    const int frames = arena.run_until([&] { return !flying(); }, 130);
    EXPECT_EQ(frames < 30, expected.bursts) << frames;
    EXPECT_GE(arena.game().every<Dust>().count(), 12);
  }
}

TEST(Shots, GlowUnlessTheyAreEggsAndVanishOutsideTheRoomWhereOnlyEggsBurst) {
  for (std::string_view kind : {"MechShot", "MechShot2", "CaveMechShot", "EvilBallFire", "BirdShot"}) {
    SCOPED_TRACE(kind);
    Arena arena;
    arena.run(60);
    // Dust already in the room is subtracted at the end, so that only what came after the launch
    // counts as a burst.
    const int dust = arena.game().every<Dust>().count();
    // Starts above the room's top edge and climbs: ten frames at 6 would take it from -10 to -70.
    const InstanceId shot = launch(arena.game(), ObjectKind(kind), {500, -10}, {0, -6}).id();
    EXPECT_EQ(static_cast<const Entity*>(arena.game().find(shot))->light().has_value(), kind != "BirdShot");
    arena.run(10);
    EXPECT_EQ(arena.game().find(shot), nullptr);
    EXPECT_EQ(arena.game().every<Dust>().count() - dust >= 12, kind == "BirdShot");
  }
}

TEST(Shots, CutSmallHolesInTheDarkAndTheReapersFireOnlyInItsOwnWorld) {
  const struct {
    std::string_view kind;
    int world;
    // Empty where no light is expected, as for ReaperFire in world 1.
    std::optional<Vec> light_from;  // its position
  } cases[] = {
      {"MechShot", 1, Vec{0, 0}},          {"MechShot2", 2, Vec{0, 0}},
      {"CaveMechShot", 3, Vec{0, 0}},      {"EvilBallFire", 4, Vec{-4, 0}},
      {"ReaperFire", 4, Vec{0, 8}},        {"ReaperFire", 1, std::nullopt},
      {"CandleGirlFire", 1, std::nullopt}, {"CandleGirlAdvFire", 4, std::nullopt},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.kind << " in world " << expected.world);
    Arena arena;
    arena.state().world = expected.world;
    // Fractions that a double holds exactly, so the light's position can be compared with
    // EXPECT_EQ and any rounding to whole pixels would show.
    const Vec at{500.5, 300.25};
    const auto& shot = static_cast<const Entity&>(*arena.game().spawn(ObjectKind(expected.kind), at));
    const std::optional<Light> light = shot.light();
    // Once this holds, a light that is present means light_from is present too, so it can be
    // dereferenced below.
    ASSERT_EQ(light.has_value(), expected.light_from.has_value());
    if (!light) continue;
    EXPECT_EQ(light->at, at + *expected.light_from);
    EXPECT_EQ(light->scale, 0.25);
    EXPECT_EQ(light->opacity, 0.5);
    EXPECT_EQ(light->flicker, 0);
  }
}

TEST(Shots, FlyOnFarOutsideTheView) {
  Arena arena;
  // The room is 96 cells of 32 wide, 3072 in all, so x 2500 lies well inside it though far from
  // the view.
  arena.enter("size 96 18\ngrid\n0-14|#.*#\n15|#.@.*#\n16-17|#*\n");
  const Instance& shot = launch<MechShot>(arena.game(), {2500, 300}, {-6, 0});
  arena.run(10);
  EXPECT_EQ(shot.x, 2500 - 60);
}

TEST(MechFlyers, TurnAtTheFirstMarkerAndGlideThroughWallsAndTheNext) {
  const struct {
    ObjectKind kind;
    double top_speed;
    int frames_to_turn;
  } cases[] = {{"Mechfly"_kind, 2, 80}, {"Mechfly2"_kind, 3, 60}, {"EvilBall"_kind, 2, 80}};
  for (const auto& expected : cases) {
    // Cell 20 spans x 640 to 672, cell 21 goes on to 704, and cell 10 spans 320 to 352. The solid
    // cell 14 stands between the markers, where the flyer must pass through it.
    Arena arena("cell 20 6 EnemyBlocker\ncell 21 6 EnemyBlocker\ncell 10 6 EnemyBlocker\ncell 14 6 Solid\n");
    // Flyers move on through a pause, so every check below holds with it on.
    arena.state().pause = true;
    const auto& flyer = static_cast<const MechFlyer&>(*arena.game().spawn(expected.kind, {560, 208}));
    SCOPED_TRACE(flyer.traits().name);
    EXPECT_EQ(arena.pace_of(flyer), expected.top_speed);
    arena.run_until([&] { return flyer.change_facing; });
    EXPECT_EQ(flyer.facing, Enemy::face_left);
    // Turning is a gradual change of speed: from 2 to -2 in 80 frames is 0.05 a frame on average,
    // from 3 to -3 in 60 is 0.1.
    EXPECT_NEAR(arena.run_until([&] { return at_most(flyer.hspd, -expected.top_speed); }), expected.frames_to_turn, 1);

    const Box range = arena.roam(flyer, 400);
    // While it slows down, its right side enters the second marker, past 672, but stays short of
    // 704. Were it turned again there, it would drift on to the right. The left end mirrors this
    // around cell 10.
    EXPECT_GT(range.right, 640 + 32);
    EXPECT_LT(range.right, 640 + 64);
    EXPECT_LT(range.left, 352 - 32);
    EXPECT_GT(range.left, 352 - 64);
  }
}

TEST(MechFlyers, DropTheirShotsStraightDown) {
  for (ObjectKind kind : {"Mechfly"_kind, "Mechfly2"_kind}) {
    Arena arena;
    const Enemy& flyer = *static_cast<Enemy*>(arena.game().spawn(kind, {560, 208}));
    SCOPED_TRACE(flyer.traits().name);
    const ObjectKind shot = kind == "Mechfly"_kind ? "MechShot"_kind : "MechShot2"_kind;
    frames_to_next(arena, shot, 201);
    const Instance& dropped = *arena.game().first(shot);
    EXPECT_EQ(dropped.velocity(), (Vec{0, 5}));
    EXPECT_EQ(dropped.gravity, 0);
    // The flyer too may have moved since the drop, by at most its top speed of 2 or 3, hence the
    // margin.
    EXPECT_NEAR(dropped.x, flyer.x + 2 * flyer.facing, 3 + tolerance);  // it has flown on a frame
  }
}

TEST(EvilBall, SpitsItsFireballAsItsSwellingEndsAndOnceForTwoCalls) {
  Arena arena;
  auto& ball = static_cast<EvilBall&>(*arena.game().spawn("EvilBall"_kind, {560, 100}));
  arena.run_until([&] { return ball.state == EvilBall::State::shot; }, 201);
  // Its four frames of swelling take 40 frames, counting the one in which it started.
  EXPECT_EQ(frames_to_next(arena, kind_of<EvilBallFire>), 39);
  EXPECT_EQ(ball.state, EvilBall::State::idle);
  EXPECT_EQ(arena.first<EvilBallFire>()->velocity(), (Vec{0, 6}));

  ball.alarm_1();
  arena.run(20);
  ball.alarm_1();
  // The second call, 20 frames into the swelling, starts it over: the fireball comes 40 frames
  // after that call, not 20. It is 40 and not 39 because the call was made between frames.
  EXPECT_EQ(frames_to_next(arena, kind_of<EvilBallFire>), 40);
  EXPECT_EQ(made_in(arena, kind_of<EvilBallFire>, 60), 0);
}

TEST(CrystalBird, LaysAnEggEveryFourSecondsThatHatchesInTwo) {
  // Deep enough for the egg to fall through the floor for two seconds.
  Arena arena;
  // The floor is a single row with 27 open rows beneath it, so the egg stays inside the room until
  // it hatches.
  arena.enter("view fixed\nsize 32 40\ngrid\n0-11|.*\n12|#*\n13-39|.*\n");
  const double laid_at = arena.place<CrystalBird>().y;
  EXPECT_EQ(frames_to_next(arena, kind_of<BirdShot>), 240);
  const InstanceId laid = arena.first<BirdShot>()->id();
  double highest = laid_at;
  const int frames = arena.run_until([&] {
    const Instance* egg = arena.game().find(laid);
    // y grows downwards, so the highest point is the smallest y; the egg first rises 60 above
    // where it was laid.
    if (egg) highest = std::min(highest, egg->y);
    return !egg;
  });
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(laid_at - highest, 60);
  // The egg's 120 frames are already gone from the bird's interval of 240, which leaves 120.
  EXPECT_EQ(frames_to_next(arena, kind_of<BirdShot>), 120);
}

TEST(Cauldron, SpitsBlobsThatRiseThroughCeilingsAndBurstOnTheWayDown) {
  Arena arena(Arena::ceiling_in_row(10));
  arena.place<Cauldron>();
  EXPECT_EQ(frames_to_next(arena, kind_of<MechShot2>), 20);
  EXPECT_EQ(arena.count<MechShot2>(), 2);
  double highest = Arena::floor;
  const int flight = arena.run_until([&] {
    for (const MechShot2& blob : arena.game().all<MechShot2>()) highest = std::min(highest, blob.y);
    return arena.count<MechShot2>() == 0;
  });
  // Row 10 starts at y 320, so a smaller y means a blob came out above the ceiling.
  EXPECT_LT(highest, 10 * 32);
  // Flight and remaining wait together make the interval between two spits, however long the blobs
  // stayed in the air.
  EXPECT_EQ(flight + frames_to_next(arena, kind_of<MechShot2>), 150);

  // Another's blob bursts on the ceiling at once.
  Arena low_ceiling(Arena::ceiling_in_row(10));
  // Row 10 ends at y 352, only 8 above the start, which is two frames away at 5 a frame.
  launch<MechShot2>(low_ceiling.game(), {500, 360}, {2, -5}, 0.2);
  EXPECT_LT(low_ceiling.run_until([&] { return low_ceiling.count<MechShot2>() == 0; }), 6);
}

TEST(MinibossSlime, StandsToLobFourBlobsAndWalksOnFasterAfterEachStop) {
  Arena arena;
  const auto& slime = arena.place<MinibossSlime>(12);
  EXPECT_NEAR(arena.pace_of(slime), 1.4, tolerance);
  const int walked = arena.run_until([&] { return slime.resting(); });
  EXPECT_TRUE(walked >= 159 && walked <= 320) << walked;

  std::vector<int> blobs;
  int stood = 0;
  // The bound of 60 ends the loop should the slime never walk on; the check for 47 then fails.
  while (slime.resting() && stood < 60) {
    const int before = arena.count<MechShot2>();
    arena.run();
    ++stood;
    if (arena.count<MechShot2>() > before) blobs.push_back(stood);
  }
  // Blobs come 8 frames apart, and the slime stands for 18 more frames after the last one at 29.
  EXPECT_EQ(blobs, (std::vector<int>{5, 13, 21, 29}));
  EXPECT_EQ(stood, 47);
  EXPECT_NEAR(std::abs(arena.pace_of(slime)), 2, tolerance);
}

TEST(MinibossSlime, StandsStillWhilePausedButStillLobs) {
  Arena arena;
  arena.state().pause = true;
  const auto& slime = arena.place<MinibossSlime>(12);
  // Kept from before the wait, so the final comparison covers the whole time, the lobbing
  // included.
  const Box standing = slime.box();
  EXPECT_LT(frames_to_next(arena, kind_of<MechShot2>, 400), 400);
  arena.run(100);
  EXPECT_EQ(slime.box(), standing);
}

}  // namespace
}  // namespace tolvane
