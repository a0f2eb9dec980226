// The four world bosses: their fights, their deaths, and the way out that a death opens.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "frame/run/camera.h"
#include "frame/solid.h"
#include "hero/containers/chests.h"
#include "hero/doors/doors.h"
#include "hero/pickups/keys.h"
#include "hero/player/death.h"
#include "hero/weapons/weapons.h"
#include "monsters/bosses/beholder_boss.h"
#include "monsters/bosses/driller.h"
#include "monsters/bosses/reaper_boss.h"
#include "monsters/bosses/slime_boss.h"
#include "monsters/walkers/slimes.h"
#include "runtime/draw/draw_list.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// A boss's room, where nothing kills the hero unless a test says so, so that a fight can be watched for as long as
// the test needs.
struct BossRoom : Scene {
  // Retro is set before the room is entered, so that it is in force when the boss is made. The
  // reaper's room needs two waits: the opening has to end before there is a hero to protect, and
  // only then does the reaper come. Protecting the hero between the two keeps him alive while the
  // reaper arrives.
  explicit BossRoom(RoomId room, bool retro = false, const Edition& edition = phone_edition) : Scene(edition) {
    state().retro = retro;
    enter(room);
    if (room == RoomId::boss4) sit_through_the_opening();
    if (first<Player>()) make_hero_mortal(false);
    if (room == RoomId::boss4) run_until([&] { return first<ReaperBoss>() != nullptr; });
  }

  // Untouchable for good, or from now on as ever.
  void make_hero_mortal(bool mortal) {
    // The order matters: the grant starts its timer, stopping the timer keeps the grant from
    // running out later, and can_die is set last so that it overrides what the grant left there.
    constexpr int invulnerability_timer = 1;
    hero().grant_invulnerability();
    hero().alarm[invulnerability_timer].stop();
    hero().can_die = mortal;
  }

  // Kelm walks in, the goblin snatches the coin, and once it has faded the reaper is called.
  void sit_through_the_opening() {
    // Both must hold: the constructor needs the hero straight after this, and while the pause
    // lasts the opening is not over.
    run_until([&] { return first<Player>() && !state().pause; });
  }

  // Throws instead of giving null, so that a test in a room without a boss ends here with a
  // message.
  Boss& boss() {
    Boss* found = first<Boss>();
    if (!found) throw std::runtime_error("there is no boss");
    return *found;
  }

  // A thrown dagger meets it in this frame.
  void hit(const Boss& target) {
    // The spot is the centre of the target's box, so the blade overlaps it whichever way it moves.
    // The damage follows the state's current_weapon, though a KelmKnife is what is spawned, so a
    // test that wants a heavier blow sets that first.
    spawn<KelmKnife>(target.box().centre());
    run();
  }
};

// The frames, counted from now, on which `happens` turns true.
template <class Condition>
std::vector<int> moments(BossRoom& scene, int frames, Condition happens) {
  // Only the change from false to true is noted. A condition that holds during frames 3 to 5 gives
  // just 3, and one that already holds at the call gives nothing until it has lapsed and come
  // back. It is asked before and after every frame, so it must not change the scene.
  std::vector<int> found;
  for (int frame = 1; frame <= frames; ++frame) {
    const bool before = happens();
    scene.run();
    if (happens() && !before) found.push_back(frame);
  }
  return found;
}

// The hit points are for normal play first and for Retro second: the beholder has 50 and 75. The
// defeat is the kind of remains that takes the dead boss's place, and its frames are counted from
// the end of the frame in which the boss died.
struct Fight {
  RoomId room;
  ObjectKind boss;
  HitPoints hit_points;
  int score;
  ObjectKind defeat;
  int defeat_frames = 199;
};

const Fight fights[] = {
    {RoomId::slimeBoss, "SlimeBoss"_kind, {40, 60}, 500, "SlimeBossDead2"_kind},
    {RoomId::boss2, "BeholderBoss"_kind, {50, 75}, 750, "BeholderBossDead"_kind},
    {RoomId::boss3, "Driller"_kind, {60, 80}, 1000, "DrillerDead"_kind},
    {RoomId::boss4, "ReaperBoss"_kind, {65, 90}, 2000, "ReaperBossDead"_kind, 349},  // it crumbles, then fades
};

