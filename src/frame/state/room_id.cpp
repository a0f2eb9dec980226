/*
 * Translates rooms into level rows, worlds and names, and names back into rooms. The name of a
 * level room is computed from its row, while other names come from a table. The way back tries one
 * room after another through room_name, so both directions agree.
 */
#include "frame/state/room_id.h"

#include <utility>

namespace tolvane {
namespace {

using enum RoomId;

constexpr std::pair<RoomId, std::string_view> names[] = {
    {logo, "logo"},           {consent, "consent"},   {menu, "menu"},         {begin, "begin"}, {start, "start"},
    {slimeBoss, "slimeBoss"}, {boss2, "boss2"},       {boss3, "boss3"},       {boss4, "boss4"}, {bonus1, "bonus1"},
    {bonus2, "bonus2"},       {bonus3, "bonus3"},     {bonus4, "bonus4"},     {shop1, "shop1"}, {shop2, "shop2"},
    {shop3, "shop3"},         {shop4, "shop4"},       {gameover, "gameover"}, {end, "end"},     {intro, "intro"},
    {trailer, "trailer"},     {demo_end, "demo_end"}, {blank, "blank"},
};

}  // namespace

std::optional<int> level_row_of(RoomId room) {
  if (!is_level_room(room)) return std::nullopt;
  const int past_first = static_cast<int>(room) - static_cast<int>(level_room(0));
  // A room that is no level follows the levels of a world, so one is taken off for each world
  // passed: the first level of world 2 is levels_per_world + 1 past the first room and gets row
  // levels_per_world.
  return past_first - past_first / (levels_per_world + 1);
}

std::optional<int> world_of(RoomId room) {
  if (room == end) return world_count;
  for (int world = 1; world <= world_count; ++world) {
    const bool on_its_road = room >= level_room(world, 1, 1) && room <= boss_room(world);
    if (on_its_road || room == bonus_room(world) || room == shop_room(world)) return world;
  }
  return std::nullopt;
}

std::string room_name(RoomId room) {
  if (const std::optional<int> row = level_row_of(room)) {
    // Three rows in succession are the variants of one level: row 0 is w1_1 and row 1 is w1_1r2.
    const int level = 1 + *row % levels_per_world / 3, variant = 1 + *row % 3;
    const std::string plain = "w" + std::to_string(*world_of(room)) + "_" + std::to_string(level);
    return variant == 1 ? plain : plain + "r" + std::to_string(variant);
  }
  for (const auto& [id, name] : names) {
    if (id == room) return std::string(name);
  }
  return {};
}

std::optional<RoomId> room_named(std::string_view name) {
  // An empty name is refused, since room_name also gives an empty string for a room it has no name
  // for.
  for (RoomId room = logo; room <= blank && !name.empty(); room = room + 1) {
    if (room_name(room) == name) return room;
  }
  return std::nullopt;
}

}  // namespace tolvane
