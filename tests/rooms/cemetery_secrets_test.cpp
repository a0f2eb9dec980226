// Two of the cemetery's secrets, found with nothing but the player's keys: each hidden block is hit from a floor or a
// block that Kelm can stand on, and what it reveals is reached by jumping from it.

#include <algorithm>
#include <functional>

#include "hero/pickups/equipment.h"
#include "hero/secrets/secrets.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// A few seconds of keys: walk one way, jump once or twice, and perhaps throw.
struct Move {
  int side = 0;  // -1 left, 1 right, 0 neither
  int walk_first = 0;
  int steer_from = 0;  // frames of the jump before the side is held
  int steer = 40;      // frames of the jump with the side held
  int jumps = 1;
  int second_jump_at = 14;
  int throw_at = -1;
  int frames = 90;
};

using Goal = std::function<bool(Game&)>;

// Plays the move up to the frame in which `done` holds, or to its end; says whether it held.
bool play(Game& game, const Move& move, const Goal& done) {
  for (int frame = 0; frame < move.walk_first + move.frames; ++frame) {
    Controls controls;
    const int air = frame - move.walk_first;
    if (move.side != 0 && (air < 0 || (air >= move.steer_from && air < move.steer_from + move.steer)))
      controls.keys.set(move.side < 0 ? KeyCode::left : KeyCode::right);
    const bool first = move.jumps >= 1 && air >= 0 && air < 10;
    const bool second = move.jumps >= 2 && air >= move.second_jump_at && air < move.second_jump_at + 10;
    if (first || second) controls.keys.set(KeyCode::s);
    if (air == move.throw_at) controls.keys.set(KeyCode::a);
    game.advance(controls);
    if (done(game)) return true;
  }
  return false;
}

// The first of many moves that brings `done` about, tried on copies, and then played on the game itself.
bool find_and_play(Game& game, bool throwing, const Goal& done) {
  for (int side : {-1, 1, 0}) {
    for (int walk : {0, 8, 16, 32}) {
      for (auto [steer_from, steer] : {std::pair{0, 10}, {0, 20}, {0, 40}, {16, 20}, {24, 20}}) {
        for (int jumps = 0; jumps <= 2; ++jumps) {
          for (int at = 2; at <= 30; at += 2) {
            const Move move{.side = side,
                            .walk_first = walk,
                            .steer_from = steer_from,
                            .steer = steer,
                            .jumps = jumps,
                            .second_jump_at = throwing ? 14 : at,
                            .throw_at = throwing ? at : -1};
            Game copy = game;
            if (play(copy, move, done)) return play(game, move, done);
            if (jumps == 0 && !throwing) break;
          }
        }
        if (side == 0) break;
      }
    }
  }
  return false;
}

struct CemeterySecrets : testing::Test {
  std::optional<Scene> scene;

  Game& enter(RoomId room) {
    scene.emplace(room);
    scene->run(2);
    scene->game().remove_every("Enemy"_kind);
    return scene->game();
  }

  static const HiddenPlatform* block_in(const Game& game, const Box& where) {
    return dynamic_cast<const HiddenPlatform*>(game.first_in(kind_of<HiddenPlatform>, where));
  }

  // Throws at the block until it gives way, each throw found afresh from the same place.
  static void break_block(Game& game, const Box& where, Vec stand_at) {
    for (int hit = 0; hit < 8 && block_in(game, where); ++hit) {
      game.first<Player>()->move_to(stand_at);
      const int hp = block_in(game, where)->hp;
      const bool hit_it =
          find_and_play(game, true, [&](Game& g) { return !block_in(g, where) || block_in(g, where)->hp < hp; });
      ASSERT_TRUE(hit_it || hp == 0) << "no throw from there reaches the block";
      for (int frame = 0; frame < 20; ++frame) game.advance({});
    }
    EXPECT_FALSE(block_in(game, where)) << "the block did not give way";
    game.first<Player>()->move_to(stand_at);
    game.advance({});
  }

  static bool stands_on(Game& game, const Box& ground) {
    const Player* kelm = game.first<Player>();
    if (!kelm) return false;
    const Box feet = kelm->box();
    return std::abs(feet.bottom - ground.top) < 2 && feet.right > ground.left && feet.left < ground.right;
  }
};

Vec standing_in(int column, int row) { return {column * 32.0 + 16, row * 32.0}; }

TEST_F(CemeterySecrets, TheHollowHillsTwoHiddenStepsLeadUpToTheTome) {
  Game& game = enter(level_room(4, 1, 3));
  std::vector<const HiddenPlatform*> steps;
  for (const HiddenPlatform& step : game.every<HiddenPlatform>()) steps.push_back(&step);
  ASSERT_EQ(steps.size(), 2u);
  std::ranges::sort(steps, [](auto* a, auto* b) { return a->y > b->y; });
  const Box lower = steps[0]->box(), upper = steps[1]->box();

  break_block(game, lower, game.first<Player>()->position());
  ASSERT_TRUE(find_and_play(game, false, [&](Game& g) { return stands_on(g, lower); }))
      << "the lower step is out of reach";
  break_block(game, upper, game.first<Player>()->position());

  ASSERT_TRUE(find_and_play(game, false, [&](Game& g) { return stands_on(g, upper); }))
      << "the upper step is out of reach";
  EXPECT_TRUE(find_and_play(game, false, [](Game& g) { return g.count("UpgradeUnlock"_kind) == 0; }));
  for (const Upgrade& row : game.state.upgrade.rows) EXPECT_FALSE(row.locked);
}

TEST_F(CemeterySecrets, TheBurrowsGlassesShowTheKeyOfTheChestOnTheWell) {
  Game& game = enter(level_room(4, 5, 1));
  const Box ground = game.first<HiddenPlatform4>()->box();
  break_block(game, ground, standing_in(37, 9));
  ASSERT_TRUE(game.first<EqGlasses>()->visible);

  ASSERT_TRUE(find_and_play(game, false, [&](Game& g) { return stands_on(g, ground); }));
  ASSERT_TRUE(find_and_play(game, false, [](Game& g) { return g.count(kind_of<EqGlasses>) == 0; }))
      << "the glasses are out of reach";
  EXPECT_TRUE(game.state.see_secret);
  ASSERT_EQ(game.count("KeySpawn"_kind), 0);
  ASSERT_EQ(game.count("ChestKey"_kind), 1);

  for (int frame = 0; frame < 90; ++frame) game.advance({});
  const Instance& key = *game.first("ChestKey"_kind);
  game.first<Player>()->move_to({key.x, key.y - 8});
  for (int frame = 0; frame < 5; ++frame) game.advance({});
  ASSERT_TRUE(game.state.chest_key);
  const Instance& chest = *game.first("LockedChest"_kind);
  game.first<Player>()->move_to({chest.box().centre().x, chest.box().bottom - 32});
  for (int frame = 0; frame < 60; ++frame) game.advance({});
  EXPECT_FALSE(game.state.chest_key) << "the chest did not take the key";
  EXPECT_GE(game.count("ParGem"_kind), 13);
}

}  // namespace
}  // namespace tolvane