TEST(Bosses, HaveTheirHitPointsAndTakeOneAHitOrTwoFromTheHeavyWeapons) {
  for (const Fight& fight : fights) {
    for (bool retro : {false, true}) {
      BossRoom scene(fight.room, retro);
      Boss& boss = scene.boss();
      SCOPED_TRACE(std::string(boss.kind().name) + (retro ? " in Retro" : ""));
      EXPECT_TRUE(boss.is(fight.boss));
      const int full = retro ? fight.hit_points.retro : fight.hit_points.normal;
      EXPECT_EQ(boss.enemy_max_hp, full);
      EXPECT_EQ(boss.enemy_hp, full);

      scene.hit(boss);
      EXPECT_EQ(boss.enemy_hp, full - 1);
      EXPECT_TRUE(boss.got_hurt);
      EXPECT_TRUE(scene.is_playing(boss.traits().sounds.hit_snd));
      EXPECT_EQ(scene.count("ItemTaken"_kind), 0);
      scene.run(5);
      EXPECT_FALSE(boss.got_hurt);

      for (WeaponKind heavy : {WeaponKind::chakram, WeaponKind::axe, WeaponKind::twin_axes}) {
        scene.state().current_weapon = heavy;
        const int before = boss.enemy_hp;
        // The three blows land in consecutive frames, so a boss that still shows the last hurt
        // must take the next one too. The slime king in normal play goes from 39 to 37, 35 and 33.
        // The axes also take only 2, although they are thrown with an attack power of 3.
        scene.hit(boss);
        EXPECT_EQ(boss.enemy_hp, before - 2);
      }
    }
  }
}

TEST(Bosses, DieOnceBelowZeroScoreAndLeaveADefeatThatShowsTheBigChest) {
  for (const Fight& fight : fights) {
    BossRoom scene(fight.room);
    Boss& boss = scene.boss();
    SCOPED_TRACE(boss.kind().name);
    // A score that is already there shows that the reward is added, not set: the slime king makes
    // it 600. The exact sum also shows that the reward is paid once.
    scene.state().score = 100;
    scene.state().current_weapon = WeaponKind::axe;
    // With one point left, a blow of two lands on -1 and skips zero, so a death that waited for
    // exactly zero would never come.
    boss.enemy_hp = 1;
    scene.hit(boss);
    ASSERT_EQ(scene.count<Boss>(), 1) << "it dies in the next begin step";
    EXPECT_EQ(boss.enemy_hp, -1);
    scene.run();
    EXPECT_EQ(scene.count<Boss>(), 0);
    EXPECT_EQ(scene.state().score, 100 + fight.score);
    EXPECT_TRUE(scene.is_playing(boss.traits().sounds.dead_snd));
    ASSERT_EQ(scene.count(fight.defeat), 1);

    // The chest is in the room from the start but hidden. The pointer is kept through the wait
    // because that same chest has to show itself once the remains have gone.
    const ChestBig* chest = scene.first<ChestBig>();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->show);
    EXPECT_EQ(scene.run_until([&] { return scene.count(fight.defeat) == 0; }), fight.defeat_frames);
    EXPECT_TRUE(chest->show);
    EXPECT_GT(scene.count<StartDust>(), 0);
  }
}

// The desktop and console editions keep rewards in different services, so both are tried.
// didnt_die is set before the frame in which the boss dies, as the reward depends on it then. On
// the console, the trophy follows the flag while the entry in xbox.ini is expected in both passes.
TEST(Bosses, AFlawlessWinEarnsItsRewardAndAnyWinItsMilestone) {
  for (bool flawless : {true, false}) {
    BossRoom scene(RoomId::boss2, false, desktop_edition);
    scene.state().didnt_die = flawless;
    scene.boss().enemy_hp = 0;
    scene.run();
    EXPECT_EQ(scene.game().services().steam.is_unlocked("ach_invincible"), flawless);
  }
  for (bool flawless : {true, false}) {
    BossRoom scene(RoomId::slimeBoss, false, console_edition);
    scene.state().didnt_die = flawless;
    scene.boss().enemy_hp = 0;
    scene.run(2);
    scene.relaunch();
    EXPECT_EQ(scene.files.contents["services/trophies.ini"].find("11") != std::string::npos, flawless);
    EXPECT_THAT(scene.files.contents["services/xbox.ini"], testing::HasSubstr("value1=25"));
  }
}

TEST(Bosses, ShowATenthOfTheirHealthInEachPipOfTheBossBarAStartedTenthCounting) {
  BossRoom scene(RoomId::boss2);
  // Draws the scene afresh and counts the pips by sprite name in both layers, so it does not
  // matter which of them holds the bar. Commands that are not sprites give a null picture and
  // count as 0.
  const auto pips = [&] {
    const Screen screen = scene.game().draw();
    int count = 0;
    for (const DrawList* layer : {&screen.room, &screen.gui}) {
      for (const DrawCommand& command : layer->commands) {
        const auto* picture = std::get_if<SpriteCommand>(&command);
        count += picture && picture->sprite->name == "boss_health";
      }
    }
    return count;
  };
  // Of 50 hit points a pip stands for 5, rounded up: 46 / 5 is 9.2 and shows 10, 45 shows exactly
  // 9, 6 shows 2, and the last point still shows 1.
  for (const auto& [hit_points, shown] : {std::pair{50, 10}, {46, 10}, {45, 9}, {6, 2}, {5, 1}, {1, 1}}) {
    scene.boss().enemy_hp = hit_points;
    scene.run();
    EXPECT_EQ(pips(), shown) << hit_points << " of 50";
  }
}

