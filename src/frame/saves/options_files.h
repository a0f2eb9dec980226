#pragma once

// Each edition's options file. Loading when there is no file leaves the title menu's own defaults, except on consoles.

namespace tolvane {

class Game;
struct Answer;

// "Options.sav"
void mobile_save_options(Game& game);
void mobile_load_options(Game& game);

// "Options.ini" has three writers. Each touches only the keys that it knows.
enum class DesktopOptions {
  volumes,
  classic,  // also the language and the keyboard profile
  all,      // also full screen
};
void save_desktop_options(Game& game, DesktopOptions which);
void load_desktop_options(Game& game, DesktopOptions which);

// "kelm_options.sav", in the console save group.
void options_save(Game& game);
void options_load(Game& game);
// For the `async_save_load` of whoever called `options_load`. True if this was its answer, and the options are set.
bool take_options_answer(Game& game, const Answer& answer);

}  // namespace tolvane
