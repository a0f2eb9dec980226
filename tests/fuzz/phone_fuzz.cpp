// The phone's own files, as the phone reads them at its start: "Game.ini", "Time.sav", "RatingTime.ini" and
// "consent.ini". Each input is put in all four, so every reader also meets the others' files.

#include "frame/saves/phone_files.h"
#include "frame/saves/progress_file.h"
#include "fuzz_game.h"

namespace tolvane::fuzz {
namespace {

const std::string files[] = {"Game.ini", "Time.sav", "RatingTime.ini", "consent.ini"};
// Leaves out "Time.sav", which gets a fresh seed but takes no part in the checks on stored text.
const std::string saved_files[] = {"Game.ini", "RatingTime.ini", "consent.ini"};

// The consent needs a load of its own after the start, so each restart here reads that file as
// well.
Game& start_phone(Machine& machine) {
  Game& game = machine.start_phone();
  load_consent(game);
  return game;
}

void save_all(Game& game) {
  mobile_savegame(game);
  save_rating(game);
  save_consent(game);
}

Texts saved(const Machine& machine) { return texts_of(machine.files, {"Game.ini", "RatingTime.ini", "consent.ini"}); }

}  // namespace

void write_seeds(const std::string& folder) {
  Machine machine;
  Game& fresh = start_phone(machine);
  save_all(fresh);
  save_gift_time(fresh);
  for (const std::string& file : files) write_seed(folder, file, machine.files.contents.at(file));

  // Starting again ends the first program, so `fresh` must not be used from here on.
  GlobalState& played = start_phone(machine).state;
  give_progress(played);
  played.did_rate = true;
  played.rating_time = 6;
  played.isGdprConsentGiven = Consent::refused;
  save_all(machine.game());
  for (const std::string& file : saved_files) write_seed(folder, "played-" + file, machine.files.contents.at(file));
}

void read_input(const std::string& input) {
  Machine machine;
  for (const std::string& file : files) machine.files.contents[file] = input;

  Game& game = start_phone(machine);
  const GlobalState& state = game.state;
  require_in_range(state,
                   {"money", "coin_collected", "kelm_life", "max_life", "current_weapon", "current_power",
                    "isGdprConsentGiven", "rem_hour", "rem_minute", "rem_second", "rating_time", "max_rating_time"});
  require_sound_tables(state);
  // The two are stored apart but must agree: level 2 means 3 lives.
  require(state.max_life == 1 + state.level_of(UpgradeRow::MaximumLife), "lives to match the upgrade");
  for (const std::string& file : saved_files) {
    const bool set_aside = machine.files.exists(file + ".bad");
    // Exactly one of the two names may exist; both or neither fails.
    require(set_aside != machine.files.exists(file), "a file either read or set aside");
    // Under whichever name the file now stands, its text must still be the input.
    require(machine.files.contents[set_aside ? file + ".bad" : file] == input, "reading to change no file");
  }

  save_all(game);
  const Texts first = saved(machine);
  save_all(start_phone(machine));
  require_same(first, saved(machine), "what was saved to read back as it was");
  // A ".bad" file left by the first reading still holds the input. Any other text in it would mean
  // that the restart refused a file which the game had just written.
  for (const std::string& file : saved_files) {
    require(!machine.files.exists(file + ".bad") || machine.files.contents[file + ".bad"] == input,
            "the game's own files to be readable");
  }
}

}  // namespace tolvane::fuzz
