#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/editions.h"
#include "frame/game.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"

// What the fuzz targets stand on, and the killed saves too. A target takes each input as the text of a file or an
// answer, has the game read it, and checks what the game made of it.

namespace tolvane::fuzz {

// Each target's own: has the game read one input, and checks what it made of it.
void read_input(const std::string& input);
// Each target's own: writes its seeds, files that the game's own writers made, into the folder.
void write_seeds(const std::string& folder);
void write_seed(const std::string& folder, const std::string& name, std::string_view text);

// The texts of those of the files that exist.
using Texts = std::map<std::string, std::string, std::less<>>;
Texts texts_of(const MemoryFiles& files, std::initializer_list<std::string_view> names);
// Unless both hold the same files with the same texts, shows the first that differs and fails.
void require_same(const Texts& before, const Texts& after, const char* promise);

// Some of everything that a player earns, for seeds that look played.
void give_progress(GlobalState& state);

// Ends the program when a promise is broken, so that the fuzzer keeps the input.
void require(bool holds, const char* promise);

// Each named field of `GlobalState` (see state_fields.h) within its range.
void require_in_range(const GlobalState& state, std::initializer_list<std::string_view> fields);
// Coins, bosses and upgrades each within what their rows allow.
void require_sound_tables(const Progress& progress);

// One player's machine: a save folder and a system, on which the programs of the editions start and end.
class Machine {
 public:
  // Over a folder in memory, or else over `disk`, which must outlive it.
  explicit Machine(Files* disk = nullptr) : folder_(disk ? *disk : files) {}
  Machine(const Machine&) = delete;

  HeadlessSystem system;
  MemoryFiles files;

  // Ends the program that runs, which saves its records, and starts the edition's afresh over the same files.
  Game& start(const Edition& edition);
  // The phone's, with its services instance, which reads the progress as the phone starts.
  Game& start_phone();
  Game& game() { return *game_; }
  void end();

  // Lets the frames pass in which the services answer.
  void run(int frames = 2);

 private:
  Files& folder_;
  std::optional<LocalServices> services_;
  std::optional<Game> game_;
};

}  // namespace tolvane::fuzz
