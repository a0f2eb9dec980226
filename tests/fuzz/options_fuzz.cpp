// The options files of the editions: "Options.sav" on the phone, "Options.ini" on the desktop and classic editions
// and "kelm_options.sav" in the consoles' save group. Each input is put in all three.

#include "frame/saves/options_files.h"
#include "fuzz_game.h"

namespace tolvane::fuzz {
namespace {

// Ties an edition to its options file and to the calls that read and write it. Load and save are
// plain function pointers, so a lambda in the table can't capture anything.
struct Reader {
  const Edition& edition;
  std::string_view file;
  void (*load)(Machine&);
  void (*save)(Game&);
};

// The console's options come back as an answer in the inbox, so loading means asking first and
// then handing over what is due.
void take_console_options(Machine& machine) {
  options_load(machine.game());
  for (const Answer& answer : machine.game().inbox().take_due()) take_options_answer(machine.game(), answer);
}

const Reader readers[] = {
    {phone_edition, "Options.sav", [](Machine& machine) { mobile_load_options(machine.game()); }, mobile_save_options},
    {classic_edition, "Options.ini",
     [](Machine& machine) { load_desktop_options(machine.game(), DesktopOptions::classic); },
     [](Game& game) { save_desktop_options(game, DesktopOptions::classic); }},
    {desktop_edition, "Options.ini",
     [](Machine& machine) { load_desktop_options(machine.game(), DesktopOptions::all); },
     [](Game& game) { save_desktop_options(game, DesktopOptions::all); }},
    {console_edition, "kelm_options.sav", take_console_options, options_save},
};

// The start makes a new game, so the options of an earlier one can come back only through the
// file.
Game& start_and_load(Machine& machine, const Reader& reader) {
  machine.start(reader.edition);
  reader.load(machine);
  return machine.game();
}

}  // namespace

void write_seeds(const std::string& folder) {
  for (const Reader& reader : readers) {
    Machine machine;
    reader.save(machine.start(reader.edition));
    write_seed(folder, std::string(reader.edition.name) + "-fresh",
               machine.files.contents.at(std::string(reader.file)));
    // The second seed holds values such as German and volume 8 in place of the fresh ones.
    give_progress(machine.game().state);
    reader.save(machine.game());
    write_seed(folder, std::string(reader.edition.name), machine.files.contents.at(std::string(reader.file)));
  }
}

void read_input(const std::string& input) {
  for (const Reader& reader : readers) {
    Machine machine;
    machine.files.contents[std::string(reader.file)] = input;
    Game& game = start_and_load(machine, reader);
    require_in_range(game.state, {"language", "effect_volume", "music_volume", "profile"});
    // Compares addresses, so the table must refer to the edition objects themselves. The classic
    // and desktop editions stop at German, the third language.
    if (&reader.edition != &phone_edition && &reader.edition != &console_edition) {
      require(game.state.language <= Language::german, "a language that the edition has");
    }

    // The first save may tidy up odd input, so the input itself isn't compared. From then on,
    // loading and saving again must change nothing.
    reader.save(game);
    const Texts first = texts_of(machine.files, {reader.file});
    reader.save(start_and_load(machine, reader));
    require_same(first, texts_of(machine.files, {reader.file}), "the options saved to read back as they were");
  }
}

}  // namespace tolvane::fuzz
