/*
 * Flies airborne monsters about a closed one-screen room and checks their paths, their pauses,
 * their deaths and how sleepers turn into other monsters. Sky builds the room and holds the
 * measuring helpers; a test spawns a flyer, sets its fields before the first frame and then
 * samples it frame by frame. The helpers hit, pace_of and span_of advance the game themselves, so
 * the order of calls is part of each test. Heights grow downwards, so the least y is the highest
 * point. A reference to a flyer is good only while that flyer exists, and a kill or a waking ends
 * it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/effects/dust.h"
#include "hero/pickups/gems.h"
#include "hero/player/death.h"
#include "monsters/arena.h"
#include "monsters/flyers/bats.h"
#include "monsters/flyers/eyes.h"
#include "monsters/flyers/floaters.h"
#include "monsters/flyers/jellyfish.h"
#include "monsters/flyers/sleepers.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

// One screen of open air between two walls, over ground whose top is at y 544, with the hero in the bottom left
// corner unless he is left out. Lines such as "cell 20 5 EnemyBlocker" add to it.
class Sky : public Scene {
 public:
  // Cells are 32 pixels wide and high, so this is the top of row 17, and the right wall at 992 is
  // the left edge of column 31.
  static constexpr double ground = 544;
  static constexpr double right_wall = 992;

  explicit Sky(const std::string& additions = "", bool with_hero = true, const Edition& edition = phone_edition)
      : Scene(edition) {
    // The hero's cell in row 16 becomes plain air when he is left out, so the room is otherwise
    // the same. The additions follow the blank line that ends the grid.
    enter(std::string("view fixed\ngrid\n0|#*\n1-15|#.*#\n16|#.") + (with_hero ? "@" : ".") + ".*#\n17|#*\n\n" +
          additions);
    state().minutes = 10;
  }

  // The kind spawned is T's own, which is what makes the cast valid. The start is set by hand to
  // the same point as the position. A caller whose flyer may die should keep its id, not this
  // reference.
  template <class T>
  T& let_fly(Vec at) {
    Instance& flyer = *game().spawn(kind_of<T>, at);
    flyer.start = at;
    return static_cast<T&>(flyer);
  }

  // A dagger touches it from that side, in the frame that this runs.
  void hit(const Instance& target, int side) {
    // The dagger appears 12 pixels to the given side, level with the middle of the box and not
    // with y, which need not be the middle. The frame played here is the one in which it touches,
    // so a caller sees the result at once.
    spawn<KelmKnife>({target.x + 12 * side, target.box().centre().y});
    run();
  }

  // The lowest and highest of a measure over so many frames.
  template <class Measure>
  std::pair<double, double> span_of(Measure measure, int frames) {
    // The reading before the first frame counts too, so the span covers one reading more than the
    // frames played.
    double least = measure(), most = measure();
    for (; frames > 0; --frames) {
      run();
      least = std::min(least, measure());
      most = std::max(most, measure());
    }
    return {least, most};
  }

  // How far it goes to the right in the next frame.
  double pace_of(const Instance& mover) {
    // Signed, so a negative pace is to the left. The frame played stays played: two calls in a row
    // measure two different frames.
    const double before = mover.x;
    run();
    return mover.x - before;
  }

  // Sounds started in the last frame; of any name when that is empty.
  int plays_of(std::string_view sound = "") {
    // Looks at the commands of one frame, so a sound that began earlier and is still heard is not
    // counted. To count over a stretch, call it once after each frame.
    return static_cast<int>(std::ranges::count_if(game().audio().commands(), [&](const AudioCommand& command) {
      return command.action == AudioCommand::Action::play && command.sound &&
             (sound.empty() || command.sound->name == sound);
    }));
  }
};

std::string column_of(int column, int top, int bottom, std::string_view kind) {
  std::string cells;
  // Both ends are included: rows 4 to 12 give nine cells.
  for (int row = top; row <= bottom; ++row) {
    cells += "cell " + std::to_string(column) + " " + std::to_string(row) + " " + std::string(kind) + "\n";
  }
  return cells;
}

TEST(Floaters, SwayAcrossTheRoomAndOnlySomeTurnAtHiddenBlocks) {
  const struct {
    ObjectKind kind;
    double speed, sway;
    bool turns_at_hidden_blocks;
  } cases[] = {
      {"Book"_kind, 1.2, 2, true},
      {"Banshee"_kind, 1.2, 2, true},
      {"Ghost"_kind, 1.2, 1.4, false},
      {"Crow"_kind, 1.6, 2, false},
  };
  for (const auto& expected : cases) {
    for (bool retro : {false, true}) {
      // The hidden blocks fill x 640 to 672, in the way of a floater that starts at 320 and heads
      // right.
      Sky sky(column_of(20, 4, 12, "HiddenPlatform"));
      sky.state().retro = retro;
      auto& floater = static_cast<Floater&>(*sky.game().spawn(expected.kind, {320, 256}));
      floater.facing = Target::face_right;
      floater.hspd = expected.speed;
      SCOPED_TRACE(std::string(floater.traits().name) + (retro ? " in Retro" : ""));

      EXPECT_NEAR(sky.pace_of(floater), expected.speed, tolerance);
      // From level flight the vertical speed climbs by 0.1 a frame to the top of the sway and back.
      const auto [highest, lowest] = sky.span_of([&] { return floater.y; }, 4 * expected.sway / 0.1);
      // At 0.1 a frame a sway of 2 takes 20 frames to reach full speed and 20 to lose it, covering
      // 20 * 2 = 40 pixels, which is 10 * 2 * 2. A sway of 1.4 gives 19.6. The 4 * sway / 0.1
      // frames sampled hold one full swing, 80 for a sway of 2.
      EXPECT_NEAR(lowest - highest, 10 * expected.sway * expected.sway, 1);

      const auto [left, right] = sky.span_of([&] { return floater.box().right; }, 1600);
      // The right edge of the box is measured, so staying below 640 means that it turned before
      // entering the blocks. The others must come within 64 pixels of the wall.
      EXPECT_EQ(right < 640, expected.turns_at_hidden_blocks) << right;
      EXPECT_GT(right, expected.turns_at_hidden_blocks ? 600 : Sky::right_wall - 64);
      EXPECT_LT(left, 200);  // it came back to the left wall
    }
  }
}

TEST(Flyers, APauseHoldsMostOfThemInTheAir) {
  const struct {
    std::string_view kind;
    bool moves_in_a_pause;
  } cases[] = {{"Book", false},   {"Crow", false},          {"Bat", false},     {"CaveBat", false},
               {"BatRoam", true}, {"BeholderBasic", false}, {"Jellyfish", true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.kind);
    Sky sky;
    Instance& flyer = *sky.game().spawn(ObjectKind(expected.kind), {600, 300});
    sky.hit(flyer, from_right);  // which sets an eye chasing
    sky.run(30);
    sky.state().pause = true;
    // One paused frame goes by before the position is noted, so motion left over from the last
    // free frame is not held against the flyer.
    sky.run();
    const Vec held = flyer.position();
    sky.run(60);
    EXPECT_EQ(length_of(flyer.position() - held) > 10, expected.moves_in_a_pause);
  }
  // A chasing eye stands, and hums on.
  Sky sky;
  const auto& eye = sky.let_fly<BeholderAdv>({600, 300});
  sky.hit(eye, from_right);
  sky.state().pause = true;
  sky.run(400);
  EXPECT_TRUE(sky.is_playing("eye_move"_sound));
}

TEST(Floaters, StopInAPauseAndThenGoOnTheWayTheyWent) {
  for (ObjectKind kind : {"Book"_kind, "Crow"_kind}) {
    Sky sky;
    auto& floater = static_cast<Floater&>(*sky.game().spawn(kind, {500, 256}));
    floater.facing = Target::face_left;
    sky.run(30);
    // Noted just before the pause, with its sign, so that the check afterwards covers both the
    // speed and the direction.
    const double speed = sky.pace_of(floater);
    ASSERT_LT(speed, 0);

    sky.state().pause = true;
    sky.run();
    const Vec held = floater.position();
    sky.run(100);
    EXPECT_EQ(floater.position().x, held.x);
    EXPECT_EQ(floater.position().y, held.y);

    sky.state().pause = false;
    EXPECT_NEAR(sky.pace_of(floater), speed, tolerance);
    EXPECT_NEAR(std::abs(floater.vspeed), 0.1, tolerance);  // the sway starts again from level flight
  }
}

TEST(Floaters, OnlyTheCrowKeepsItsSpeedAndLooksForWallsTheWayItNowFaces) {
  const struct {
    std::string_view kind;
    int facing;  // as the last frame left it
    double hspd;
    double x;
    double pace;
  } cases[] = {
      {"Crow", Target::face_left, 1.6, 500, 1.6},   // kept, though it faced the other way
      {"Book", Target::face_left, 1.2, 500, -1.2},  // made again from the way it faced
      // A wall just behind it is no wall ahead.
      {"Crow", Target::face_right, -1.6, Sky::right_wall - 40, -1.6},
  };
  for (const auto& expected : cases) {
    Sky sky;
    auto& floater = static_cast<Floater&>(*sky.game().spawn(ObjectKind(expected.kind), {expected.x, 256}));
    // Facing and hspd are set at odds, which tells the two rules apart: the Book's pace takes its
    // sign from facing, while the Crow's is hspd as it stands.
    floater.facing = expected.facing;
    floater.hspd = expected.hspd;
    EXPECT_NEAR(sky.pace_of(floater), expected.pace, tolerance) << expected.kind;
  }
}

TEST(Bats, PatrolUpAndDownBetweenAMarkerAndTheGroundGatheringSpeedAfterEachTurn) {
  Sky sky("cell 16 5 EnemyBlocker\n");
  auto& bat = sky.let_fly<Bat>({528, 400});
  double fastest = 0;
  int turns = 0;
  Box range = bat.box();
  // A leg is at most 544 - 192 = 352 pixels, about 500 frames at the top speed of 0.71, so 5000
  // frames leave room for six turns with their slow starts.
  for (int frame = 0; frame < 5000; ++frame) {
    const int was_facing = bat.facing;
    sky.run();
    fastest = std::max(fastest, std::abs(bat.vspeed));
    // A turn is a change of facing in a frame that ends at a standstill; a change of facing at
    // speed would not count.
    if (bat.facing != was_facing && bat.vspeed == 0) ++turns;
    // Grows to the union of all the boxes so far, so one brief overshoot at either end is enough
    // to fail the checks below.
    range = {std::min(range.left, bat.box().left), std::min(range.top, bat.box().top),
             std::max(range.right, bat.box().right), std::max(range.bottom, bat.box().bottom)};
  }
  EXPECT_NEAR(fastest, 0.71, tolerance);
  EXPECT_GE(turns, 6);
  // The marker in row 5 ends at y 192, where row 6 begins, so the bat turns as its top meets the
  // marker's lower edge.
  EXPECT_NEAR(range.top, 6 * 32, 1);
  EXPECT_NEAR(range.bottom, Sky::ground, 1);
  EXPECT_EQ(range.left, bat.box().left);  // straight up and down
}

TEST(Bats, APausedBatNeitherFlashesNorDiesUntilThePauseIsOver) {
  Sky sky;
  auto& bat = sky.let_fly<Bat>({600, 300});
  // The bat is gone by the end of the test, so its presence is asked for by id and not through the
  // reference.
  const InstanceId id = bat.id();
  sky.run();
  sky.state().pause = true;
  bat.enemy_hp = 1;
  sky.hit(bat, from_right);
  sky.run(10);
  ASSERT_NE(sky.game().find(id), nullptr);
  // The wound is taken during the pause; it is the death that waits, and one free frame is enough
  // for it.
  EXPECT_LE(bat.enemy_hp, 0);
  EXPECT_EQ(bat.draw_color, colours::white);
  sky.state().pause = false;
  sky.run();
  EXPECT_EQ(sky.game().find(id), nullptr);
}

TEST(Bats, FlappersBeatTheirWingsOnceTheAirHasSlowedThem) {
  const struct {
    ObjectKind kind;
    double flap_speed, flaps_below;
  } cases[] = {{"CaveBat"_kind, 2, 0.02}, {"EvilBat"_kind, 4, 0.5}};
  for (const auto& expected : cases) {
    Sky sky;
    auto& bat = static_cast<Flapper&>(*sky.game().spawn(expected.kind, {400, 300}));
    SCOPED_TRACE(bat.traits().name);
    EXPECT_NEAR(std::abs(bat.hspeed), expected.flap_speed, tolerance);

    for (int flaps = 0; flaps < 3; ++flaps) {
      double previous = std::abs(bat.hspeed), before = 0;
      // The air can only slow the bat, so a gain of more than 1 within a frame marks a flap. The
      // exchange leaves in before the speed of the frame just ahead of the flap, which is the one
      // compared with the threshold.
      sky.run_until([&] {
        const double now = std::abs(bat.hspeed);
        const bool flapped = now > previous + 1;
        before = std::exchange(previous, now);
        return flapped;
      });
      // For the EvilBat the two checks together pin the flap to a speed between 0.45 and 0.5.
      EXPECT_LT(before, expected.flaps_below);
      EXPECT_GT(before, expected.flaps_below - 0.05);  // and not a moment later
      EXPECT_NEAR(std::abs(bat.hspeed), expected.flap_speed, 0.05);
      EXPECT_TRUE(sky.is_playing("bat_wings"_sound));
      EXPECT_GE(sky.count<Dust>(), 8);
    }

    // Out of a pause it flaps at once, the way it last faced.
    sky.run(10);
    // Read before the pause, since the pause stops the bat and leaves no speed to take a direction
    // from.
    const double way = bat.image_xscale;
    sky.state().pause = true;
    sky.run(60);
    EXPECT_EQ(bat.velocity().x, 0);
    sky.state().pause = false;
    sky.run();
    EXPECT_EQ(sky.plays_of("bat_wings"), 1);
    EXPECT_NEAR(bat.hspeed, way * expected.flap_speed, 0.05);
  }
}

TEST(Bats, TheRoamerGlancesOffTheGroundAndFliesThroughOtherWalls) {
  // An unseen wall across the middle, from top to bottom.
  Sky sky(column_of(16, 1, 16, "Solid"));
  auto& bat = sky.let_fly<BatRoam>({300, 300});
  const auto [left, right] = sky.span_of([&] { return bat.x; }, 1500);
  EXPECT_LT(left, 100);
  EXPECT_GT(right, 900);
  // The bottom of the box is measured here, so its greatest value is the deepest the bat reached.
  // One pixel into the ground is allowed.
  const auto [top, bottom] = sky.span_of([&] { return bat.box().bottom; }, 1500);
  EXPECT_LE(bottom, Sky::ground + 1);
  EXPECT_LT(top, 100);

  // Nor does a pause stop it.
  sky.state().pause = true;
  EXPECT_NEAR(std::abs(sky.pace_of(bat)), 2, tolerance);
}

TEST(Eyes, WatchUntilTheHeroComesNearThenChaseHimThroughWalls) {
  const struct {
    ObjectKind kind;
    double notices_within, speed;
  } cases[] = {{"BeholderBasic"_kind, 200, 1}, {"BeholderAdv"_kind, 250, 0.8}};
  for (const auto& expected : cases) {
    // A wall of rock between the eye and the hero.
    Sky sky(column_of(8, 1, 16, "Solid"));
    const Box kelm = sky.hero().box();
    // Four pixels outside the range, counted from the hero's right edge. The step of 8 further
    // down puts the eye four pixels inside it, so the two checks close in on the limit from both
    // sides.
    const Vec far{kelm.right + expected.notices_within + 4, kelm.top - 20};
    auto& eye = static_cast<Beholder&>(*sky.game().spawn(expected.kind, far));
    SCOPED_TRACE(eye.traits().name);
    sky.run(120);
    EXPECT_EQ(eye.position().x, far.x);
    EXPECT_EQ(eye.facing, Target::face_left);  // it looks at him all the same
    EXPECT_FALSE(sky.is_playing("eye_move"_sound));

    eye.x -= 8;
    sky.run();
    EXPECT_TRUE(eye.chasing);
    const Vec before = eye.position();
    sky.run();
    // The length of the whole step is measured, so a slanting chase is no faster than a level one.
    EXPECT_NEAR(length_of(eye.position() - before), expected.speed, tolerance);
    EXPECT_TRUE(sky.is_playing("eye_move"_sound));
    // Touching the hero may remove him, so his presence is tested before his box is read. The
    // limit leaves a fifth more time than the straight way needs: 240 frames for the BeholderBasic
    // and 375 for the BeholderAdv.
    sky.run_until([&] { return !sky.first<Player>() || eye.box().overlaps(sky.first<Player>()->box()); },
                  1.2 * expected.notices_within / expected.speed);
  }
}

TEST(Eyes, AHitStartsTheChaseFromAfarAndTwoEyesHumAsOne) {
  const auto hums = [](int eyes) {
    Sky sky;
    for (int made = 0; made < eyes; ++made) {
      auto& eye = sky.let_fly<BeholderBasic>({900.0 - 40 * made, 100});
      sky.hit(eye, from_right);
      EXPECT_TRUE(eye.chasing);
      EXPECT_EQ(eye.enemy_hp, eye.enemy_max_hp - 1);
    }
    // Each hit above played a frame, so two eyes are already two frames in. One eye waits 2 - 1 =
    // 1 frame here, and two wait none.
    sky.run(2 - eyes);  // so that both count from the same frame
    int plays = 0;
    for (int frame = 0; frame < 400; ++frame, sky.run()) plays += sky.plays_of("eye_move");
    return plays;
  };
  const int alone = hums(1);
  // Without this, two silent runs would pass as equal.
  EXPECT_GE(alone, 1);
  EXPECT_EQ(hums(2), alone);
}

TEST(Eyes, StandStillWithNoHeroEvenWhenHit) {
  Sky sky("", false);
  auto& eye = sky.let_fly<BeholderAdv>({600, 300});
  // A hit starts a chase when there is a hero; here there is nobody to chase, so it must leave the
  // eye watching.
  sky.hit(eye, from_left);
  sky.run(60);
  EXPECT_FALSE(eye.chasing);
  EXPECT_EQ(eye.position().x, 600);
  EXPECT_EQ(eye.position().y, 300);
}

TEST(Eyes, KilledInsideAWallSendAllTheirGemsToTheHeroAndCountForTheDesktop) {
  for (bool in_wall : {true, false}) {
    SCOPED_TRACE(in_wall ? "in a wall" : "in the air");
    Sky sky(column_of(20, 1, 16, "Solid"), true, desktop_edition);
    sky.state().upgrade[UpgradeRow::ExtraGem].level = 5;
    int extra_gems = 0;
    for (int kills = 0; kills < 12; ++kills) {
      // 656 is the middle of the solid column, which spans 640 to 672; 400 is open air.
      auto& eye = sky.let_fly<BeholderAdv>({in_wall ? 656.0 : 400.0, 200});
      eye.enemy_hp = 0;
      sky.run();
      int gems = 0;
      for (ParGem& gem : sky.game().all<ParGem>()) {
        // Gems set off by themselves only from inside the wall, where they could not be picked up;
        // in the air they stay put.
        EXPECT_EQ(gem.move, in_wall);
        ++gems;
      }
      // Counts the kills that left a third gem. That gem comes by chance, so the check below asks
      // for at least one in 12 kills.
      extra_gems += gems == 3;
      // Clears the room so that the next kill's gems are counted alone.
      sky.game().remove_every(kind_of<ParGem>);
    }
    EXPECT_GT(extra_gems, 0);
    EXPECT_EQ(sky.state().enemy_killed, 12);
    EXPECT_EQ(sky.game().services().steam.stat("kill_enemy"), 12);  // eyes alone count toward this
  }
}

TEST(Jellyfish, KicksUpEveryTwoSecondsAndComesBackInFromBelow) {
  Sky sky;
  auto& jelly = sky.let_fly<Jellyfish>({512, 400});
  sky.run(120);
  const double after_first_kick = jelly.y;
  sky.run(120);
  // Both readings fall at the same point of the 120-frame kick, so their difference is one full
  // kick's rise.
  EXPECT_NEAR(after_first_kick - jelly.y, 95, 2);

  // It rises through the ceiling and reappears under the room.
  const int frames = sky.run_until([&] { return jelly.y > Sky::ground; }, 1500);
  EXPECT_GT(frames, 100);
  // 576 is the bottom of the 18 rows. The jellyfish is put back a sprite's height and 32 pixels
  // below that, out of sight.
  EXPECT_NEAR(jelly.y, 576 + jelly.sprite_size().y + 32, 2.5);  // less this frame's motion
  EXPECT_GE(jelly.x, 128);
  EXPECT_LE(jelly.x, 1024 - 128);
}

TEST(Jellyfish, DiesWithoutASoundAndFloatsUpMirrored) {
  Sky sky("", true, desktop_edition);
  auto& jelly = sky.let_fly<Jellyfish>({512, 300});
  sky.run(5);
  sky.hit(jelly, from_left);
  EXPECT_EQ(jelly.enemy_hp, jelly.enemy_max_hp - 1);
  // No name is given, so this rules out a sound of any kind.
  EXPECT_EQ(sky.plays_of(), 0);
  jelly.enemy_hp = 0;
  sky.run();
  EXPECT_EQ(sky.plays_of(), 0);
  EXPECT_EQ(sky.state().enemy_killed, 1);
  // The kill counts in the game's own state but not toward the Steam stat, unlike an eye's.
  EXPECT_EQ(sky.game().services().steam.stat("kill_enemy"), 0);
  const EnemyCorpse& corpse = *sky.first<EnemyCorpse>();
  EXPECT_EQ(corpse.image_xscale, -1);
  EXPECT_EQ(corpse.draw_color, colours::red);  // its tint is not reset
  EXPECT_LT(corpse.vspeed, 0);
}

TEST(Sleepers, ADaggerWakesATomeAndFliesOnAndTheTomeRisesIntoAnEvilTome) {
  for (bool retro : {false, true}) {
    Sky sky;
    sky.state().retro = retro;
    const auto& sleeper = sky.let_fly<BookIdle>({700, 300});
    sky.run(30);
    EXPECT_EQ(sleeper.y, 300);  // asleep

    sky.hit(sleeper, from_left);
    // The dagger is not used up by the sleeper; the count after one more frame shows that it flies
    // on.
    EXPECT_EQ(sky.count<KelmKnife>(), 1);
    sky.run();
    EXPECT_EQ(sky.count<KelmKnife>(), 1);
    EXPECT_EQ(sleeper.state, SleeperState::move);

    const int frames = sky.run_until([&] { return sky.count<Book>() == 1; }, 30);
    EXPECT_NEAR(frames, 20, 2);
    const Book& tome = *sky.first<Book>();
    // Twenty frames of rising at 2 pixels a frame bring it from 300 to about 260.
    EXPECT_NEAR(tome.y, 300 - 2 * 20, 4);
    EXPECT_EQ(tome.enemy_hp, retro ? 5 : 3);
    const double rise = tome.vspeed;
    EXPECT_NEAR(rise, -2, 0.1 + tolerance);  // its sway starts from the rise
    // The new Book takes over the rising speed, and its sway adds 0.1 to that at once: from -2 to
    // -1.9, with no restart from level flight.
    sky.run();
    EXPECT_NEAR(tome.vspeed, rise + 0.1, tolerance);
    EXPECT_EQ(sky.count<BookIdle>(), 0);
  }
}

TEST(Sleepers, AreHarmlessAndWakeOnlyWhenTheHeroComesNear) {
  const struct {
    std::string_view name;
    ObjectKind sleeper, wakes_as;
    double wakes_within;
    int frames_to_wake;
  } cases[] = {{"BookIdle", "BookIdle"_kind, "Book"_kind, 100, 20},
               {"GhostIdle", "GhostIdle"_kind, "Ghost"_kind, 120, 50}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    {
      Sky sky;
      const Box kelm = sky.hero().box();
      Instance& sleeper = *sky.game().spawn(expected.sleeper, {kelm.right + expected.wakes_within + 4, kelm.top});
      sky.run(60);
      EXPECT_EQ(sky.count(expected.sleeper), 1);
      // From four pixels beyond the waking distance to four within it. The frames counted below
      // include the waking itself, 20 for the BookIdle and 50 for the GhostIdle.
      sleeper.x -= 8;
      EXPECT_NEAR(sky.run_until([&] { return sky.count(expected.wakes_as) == 1; }, 100), expected.frames_to_wake, 2);
    }
    {
      // Over the hero, it does him no harm while it wakes.
      Sky sky;
      sky.game().spawn(expected.sleeper, sky.hero().box().centre());
      // Stops four frames short of the change, at 16 or 46, because the harmless stage ends when
      // the new monster takes the sleeper's place.
      sky.run(expected.frames_to_wake - 4);
      EXPECT_EQ(sky.count<PlayerDead2>(), 0);
      EXPECT_EQ(sky.count<Player>(), 1);
    }
    {
      Sky sky("", false);
      sky.game().spawn(expected.sleeper, {500, 400});
      // Six times the longest waking, so a sleeper that woke without a hero would have changed
      // long before.
      sky.run(300);
      EXPECT_EQ(sky.count(expected.sleeper), 1);
    }
  }
}

TEST(Sleepers, TheGhostCriesOutAsItWakes) {
  Sky sky;
  const auto& ghost = sky.let_fly<GhostIdle>({600, 300});
  sky.hit(ghost, from_right);
  sky.run();
  EXPECT_TRUE(sky.is_playing("guul_appear"_sound));
  EXPECT_TRUE(sky.shows("ghost_idle"_sprite));
  sky.run_until([&] { return sky.count<Ghost>() == 1; }, 60);
  EXPECT_EQ(sky.first<Ghost>()->enemy_hp, 8);
}

TEST(Sleepers, CountAmongTheLevelsMonstersAndWakingChangesNothingInTheCount) {
  Arena arena(
      "cell 10 11 SlimeBasic\ncell 14 11 SlimeBasic\ncell 18 11 SlimeBasic\ncell 12 5 BookIdle\ncell 18 5 GhostIdle\n",
      1);
  arena.run(90);
  // Three slimes and two sleepers.
  EXPECT_EQ(arena.state().total_monsters, 5);

  const BookIdle& sleeper = *arena.first<BookIdle>();
  arena.spawn<KelmKnife>(sleeper.position());
  // The BookIdle is replaced by a Book here, so sleeper must not be read from this point on.
  arena.run_until([&] { return arena.count<Book>() == 1; }, 30);
  arena.first<Book>()->enemy_hp = 0;
  arena.run();
  // One kill, though two instances have gone: the sleeper's removal on waking does not count, and
  // the Book that replaced it did not raise the total.
  EXPECT_EQ(arena.state().monster_count, 1);
  EXPECT_EQ(arena.state().total_monsters, 5);
}

}  // namespace
}  // namespace tolvane
