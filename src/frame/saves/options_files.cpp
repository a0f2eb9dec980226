/*
 * Stores the options of each edition through key layouts, which are plain functions that serve
 * both saving and loading. The larger layouts call the smaller ones and add keys, so a shared key
 * has one name and one range. Phone and desktop files are read and written at once. The console
 * only starts a request here, and its options change when the answer reaches
 * `take_options_answer`.
 */
#include "frame/saves/options_files.h"

#include "frame/game.h"
#include "frame/saves/save_group.h"
#include "runtime/host/ini_file.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr char section[] = "Options";
constexpr std::string_view console_file = "kelm_options.sav";
constexpr Volume default_volume{5};

void volume_keys(SaveFields& fields, GlobalState& state) {
  fields.section(section);
  fields.volume("Effect Volume", state.effect_volume);
  fields.volume("Music Volume", state.music_volume);
}

// The last language is the upper end of the accepted range. A stored language beyond it is
// refused, and the edition's default stands.
void shared_keys(SaveFields& fields, GlobalState& state, Language last_language) {
  volume_keys(fields, state);
  fields.whole("Language", state.language, Language::english, last_language);
  fields.whole("Profile", state.profile, KeyboardProfile::s_jumps, KeyboardProfile::up_jumps);
}

void phone_keys(SaveFields& fields, GlobalState& state) { shared_keys(fields, state, Language::korean); }

void classic_keys(SaveFields& fields, GlobalState& state) { shared_keys(fields, state, Language::german); }

void desktop_keys(SaveFields& fields, GlobalState& state) {
  classic_keys(fields, state);
  fields.flag("Full Screen", state.is_fullscreen);
}

void console_keys(SaveFields& fields, GlobalState& state) {
  phone_keys(fields, state);
  fields.flag("Full Screen", state.is_fullscreen);
  fields.flag("Vibration", state.vibration);
}

SaveFields::Layout keys_of(DesktopOptions which) {
  if (which == DesktopOptions::volumes) return volume_keys;
  return which == DesktopOptions::classic ? classic_keys : desktop_keys;
}

// Sets every option of the layout, and no other: to the file's value, or failing that to its default.
void read_options(Game& game, SaveFields::Layout layout, const IniDocument& document, Language default_language) {
  // Works in two passes. The defaults are written to a document through the same layout and read
  // into the game, then the file is read over them. Reading skips missing and invalid keys, so the
  // first pass shows through: an "Effect Volume" of 1.4 lies outside 0 to 1 and ends as
  // `default_volume`. Going through the layout also keeps the first pass from resetting options
  // that this layout doesn't list.
  GlobalState defaults;
  defaults.effect_volume = defaults.music_volume = default_volume;
  defaults.language = default_language;
  SaveFields::read(layout, game.state, SaveFields::write(layout, defaults));
  SaveFields::read(layout, game.state, document);
}

Language device_language(const Game& game) { return language_of_code(game.system().device().language); }

IniFile phone_file(Game& game) { return {game.files(), game.system(), "Options.sav", section}; }
IniFile desktop_file(Game& game) { return {game.files(), game.system(), "Options.ini", section}; }

}  // namespace

void mobile_save_options(Game& game) { phone_file(game).replace(SaveFields::write(phone_keys, game.state)); }

void mobile_load_options(Game& game) {
  // The device's language counts only when the file exists but holds no usable language.
  if (const auto document = phone_file(game).read()) read_options(game, phone_keys, *document, device_language(game));
}

void save_desktop_options(Game& game, DesktopOptions which) {
  desktop_file(game).update(SaveFields::write(keys_of(which), game.state));
}

void load_desktop_options(Game& game, DesktopOptions which) {
  if (const auto document = desktop_file(game).read()) read_options(game, keys_of(which), *document, Language::english);
}

void options_save(Game& game) { start_group_save(game, console_file, console_keys); }

void options_load(Game& game) { start_group_load(game, console_file); }

bool take_options_answer(Game& game, const Answer& answer) {
  const std::optional<IniDocument> document = take_load_answer(game, answer);
  // On consoles a missing file arrives as a document without keys, so this still runs and sets
  // every option of the layout to its default.
  if (document) read_options(game, console_keys, *document, device_language(game));
  return document.has_value();
}

}  // namespace tolvane
