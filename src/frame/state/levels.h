#pragma once

#include <array>

#include "frame/state/room_id.h"

namespace tolvane {

inline constexpr int coins_per_level = 3;

// A cell of the hub. Only `level_coins`, the best result, ever changes.
struct LevelRow {
  RoomId level_room;
  int level_number;
  int level_coins;
  int coins_needed;
};
using LevelTable = std::array<LevelRow, level_count>;

constexpr LevelTable mylevel_init() {
  LevelTable table{};
  for (int row = 0; row < level_count; ++row) table[row] = {level_room(row), row + 1, 0, 2 * row};
  return table;
}

enum class BossState { locked, open, beaten };

// A boss door of the hub. Only `boss_state` ever changes.
struct BossRow {
  RoomId boss_room;
  BossState boss_state;
  int coins_needed;
};
using BossTable = std::array<BossRow, world_count>;

inline constexpr BossTable locked_bosses{{
    {RoomId::slimeBoss, BossState::locked, 36},
    {RoomId::boss2, BossState::locked, 76},
    {RoomId::boss3, BossState::locked, 114},
    {RoomId::boss4, BossState::locked, 150},
}};

}  // namespace tolvane
