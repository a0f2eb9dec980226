// What holds for every monster.

#include <cmath>
#include <set>
#include <sstream>

#include "monsters/arena.h"
#include "runtime/draw/draw_list.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

using enum CorpseMotion;

// One row of expectations. The kind must match the registered name exactly, since it creates the
// monster, names the test and is what LeavesNoMonsterOut searches for; the name is the text shown
// on screen and may repeat between rows.
struct Monster {
  std::string_view kind;
  std::string_view name;
  HitPoints hit_points;
  // A word for each gem, listing the gems that it may be; 0 is none. "1 23" is a Gem1, and a Gem2 or a Gem3.
  std::string drops;
  CorpseMotion corpse = stay;
  SpriteId gibs;
  int bonus_score = 0;
  bool counts_as_kill = true;
  bool pale_corpse = false;  // even when a dagger killed it
};

// Rows are filled in member order, and members left off the end keep their defaults. An empty {}
// in the gibs place means no pieces and is there only to reach the members after it.
const Monster roster[] = {
    {"SlimeBasic", "Goo", {4, 6}, "1 1", stay, "dead_piece"_sprite},
    {"SlimeBasic2", "Toxic Goo", {4, 6}, "1 1", stay, "dead_piece2"_sprite},
    {"SlimeAdv", "Blood Goo", {7, 10}, "12 12", stay, "dead_piece3"_sprite},
    {"MobSlime", "Goo", {4, 6}, "1 1", stay, "dead_piece"_sprite, 0, false},
    {"Scorpion", "Scorri", {4, 6}, "1 1"},
    {"ScorpionAdv", "Gorni", {5, 8}, "12 12"},
    {"ScorpionEvil", "Gorni", {7, 10}, "23 23 23"},
    {"Crab", "Crab", {4, 6}, "1 1"},
    {"BigCrab", "Bubble Crab", {10, 16}, "1 1 3"},
    {"Jack", "Jacky", {6, 10}, "2 2"},
    {"Mummy", "Mummy Jr.", {5, 9}, "2 2"},
    {"Wraith", "Wraith Jr", {6, 10}, "1 1", tossed},
    {"EvilWraith", "Wraith", {12, 18}, "2 2", tossed},

    {"TempleBug", "Armored Bug", {12, 18}, "2 2"},
    {"CaveBug", "Armored Bug", {12, 18}, "2 2"},
    {"Worm", "Worm of Doom", {12, 20}, "2 2 3"},
    {"Sandworm", "Sand Worm", {15, 24}, "2 2 3"},
    {"CemeteryWorm", "Crittes", {20, 36}, "2 2 3"},
    {"Skeleton", "Skel", {8, 12}, "2 2", tossed},
    {"SkeletonAdv", "Skelon", {10, 18}, "2 2", tossed},

    {"SlimeJumper", "Blood Goo", {7, 10}, "12 12", stay, "dead_piece3"_sprite},
    {"GhostSlime", "Dead Goo", {12, 16}, "12 12", stay, "dead_piece3"_sprite},
    {"TableGreen", "Stoolian", {4, 8}, "12 12", tossed},
    {"TableGray", "Stoolian", {4, 8}, "12 12", tossed},
    {"CandleGirl", "Dolores", {6, 10}, "23 23"},
    {"CandleGirlAdv", "Dolores", {7, 12}, "23 23"},
    {"MushGreen", "Green Spore", {9, 14}, "12 12", tossed},
    {"MushBlue", "Blue Spore", {12, 18}, "23 23", tossed},
    {"MushRed", "Red Spore", {12, 18}, "23 23", tossed},
    {"Jumper", "Jumper", {6, 8}, "12 12", tossed, "dead_piece4"_sprite},

    {"Book", "Evil Tome", {3, 5}, "12 12", tossed, {}, 0, true, true},
    {"Banshee", "Banshee", {4, 7}, "12 12", tossed, {}, 0, true, true},
    {"Ghost", "Guul", {8, 12}, "12 12", tossed, {}, 0, true, true},
    {"Crow", "Crow", {6, 10}, "12 12", tossed, {}, 0, true, true},
    {"Bat", "Bat", {2, 5}, "1 02", tossed, {}, 0, true, true},
    {"BatRoam", "Bat", {4, 6}, "1 02", tossed, {}, 0, true, true},
    {"CaveBat", "Cave Bat", {8, 12}, "1 02", tossed, {}, 0, true, true},
    {"EvilBat", "Cave Bat", {8, 12}, "3 02", tossed, {}, 0, true, true},
    {"BeholderBasic", "Beholder", {12, 18}, "1 1", tossed, {}, 0, true, true},
    {"BeholderAdv", "Watcher", {20, 32}, "23 23", tossed, {}, 0, true, true},
    {"Jellyfish", "Jolyon", {5, 8}, "2 2", float_up},

    {"MechTurret", "Mech SX-01", {10, 14}, "1 1 3"},
    {"MechTurret2", "Mech SX-8", {16, 22}, "1 1 2 3"},
    {"CaveMech", "Mech SC-04", {12, 20}, "1 1 3"},
    {"CaveMech2", "Mech SC-12", {18, 26}, "1 1 3"},
    {"Mechfly", "Mech RK-251", {14, 22}, "1 1 4 3"},
    {"Mechfly2", "Mech RK-255", {22, 35}, "2 2 4 3"},
    {"EvilBall", "Flamy", {12, 18}, "2 2 4 3"},
    {"CrystalBird", "Gem Bird", {12, 18}, "2 30", stay, {}, 0, true, true},
    {"Cauldron", "Cauldron", {5, 9}, "123 123 123 123", stay, "dead_piece2"_sprite},
    {"MinibossSlime", "Stinky", {10, 16}, "123 123 123 123", stay, "dead_piece2"_sprite},

    {"Bloodghost", "Blood Ghost", {30, 50}, "42 42", tossed, {}, 100, true, true},
    {"ShadowBat", "One Eye", {20, 40}, "3 20", tossed, {}, 150, true, true},
    {"ShadowWorm", "Shadow Reptile", {40, 60}, "2 2 3", stay, {}, 250},
};

