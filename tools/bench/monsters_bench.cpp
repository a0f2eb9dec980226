// How the cost of a frame grows with the number of monsters in a room.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/ratios.h"

#include "app/editions.h"
#include "app/staging.h"
#include "frame/game.h"
#include "platform/assets.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"
#include "platform/services/local_services.h"
#include "runtime/room/room_file.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

// A shelf of floor with one monster of each sort on it, at every third cell, between walls.
constexpr ObjectKind crowd[] = {
    "SlimeBasic"_kind,  "SlimeBasic2"_kind, "SlimeAdv"_kind,      "Scorpion"_kind,    "Crab"_kind,
    "Mummy"_kind,       "Skeleton"_kind,    "Worm"_kind,          "SlimeJumper"_kind, "CandleGirl"_kind,
    "MushGreen"_kind,   "Jumper"_kind,      "Wraith"_kind,        "TableGreen"_kind,  "MechTurret"_kind,
    "CrystalBird"_kind, "Cauldron"_kind,    "MinibossSlime"_kind,
};
constexpr int shelf_rows = 6;
constexpr int columns = 64;

std::string room_of_shelves(int shelves) {
  std::string text = "size " + std::to_string(columns) + " " + std::to_string(shelves * shelf_rows + 3) + "\n";
  text += "view fixed\ngrid\n0|#.@.*#\n1|#*\n";  // the hero watches from a shelf of his own
  for (int shelf = 0; shelf < shelves; ++shelf) {
    const int top = 2 + shelf * shelf_rows;
    text += std::to_string(top) + "-" + std::to_string(top + shelf_rows - 2) + "|#.*#\n";
    text += std::to_string(top + shelf_rows - 1) + "|#*\n";
  }
  text += std::to_string(2 + shelves * shelf_rows) + "|#*\n\n";
  return text;
}

void frame_with_monsters(benchmark::State& state) {
  const std::string assets = *find_assets();
  static const Content content = *load_content(assets);
  static const RoomKit kit = *load_room_kit(assets, content.sprite_index);
  const int shelves = static_cast<int>(state.range(0));
  const Result<Room> parsed = parse_room({"shelves.room", room_of_shelves(shelves)}, kit);
  if (!parsed) return state.SkipWithError(parsed.failure().reason.c_str());

  HeadlessSystem system;
  MemoryFiles files;
  LocalServices services(files, system, services_of(phone_edition));
  Game game(phone_edition, all_kinds(), content, {&system, &files, &services.services()}, 1);
  start_in_room(game, *parsed, RoomId::blank);
  for (const std::string& fault : game.room_faults()) state.SkipWithError(fault.c_str());
  game.state.minutes = 60;  // no knives
  for (int shelf = 0; shelf < shelves; ++shelf) {
    const double floor = 32.0 * (2 + (shelf + 1) * shelf_rows - 1);
    int column = 3;
    for (ObjectKind kind : crowd) {
      Instance& monster = *game.spawn(kind, {32.0 * column, floor - 32});
      monster.move_to(monster.start = monster.position() + monster.footing());
      column += 3;
    }
  }
  for (int frame = 0; frame < 60; ++frame) game.advance({});
  for (auto _ : state) game.advance({});
  state.counters["monsters"] = game.count("Enemy"_kind);
}
// Fifty seconds of roaming: each frame measured is one of play, and none of them leaves its shelf in that time.
BENCHMARK(frame_with_monsters)->Arg(1)->Arg(10)->Iterations(3000);
const bool monsters_listed = add_ratio({"a frame, ten times the monsters", "x", 12, [](auto& f) {
                                          return f.times("frame_with_monsters/10", "frame_with_monsters/1");
                                        }});

}  // namespace
}  // namespace tolvane
