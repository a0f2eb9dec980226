#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

inline constexpr int world_count = 4;
inline constexpr int levels_per_world = 18;  // six levels in three variants each
inline constexpr int level_count = world_count * levels_per_world;

// The level rooms have no enumerators: see `level_room`.
enum class RoomId {
  logo = 0,
  consent = 1,
  menu = 2,
  begin = 3,
  start = 4,  // the hub
  slimeBoss = 23,
  boss2 = 42,
  boss3 = 61,
  boss4 = 80,
  bonus1 = 81,
  bonus2,
  bonus3,
  bonus4,
  shop1 = 85,
  shop2,
  shop3,
  shop4,
  gameover = 112,  // the upgrade room
  end,
  intro,
  trailer,
  demo_end,
  blank,  // a bare floor for tests and tools
};

constexpr RoomId operator+(RoomId room, int steps) { return static_cast<RoomId>(static_cast<int>(room) + steps); }

// Worlds, levels and variants count from 1; rows of the hub from 0.
constexpr RoomId level_room(int world, int level, int variant) {
  return RoomId::start + (1 + (levels_per_world + 1) * (world - 1) + 3 * (level - 1) + (variant - 1));
}
constexpr RoomId level_room(int row) { return RoomId::start + (1 + row + row / levels_per_world); }
constexpr RoomId boss_room(int world) { return level_room(world, 6, 3) + 1; }
constexpr RoomId bonus_room(int world) { return RoomId::bonus1 + (world - 1); }
constexpr RoomId shop_room(int world) { return RoomId::shop1 + (world - 1); }

constexpr bool is_boss_room(RoomId room) {
  return room == RoomId::slimeBoss || room == RoomId::boss2 || room == RoomId::boss3 || room == RoomId::boss4;
}
constexpr bool is_level_room(RoomId room) {
  return room > RoomId::start && room < RoomId::boss4 && !is_boss_room(room);
}
constexpr bool is_bonus_room(RoomId room) { return room >= RoomId::bonus1 && room <= RoomId::bonus4; }
constexpr bool is_shop_room(RoomId room) { return room >= RoomId::shop1 && room <= RoomId::shop4; }

// The hub's row for a level room.
std::optional<int> level_row_of(RoomId room);
// Of a level, boss, bonus or shop room, or of the ending.
std::optional<int> world_of(RoomId room);

// As in data/rooms; empty for a number that is no room's.
std::string room_name(RoomId room);
std::optional<RoomId> room_named(std::string_view name);

}  // namespace tolvane
