// The cloud copy, as the phone takes it when "Game.ini" is gone: the copy replaces the file and is loaded.

#include "frame/saves/progress_file.h"
#include "fuzz_game.h"

namespace tolvane::fuzz {
namespace {

constexpr std::string_view copy_name = "cloud/Game.ini";

Game& start_without_progress(Machine& machine, const std::string& copy) {
  machine.files.contents.erase("Game.ini");
  machine.files.contents[std::string(copy_name)] = copy;
  Game& game = machine.start_phone();
  ask_for_cloud_copy(game);
  machine.run();
  return game;
}

}  // namespace

void write_seeds(const std::string& folder) {
  Machine machine;
  mobile_cloudsave(machine.start_phone());
  write_seed(folder, "fresh", machine.files.contents.at(std::string(copy_name)));
  give_progress(machine.start_phone().state);
  mobile_cloudsave(machine.game());
  write_seed(folder, "played", machine.files.contents.at(std::string(copy_name)));
}

void read_input(const std::string& input) {
  Machine machine;
  Game& game = start_without_progress(machine, input);
  require_in_range(game.state, {"money", "coin_collected", "kelm_life", "max_life", "current_weapon", "current_power"});
  require_sound_tables(game.state);
  if (!machine.files.exists("Game.ini")) {
    require(game.state.money == Progress().money, "a copy that is refused to change nothing");
    return;
  }

  // Taken: the copy's progress must now be the player's, as the file and as the game holds it.
  mobile_savegame(game);
  const Texts taken = texts_of(machine.files, {"Game.ini"});
  machine.start_phone();
  mobile_savegame(machine.game());
  require_same(taken, texts_of(machine.files, {"Game.ini"}), "the copy that was taken to stay the progress");
  start_without_progress(machine, taken.at("Game.ini"));
  mobile_savegame(machine.game());
  require_same(taken, texts_of(machine.files, {"Game.ini"}), "a copy of the game's own file to be taken whole");
}

}  // namespace tolvane::fuzz