// A haul is its gems' numbers in order, as in "113".
std::set<std::string> possible_hauls(const std::string& drops) {
  // Starts from one empty haul, because an empty set would give the loops nothing to extend. "12
  // 12" grows from {""} to {"1", "2"} and then to {"11", "12", "22"}.
  std::set<std::string> hauls{""};
  std::istringstream words(drops);
  for (std::string choices; words >> choices;) {
    std::set<std::string> longer;
    for (const std::string& haul : hauls) {
      for (char gem : choices) {
        // A 0 passes the haul on unchanged, so "1 02" yields "1" and "12".
        std::string next = gem == '0' ? haul : haul + gem;
        // Sorting makes "21" and "12" the same haul, and matches the order in which take_haul
        // lists gems.
        std::ranges::sort(next);
        longer.insert(next);
      }
    }
    hauls = longer;
  }
  return hauls;
}

// Lists the gems in the room in ascending order and removes them, so that the next death is not
// credited with gems from the last one. Two Gem1 and a Gem3 give "113".
std::string take_haul(Game& game) {
  std::string haul;
  for (char gem : {'1', '2', '3', '4'}) {
    const ObjectKind kind(std::string("Gem") + gem);
    haul.append(game.count(kind), gem);
    game.remove_every(kind);
  }
  return haul;
}

CorpseMotion motion_of(const EnemyCorpse& corpse) {
  // Gravity is tested first, so a tossed corpse counts as tossed even while it is still moving
  // upward. Only one without gravity can count as floating.
  return corpse.gravity > 0 ? tossed : corpse.vspeed < 0 ? float_up : stay;
}

class EveryMonster : public testing::TestWithParam<Monster> {
 protected:
  const Monster& expected = GetParam();
  // Depends on expected being declared above it, as members are initialised in order of
  // declaration.
  const ObjectKind kind{expected.kind};
};

