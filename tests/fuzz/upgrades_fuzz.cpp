// The permanent upgrades of the desktop edition, as its title menu loads them: from "kelm_data.dat", a JSON object,
// or failing that from "kelm_db.sav" in the save group. Each input is put in both.

#include "frame/saves/upgrade_file.h"
#include "fuzz_game.h"
#include "runtime/host/formats.h"

namespace tolvane::fuzz {
namespace {

Game& start_and_load(Machine& machine) {
  Game& game = machine.start(desktop_edition);
  game.state.upgrade = upgrade_DB();
  load_securemap(game);
  machine.run();
  return game;
}

// Nothing of the game writes the secure file, so its seed is the upgrade file's numbers under its keys: the number of
// the row after the key's words.
std::string as_secure_map(const IniDocument& upgrades) {
  std::string map;
  for (const IniDocument::Section& section : upgrades.sections()) {
    const std::string row = section.name.substr(section.name.find_first_of("0123456789"));
    for (const auto& [key, value] : section.entries)
      map += (map.empty() ? "{" : ", ") + ('"' + key + row + "\": " + value);
  }
  return map + "}";
}

}  // namespace

void write_seeds(const std::string& folder) {
  Machine machine;
  save_db(machine.start(desktop_edition));
  write_seed(folder, "kelm_db.sav-fresh", machine.files.contents.at("kelm_db.sav"));
  give_progress(machine.game().state);
  save_db(machine.game());
  const std::string played = machine.files.contents.at("kelm_db.sav");
  write_seed(folder, "kelm_db.sav", played);
  write_seed(folder, "kelm_data.dat", as_secure_map(*machine.files.formats().parse_ini(played.c_str())));
}

void read_input(const std::string& input) {
  Machine machine;
  machine.files.contents["kelm_db.sav"] = machine.files.contents["kelm_data.dat"] = input;
  Game& game = start_and_load(machine);
  require_sound_tables(game.state);

  // What the game saves it must read back, from its own file alone.
  const UpgradeTable loaded = game.state.upgrade;
  save_db(game);
  machine.files.contents.erase("kelm_data.dat");
  const Texts first = texts_of(machine.files, {"kelm_db.sav"});
  require(start_and_load(machine).state.upgrade == loaded, "the upgrades saved to read back as they were");
  save_db(machine.game());
  require_same(first, texts_of(machine.files, {"kelm_db.sav"}), "the upgrade file to be saved as it was read");
}

}  // namespace tolvane::fuzz