TEST(Bosses, LeaveRemainsThatEndQuietlyWhereNoChestWaits) {
  BossRoom scene(RoomId::blank);
  scene.spawn<BeholderBossDead>({512, 300}).sprite = "beholder_boss_l"_sprite;
  // One frame more than in the fights: there the count starts after the frame that made the
  // remains, here before their first frame.
  EXPECT_EQ(scene.run_until([&] { return scene.count<BeholderBossDead>() == 0; }), 200);
}

TEST(Bosses, RollTheNextWorldsHardcoreOrderAtEveryStartOfTheFight) {
  BossRoom scene(RoomId::slimeBoss);
  const auto first_roll = scene.state().random_rooms;
  // The slime king guards the first world, so the roll is for the second: levels 2 to 5 fill the
  // order, and level 6 is kept apart as the last. The comparison relies on the rooms of a world
  // being numbered in a row.
  for (RoomId room : first_roll) EXPECT_TRUE(room >= level_room(2, 2, 1) && room <= level_room(2, 5, 3));
  EXPECT_TRUE(scene.state().last_level >= level_room(2, 6, 1) && scene.state().last_level <= level_room(2, 6, 3));

  scene.run(200);
  scene.system.clock += 1000;  // a later start reseeds differently
  scene.make_hero_mortal(true);
  scene.hero().x = scene.boss().x;
  // The next fight has a boss of the same kind, so only its id tells the two apart. The hero,
  // mortal again and standing where the boss is, dies and brings on the new start. While the room
  // changes there may be no boss, hence the null test before the id is read.
  const InstanceId first_fight = scene.boss().id();
  scene.run_until([&] { return scene.first<Boss>() && scene.first<Boss>()->id() != first_fight; });
  EXPECT_NE(scene.state().random_rooms, first_roll);
}

// The slime king's round, in frames from the start of the room, against the frame table of its design.
TEST(SlimeBoss, LeapsAndHopsOnItsFixedRoundWhateverHitsIt) {
  BossRoom scene(RoomId::slimeBoss);
  SlimeBoss& king = static_cast<SlimeBoss&>(scene.boss());
  std::vector<int> take_offs, hop_offs, shakes;
  // After three opening leaps the round repeats every 680 frames, as four hops and two leaps: the
  // hops start at 600, 1280 and 1960, the leaps at 960 and 1640. The watch ends at 2300, so that
  // the last hop, from 2220, has come down and the leap due at 2320 has not begun.
  for (int frame = 1; frame <= 2300; ++frame) {
    const int shaking = scene.count<ScreenShake>();
    if (frame % 100 == 0) scene.spawn<KelmKnife>(king.box().centre());
    scene.run();
    // Upwards is negative. Gravity slows the king at once, so he is faster than 19 only in the
    // frame of the take-off, and each jump is listed once. The sideways speed tells a leap from a
    // hop.
    if (king.vsp < -19) (std::abs(king.hsp) > 5 ? take_offs : hop_offs).push_back(frame);
    if (scene.count<ScreenShake>() > shaking) shakes.push_back(frame);
  }
  EXPECT_EQ(take_offs, (std::vector{120, 280, 440, 960, 1120, 1640, 1800}));
  EXPECT_EQ(hop_offs, (std::vector{600, 700, 780, 860, 1280, 1380, 1460, 1540, 1960, 2060, 2140, 2220}));
  EXPECT_EQ(shakes.size(), take_offs.size() + hop_offs.size()) << "every fall from full height shakes the screen";
  // A dagger every 100 frames makes 23 in 2300, and the round above must be the same in spite of
  // them.
  EXPECT_EQ(king.enemy_hp, king.enemy_max_hp - 23);
}