TEST_P(EveryMonster, FallsToAsManyDaggersAsItHasHitPoints) {
  for (bool retro : {false, true}) {
    SCOPED_TRACE(retro ? "Retro" : "Normal");
    Arena arena;
    arena.state().retro = retro;
    const int hit_points = retro ? expected.hit_points.retro : expected.hit_points.normal;
    const Enemy& monster = arena.place(kind);

    for (int thrown = 0; thrown < hit_points; ++thrown) {
      // Stops the test if the monster dies early, before the reference to it is used for another
      // hit.
      ASSERT_EQ(arena.count(kind), 1) << "after " << thrown;
      arena.hit(monster, thrown % 2 ? from_left : from_right);
    }
    EXPECT_TRUE(arena.shows(expected.name));
    arena.run();
    ASSERT_EQ(arena.count(kind), 0);

    const int kills = expected.counts_as_kill;
    EXPECT_EQ(arena.state().enemy_killed, kills);
    EXPECT_EQ(arena.state().monster_count, kills);
    // The base score follows the hit points of the mode being played: 10 up to ten, 20 above.
    // Bloodghost, with 30 or 50, gives 20 + 100 = 120, while MobSlime counts as no kill and gives
    // 0.
    EXPECT_EQ(arena.state().score, kills * (hit_points > 10 ? 20 : 10) + expected.bonus_score);

    ASSERT_EQ(arena.count<EnemyCorpse>(), 1);
    EXPECT_EQ(motion_of(*arena.first<EnemyCorpse>()), expected.corpse);
    EXPECT_EQ(arena.first<EnemyCorpse>()->draw_color, expected.pale_corpse ? colours::white : colours::red);
    const int gibs = arena.count<EnemyDeadPiece>();
    EXPECT_TRUE(expected.gibs ? gibs >= 8 && gibs <= 12 && arena.shows(expected.gibs) : gibs == 0) << gibs;
    arena.run_until([&] { return arena.count<EnemyCorpse>() + arena.count<EnemyDeadPiece>() == 0; }, 120);
  }
}

TEST_P(EveryMonster, DropsItsGemsAndNoOthers) {
  const std::set<std::string> possible = possible_hauls(expected.drops);
  std::set<std::string> seen;
  Arena arena;
  // The number of deaths grows with the number of hauls, as each one has to turn up at least once:
  // "123 123 123 123" has 15 possible hauls and so gets 600 deaths.
  for (std::size_t deaths = 0; deaths < 40 * possible.size(); ++deaths) {
    arena.place(kind).remove();
    seen.insert(take_haul(arena.game()));
  }
  EXPECT_EQ(seen, possible);
}

TEST_P(EveryMonster, CopesWithNoHeroAWallRoundItOrNoFloor) {
  // The monster goes into column 16, row 15 each time. That is open space above the floor in the
  // first room, solid wall in the second, and open air with nothing beneath it in the third.
  const std::pair<const char*, std::string> rooms[] = {
      {"no hero", "grid\n0-15|#.*#\n16-17|#*\n"},
      {"walled in", "grid\n0-2|#.*#\n3|#.@.*#\n4-17|#*\n"},
      {"no floor", "grid\n0-2|.*\n3|..@\n4|####\n5-17|.*\n"},
  };
  for (const auto& [trouble, room] : rooms) {
    SCOPED_TRACE(trouble);
    Scene scene;
    scene.enter(room + "\ncell 16 15 " + std::string(expected.kind) + "\n");
    for (int seconds = 0; seconds < 10; ++seconds) {
      scene.run(frames_per_second);
      scene.game().draw();
      for (Enemy& monster : scene.game().all<Enemy>()) {
        ASSERT_TRUE(std::isfinite(monster.x) && std::isfinite(monster.y));
        // Calls the collision handler directly, so the monster is struck wherever it has got to,
        // without waiting for a knife to reach it.
        monster.collision_Attack(scene.spawn<KelmKnife>(monster.position()));
        // Restores full health after each of the first eight strikes to keep the monster going,
        // then sets 0. The zero set on the ninth pass leaves one more second for it to die before
        // the final count.
        monster.enemy_hp = seconds < 8 ? monster.enemy_max_hp : 0;
      }
    }
    EXPECT_EQ(scene.count(kind), 0);
  }
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores, which
// limits what a row's kind can be.
INSTANTIATE_TEST_SUITE_P(Roster, EveryMonster, testing::ValuesIn(roster),
                         [](const auto& row) { return std::string(row.param.kind); });

TEST(Roster, LeavesNoMonsterOut) {
  const int enemy = all_kinds().find(kind_of<Enemy>)->index;
  for (const Kind& kind : all_kinds()) {
    // Passes over kinds that cannot be created and those not descended from Enemy. Any other kind
    // without a row in the roster fails here, so a new monster needs its row.
    if (!kind.make || !kind.in_lineage[enemy]) continue;
    EXPECT_NE(std::ranges::find(roster, kind.name, &Monster::kind), std::end(roster)) << kind.name;
  }
}

}  // namespace
}  // namespace tolvane