TEST(SlimeBoss, StopsAtAWallAndCallsAGooDownAtEveryLanding) {
  BossRoom scene(RoomId::slimeBoss);
  SlimeBoss& king = static_cast<SlimeBoss&>(scene.boss());
  const std::vector<int> landings = moments(scene, 400, [&] { return king.grounded(); });
  // The first touch of the floor counts as a landing; a leap takes off and lands 79 frames later.
  EXPECT_EQ(landings, (std::vector{1, 199, 359}));
  // One for each landing above, with the first touch of the floor included.
  EXPECT_EQ(scene.count<MobSlime>(), 3);
  for (const MobSlime& goo : scene.game().all<MobSlime>()) EXPECT_EQ(goo.enemy_max_hp, 1);

  // The first leap, to the left, ended against the wall, and the king turned as ever.
  BossRoom again(RoomId::slimeBoss);
  SlimeBoss& turned = static_cast<SlimeBoss&>(again.boss());
  // One frame past the landing at 199, so the king is down and has already turned.
  again.run(200);
  EXPECT_TRUE(turned.grounded());
  EXPECT_EQ(turned.box().left, 64);
  EXPECT_EQ(turned.facing, Target::face_right);
}

// From the room's start to the way out: the boss falls to the dagger, its remains go, the big chest comes down, and its
// key opens the exit.
TEST(Bosses, FallToTheDaggerAndOpenTheWayOut) {
  for (const Fight& fight : fights) {
    BossRoom scene(fight.room);
    const Boss& boss = scene.boss();
    SCOPED_TRACE(boss.kind().name);
    int throws = 0;
    // The count is tested first, so the boss's box is read only while he is in the room, and it is
    // read anew for every dagger because he moves. The limit of 200 throws ends the loop if he
    // never falls; the assertion after it then reports that.
    while (scene.count<Boss>() > 0 && throws < 200) {
      scene.spawn<KelmKnife>(boss.box().centre());
      scene.run(8);
      ++throws;
    }
    ASSERT_EQ(scene.count<Boss>(), 0);
    scene.run_until([&] { return scene.count(fight.defeat) == 0; });

    ChestBig& chest = *scene.first<ChestBig>();
    // The hero is set down at each station in turn, and the wait after it ends only when the
    // chest, and later the key, has responded. The order is fixed: the key comes out of the chest,
    // and the door needs the key.
    scene.hero().x = chest.box().centre().x;
    scene.run_until([&] { return chest.opened(); });
    scene.run_until([&] { return scene.count<Key>() == 1; });
    scene.hero().x = scene.first<Key>()->x;
    scene.run_until([&] { return scene.state().got_key; });
    scene.hero().x = scene.first<Door>()->box().centre().x;
    scene.run(100);
    scene.press(KeyCode::up);
    EXPECT_EQ(scene.count<FadeInStage>(), 1);
    scene.run_until_room(RoomId::start);
    // Worlds count from 1 and rows from 0: the slime king's world 1 is row 0.
    EXPECT_EQ(scene.state().bosslevel[*world_of(fight.room) - 1].boss_state, BossState::beaten);
  }
}

// In the last room the treasure beside the chest is the other way out: it shakes the world into the ending.
TEST(Bosses, TheLastChestAlsoShowsTheTreasureThatLeadsToTheEnding) {
  BossRoom scene(RoomId::boss4);
  scene.boss().enemy_hp = 0;
  ChestBig* chest = nullptr;
  // The condition looks the chest up again in every frame and stores it, so the pointer is set
  // when the wait ends with the chest in view.
  scene.run_until([&] { return (chest = scene.first<ChestBig>()) != nullptr && chest->visible; });
  const Instance& treasure = *scene.game().every("EndingTreasure"_kind).first();
  EXPECT_FALSE(treasure.visible);
  scene.hero().x = chest->box().centre().x;
  scene.run_until([&] { return chest->opened(); });
  scene.run_until([&] { return treasure.visible; });
  // The hero is still standing at the chest when the treasure appears. The distance keeps him from
  // touching it there, so the test has to carry him over to reach the ending.
  EXPECT_GT(std::abs(treasure.x - chest->x), 96) << "away from the chest";
  scene.hero().move_to(treasure.position());
  scene.run_until_room(RoomId::end, 600);
}

TEST(SlimeBoss, MeltsIntoItsHeirAndLeavesTheViewAtRest) {
  BossRoom scene(RoomId::slimeBoss);
  scene.boss().enemy_hp = 0;
  scene.run_until([&] { return scene.count<SlimeBossDead2>() == 1; });
  scene.run_until([&] { return scene.count<SlimeBossDead2>() == 0; });
  // The corner is compared exactly, so an offset left over from a screen shake would fail here.
  // The heir is looked for one frame later.
  EXPECT_EQ(scene.game().view().corner(), (Vec{0, 192}));
  scene.run();
  EXPECT_EQ(scene.count<MiniSlime>(), 1);
}

TEST(MiniSlime, HopsEveryHundredFramesAndTurnsOnlyAtWalls) {
  BossRoom scene(RoomId::blank);
  MiniSlime& heir = scene.spawn<MiniSlime>({900, 500});
  // Smaller y is higher, so this marks each rise to more than 10 above the starting point, once
  // per hop however long it stays up.
  const std::vector<int> hops = moments(scene, 300, [&] { return heir.y < 490; });
  EXPECT_EQ(hops.size(), 3u);
  EXPECT_NEAR(hops[1] - hops[0], 100, 2);
  scene.run_until([&] { return heir.x < 900; }, 500);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

struct Volley {
  std::vector<int> frames;
  std::vector<Vec> speeds;
};

// The shots that a boss fires over so many frames, as the frames of their making and their speeds.
template <class Shot = BeholderShotStart>
Volley watch_shots(BossRoom& scene, int frames) {
  Volley volley;
  std::set<std::uint32_t> seen;
  // Shots already in flight are marked as seen beforehand, so only those made during the watch are
  // reported. Frames are counted from 1 at every call, not from the start of the room.
  for (const Shot& shot : scene.game().all<Shot>()) seen.insert(shot.id().serial);
  for (int frame = 1; frame <= frames; ++frame) {
    scene.run();
    std::vector<const Shot*> made;
    for (const Shot& shot : scene.game().all<Shot>()) {
      if (seen.insert(shot.id().serial).second) made.push_back(&shot);
    }
    // Shots made in the same frame are put in order from left to right, so that a test can tell
    // the two of a pair apart by index. The speeds are read after the frame has run, so a shot may
    // already have been slowed or pulled down.
    std::ranges::sort(made, {}, &Shot::x);
    for (const Shot* shot : made) {
      volley.frames.push_back(frame);
      volley.speeds.push_back(shot->velocity());
    }
  }
  return volley;
}

TEST(BeholderBoss, GoesItsRoundsThroughWallsFiringToTheSideThenDown) {
  BossRoom scene(RoomId::boss2);
  BeholderBoss& eye = static_cast<BeholderBoss&>(scene.boss());
  const Vec placed = eye.position();
  // Five shots go sideways, 60 frames apart, then the falling ones come every 44. The watch stops
  // at 1011, one frame before the ninth of those, due at 968 + 44 = 1012.
  const Volley first = watch_shots(scene, 1011);
  EXPECT_EQ(first.frames, (std::vector{150, 210, 270, 330, 390, 660, 704, 748, 792, 836, 880, 924, 968}));
  for (int shot = 0; shot < 5; ++shot) EXPECT_EQ(first.speeds[shot], (Vec{-4, 0}));
  for (int shot = 5; shot < 13; ++shot) EXPECT_EQ(first.speeds[shot], (Vec{0, 4}));

  const Volley ninth = watch_shots(scene, 1);
  EXPECT_EQ(ninth.frames.size(), 1u) << "the ninth falls as it stops, at frame 1012";
  // It has entered 240 px and crossed 764, and risen 300 (within a frame's glide).
  EXPECT_NEAR(eye.x, placed.x - 240 - 764, 2);
  EXPECT_NEAR(eye.y, placed.y - 300, 2);
  EXPECT_EQ(eye.facing, Target::face_right) << "it ended in the left half, so it turns to the middle";

  // This count starts after frame 1012, so 180 is frame 1192. By then the eye is back at its first
  // height.
  const Volley next = watch_shots(scene, 180);
  EXPECT_EQ(next.frames, (std::vector{180})) << "the next side shots begin at frame 1192";
  EXPECT_EQ(next.speeds[0], (Vec{4, 0}));
  EXPECT_NEAR(eye.y, placed.y, 2);
}

TEST(BeholderBoss, AtTheMiddleOfTheRoomCrossesToTheRight) {
  BossRoom scene(RoomId::boss2);
  BeholderBoss& eye = static_cast<BeholderBoss&>(scene.boss());
  scene.run(629);
  ASSERT_EQ(eye.vsp, -2);
  // Set in the last frame of the rise, just before the eye picks its side. Exactly in the middle
  // it is in neither half, so this fixes what a tie does: it goes right.
  eye.x = scene.game().room_size().x / 2;
  scene.run();
  EXPECT_EQ(eye.hsp, 2);
  EXPECT_EQ(eye.facing, BeholderBoss::face_down);
}

TEST(BeholderBoss, TakesEveryShotWithItWhenItDies) {
  BossRoom scene(RoomId::boss2);
  scene.run(400);
  // The two kinds are added up because a shot may be found as either. All five side shots, made
  // from frame 150 to 390, are still there.
  EXPECT_EQ(scene.count<BeholderShot>() + scene.count<BeholderShotStart>(), 5);
  scene.spawn<BeholderShot>({512, -400});  // far outside the view, where traps sleep
  scene.run();
  EXPECT_EQ(scene.count<BeholderShot>() + scene.count<BeholderShotStart>(), 6) << "nothing culls a boss's shots";
  // The hero can die again from here on, so the 300 frames that follow also show that nothing left
  // by the dead boss kills him. They outlast the remains, which go after 199.
  scene.make_hero_mortal(true);
  scene.boss().enemy_hp = 0;
  scene.run();
  EXPECT_EQ(scene.count<BeholderShot>() + scene.count<BeholderShotStart>(), 0);
  scene.run(300);
  EXPECT_EQ(scene.count<PlayerDead2>(), 0);
  EXPECT_EQ(scene.count<BeholderBossDead>(), 0);
  EXPECT_TRUE(scene.first<ChestBig>()->show);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

TEST(Driller, RisesHoversFiresThreeEmbersDivesAndComesBack) {
  BossRoom scene(RoomId::boss3);
  Driller& driller = static_cast<Driller&>(scene.boss());
  const Vec placed = driller.position();
  EXPECT_EQ(scene.count<ScreenShake>(), 1);
  std::vector<int> shots, dives, returns;
  double highest = placed.y;
  for (int frame = 1; frame <= 1400; ++frame) {
    const int embers = scene.count<DrillerShot>();
    const Driller::State was = driller.state;
    scene.run();
    highest = std::min(highest, driller.y);
    if (scene.count<DrillerShot>() > embers) shots.push_back(frame);
    // Every change to a state other than the dive is taken for a return. One round lasts 660
    // frames: the dive at 420 comes again at 1080, and the return at 660 again at 1320.
    if (driller.state != was) (driller.state == Driller::State::dive ? dives : returns).push_back(frame);
  }
  EXPECT_NEAR(highest, placed.y - 480, 4);
  EXPECT_EQ(shots, (std::vector{240, 300, 360, 900, 960, 1020}));
  EXPECT_EQ(dives, (std::vector{420, 1080}));
  EXPECT_EQ(returns, (std::vector{660, 1320}));
}

TEST(Driller, ItsDrillBoresOutThroughTheRoofAndDropsWhereKelmStood) {
  BossRoom scene(RoomId::boss3);
  scene.run(420);
  DrillerDrill& drill = *scene.first<DrillerDrill>();
  EXPECT_EQ(drill.state, DrillerDrill::State::turn);
  scene.run_until([&] { return drill.state == DrillerDrill::State::rise; });
  scene.run_until([&] { return drill.state == DrillerDrill::State::fall; });
  EXPECT_LT(drill.box().bottom, 64 + 64) << "it stopped in the roof";
  // The hero is moved only after the drill has begun its fall state, so an x of 700 shows that it
  // looks for him then and not at the launch. It waits at -50, above the top of the room, until
  // falling is set.
  scene.hero().x = 700;
  scene.run(5);
  EXPECT_EQ(drill.x, 700);
  EXPECT_EQ(drill.y, -50);
  scene.run_until([&] { return drill.falling; });
  EXPECT_EQ(drill.vspeed, 6);
  scene.run_until([&] { return drill.y > 300; });
  EXPECT_EQ(drill.x, 700);
}

// A drill still up in the roof or on its way down when the driller comes back is not replaced, so every other dive
// has no drill to send.
TEST(Driller, MakesANewDrillOnlyWhenTheLastHasGone) {
  BossRoom scene(RoomId::boss3);
  std::vector<bool> drill_sent;
  std::vector<int> new_drills;
  InstanceId drill = scene.first<DrillerDrill>()->id();
  for (int frame = 1; frame <= 2600; ++frame) {
    // The drill is looked up again in every frame, since it may have gone. The id of the last one
    // is kept meanwhile, so its successor is recognised as new.
    scene.run();
    const DrillerDrill* now = scene.first<DrillerDrill>();
    if (now && now->id() != drill) {
      new_drills.push_back(frame);
      drill = now->id();
    }
    // True at frames 420, 1080, 1740 and 2400, the four dives within the watch. The return at 660
    // finds the first drill still about, the one at 1320 makes a new drill, and the one at 1980
    // finds that one in turn.
    if (frame % 660 == 420) drill_sent.push_back(now && now->state == DrillerDrill::State::turn);
  }
  EXPECT_EQ(drill_sent, (std::vector{true, false, true, false}));
  EXPECT_EQ(new_drills, (std::vector{1320}));
}

TEST(Driller, WithNoHeroItsEmbersLoopInPlace) {
  BossRoom scene(RoomId::boss3);
  // The first ember comes at 240 and the second at 300. Removing the hero at 230 and looking at
  // 290 leaves exactly one ember, and it was fired with nobody to aim at.
  scene.run(230);
  scene.hero().remove();
  scene.run(60);
  const DrillerShot& ember = *scene.first<DrillerShot>();
  EXPECT_EQ(ember.velocity(), (Vec{0, 0}));
  const Box loop = [&] {
    // The box grows to take in every place the ember covers in 90 frames. Its velocity is zero, so
    // a loop in place must stay small, while a drift would stretch the box past the limits below.
    Box range = ember.box();
    for (int frame = 0; frame < 90; ++frame, scene.run()) {
      range = {std::min(range.left, ember.box().left), std::min(range.top, ember.box().top),
               std::max(range.right, ember.box().right), std::max(range.bottom, ember.box().bottom)};
    }
    return range;
  }();
  EXPECT_LT(loop.width(), 60);
  EXPECT_LT(loop.height(), 60);
}

TEST(Driller, ItsDeathPutsOutTheEmbersAndThrowsOffTheDrill) {
  BossRoom scene(RoomId::boss3);
  // By now the three embers of the first round are out and the dive at 420 has sent off the drill,
  // so the death has both to clear away.
  scene.run(500);
  EXPECT_EQ(scene.count<DrillerShot>(), 3);
  scene.boss().enemy_hp = 0;
  scene.run();
  EXPECT_EQ(scene.count<DrillerShot>(), 0);
  EXPECT_EQ(scene.count<DrillerDrill>(), 0);
  EXPECT_EQ(scene.count<DrillDead>(), 1);
  EXPECT_EQ(scene.count<DrillerDead>(), 1);
  scene.run(120);
  EXPECT_EQ(scene.count<DrillDead>(), 0) << "it fell out of the room";
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

TEST(ReaperBoss, ComesOnlyWhenCalledFadingInOverItsMist) {
  BossRoom scene(RoomId::boss4);
  scene.enter(RoomId::boss4);  // as the room's own set-up leaves it, waiting for the opening scene
  scene.run(300);
  EXPECT_EQ(scene.count<ReaperBoss>(), 0);
  EXPECT_FALSE(scene.shows("boss_health"_sprite));

  // The flag that calls the reaper is raised by hand. The mist then lasts 50 frames and the fading
  // in 51, so the boss is there after 101.
  for (ReaperAppear& mist : scene.game().every<ReaperAppear>()) mist.appear = true;
  const Vec mist = scene.first<ReaperAppear>()->position();
  EXPECT_EQ(scene.run_until([&] { return scene.count<ReaperBossAppear>() == 1; }), 50);
  EXPECT_EQ(scene.run_until([&] { return scene.count<ReaperBoss>() == 1; }), 51);
  EXPECT_EQ(scene.count<ReaperAppear>(), 0);
  EXPECT_EQ(scene.first<ReaperBoss>()->position(), (mist + Vec{2, 26}));
  scene.run();
  EXPECT_TRUE(scene.shows("boss_health"_sprite));
}

// Nothing for its fire to meet but the floor far below, and nothing to turn it.
constexpr std::string_view open_yard = "view fixed\nsize 32 40\ngrid\n0-37|.*\n38-39|#*\n\nat 510 432 ReaperAppear\n";

// Its round, in frames after it has come, against the frame table of its design.
TEST(ReaperBoss, HoldsRoamsThrowingPairsThenGoesHomeForTenVolleys) {
  BossRoom scene(RoomId::blank);
  scene.enter(std::string(open_yard), RoomId::boss4);
  scene.run_until([&] { return scene.count<ReaperBoss>() == 1; });
  ReaperBoss& reaper = static_cast<ReaperBoss&>(scene.boss());
  const Volley round = watch_shots<ReaperFire>(scene, 1400);
  std::vector<int> pairs;
  // Every volley is two shots of the same frame, so every second entry is enough.
  for (std::size_t shot = 0; shot < round.frames.size(); shot += 2) pairs.push_back(round.frames[shot]);
  std::vector<int> expected;
  // Nineteen pairs, 30 frames apart, and so shots 0 to 37. The ten volleys at home follow from 870
  // to 1140, and after 180 frames of rest the next roam starts.
  for (int frame = 240; frame <= 780; frame += 30) expected.push_back(frame);  // the last as the roam ends
  for (int k = 0; k < 10; ++k) expected.push_back(870 + 30 * k);
  expected.push_back(1380);  // the next roam began at 1320
  EXPECT_EQ(pairs, expected);

  // Seen a frame after the throw, once gravity and drag have had a frame: so within 0.05 across, 0.25 up.
  const auto thrown = [&](std::size_t shot, Vec speed) {
    EXPECT_NEAR(round.speeds[shot].x, speed.x, 0.05) << "shot " << shot;
    EXPECT_NEAR(round.speeds[shot].y, speed.y, 0.25) << "shot " << shot;
  };
  for (std::size_t pair = 0; pair < 19; ++pair) {
    thrown(2 * pair, {-1, -6});
    thrown(2 * pair + 1, {1, -6});
  }
  // By the rule for the later volleys, the first would go straight up, as k is 0. It crosses
  // instead: the left shot flies right and the right one left. The last, with k = 9, leaves at 4.5
  // to either side and 10.5 upwards.
  thrown(38, {1, -6});  // the first volley crosses
  thrown(39, {-1, -6});
  for (int k = 1; k < 10; ++k) {
    thrown(38 + 2 * k, {-k / 2.0, -6 - k / 2.0});
    thrown(39 + 2 * k, {k / 2.0, -6 - k / 2.0});
  }
  EXPECT_EQ(reaper.state, ReaperBoss::State::roam);
}

TEST(ReaperBoss, AtFortyPercentFiresFasterAndRestsLess) {
  BossRoom scene(RoomId::blank);
  scene.enter(std::string(open_yard), RoomId::boss4);
  scene.run_until([&] { return scene.count<ReaperBoss>() == 1; });
  ReaperBoss& reaper = static_cast<ReaperBoss&>(scene.boss());
  reaper.enemy_hp = 26;  // 40 percent
  const Volley round = watch_shots<ReaperFire>(scene, 1300);
  // Entries 0 and 1 are the same pair, so the gap to the next pair is between 0 and 2: 20 frames
  // instead of 30.
  EXPECT_EQ(round.frames[2] - round.frames[0], 20);
  // The tenth volley at 1140, then 90 frames of rest and a new roam, whose first pair comes 60 frames in.
  const auto tenth = std::ranges::find(round.frames, 1140);
  ASSERT_NE(tenth, round.frames.end());
  // The search stops at the first of the two shots at 1140, so two further on is the next pair. It
  // is due at 1290, just inside the watch of 1300.
  EXPECT_EQ(*(tenth + 2), 1140 + 90 + 60);
}

TEST(ReaperBoss, TurnsAtAMarkerOnlyWhileRoamingAndNotAgainForAWhile) {
  BossRoom scene(RoomId::boss4);
  ReaperBoss& reaper = static_cast<ReaperBoss&>(scene.boss());
  scene.run(200);
  ASSERT_EQ(reaper.state, ReaperBoss::State::roam);
  const int heading = reaper.facing;
  // The watch covers frames 200 to 760, which ends before the roam does at 780.
  const std::vector<int> turns = moments(scene, 560, [&] { return reaper.change_facing; });
  ASSERT_GE(turns.size(), 2u);
  EXPECT_GE(turns[1] - turns[0], 120);
  // An even number of turns brings back the old heading, an odd number reverses it.
  EXPECT_EQ(reaper.facing, turns.size() % 2 == 0 ? heading : -heading);

  scene.run_until([&] { return reaper.state == ReaperBoss::State::idle; });
  scene.run(130);
  const int at_rest = reaper.facing;
  // The marker is put right on the resting reaper, where it would turn him if he were roaming.
  scene.spawn<EnemyBlocker>(reaper.position());
  scene.run(5);
  EXPECT_EQ(reaper.facing, at_rest);
}

TEST(ReaperBoss, ItsDeathPutsOutItsFireAndDropsTheOrbsToBreakOnTheGround) {
  BossRoom scene(RoomId::boss4);
  // The first pair of fires comes at 240, so by 300 there is some to put out.
  scene.run(300);
  ASSERT_GT(scene.count<ReaperFire>(), 0);
  scene.boss().enemy_hp = 0;
  scene.run();
  EXPECT_EQ(scene.count<ReaperFire>(), 0);
  EXPECT_GT(scene.count<Dust>(), 20);
  EXPECT_EQ(scene.count<ReaperBallDestroy>(), 2);
  EXPECT_EQ(scene.count<ReaperBossDead>(), 1);
  scene.run_until([&] { return scene.count<ReaperBallDestroy>() == 0; });
  // Counted from when the orbs have broken. The remains last 349 frames in all, so the orbs must
  // be gone within the first 148.
  const int crumbling = scene.run_until([&] { return scene.count<ReaperBossDead>() == 0; });
  EXPECT_GT(crumbling, 200);
  EXPECT_TRUE(scene.first<ChestBig>()->show);
}

}  // namespace
}  // namespace tolvane
