#pragma once

#include <string_view>

// "Game.ini": all of the phone's progress. None of this does anything without the phone services instance.

namespace tolvane {

class Game;
class Formats;
struct Answer;
struct GlobalState;

inline constexpr std::string_view progress_file_name = "Game.ini";

// What the text of a progress file holds, read over `state`. False if it holds none.
bool read_progress(std::string_view text, const Formats& formats, GlobalState& state);

// Saves, and uploads the file to the cloud. False if it was not saved.
bool mobile_cloudsave(Game& game);
inline void mobile_savegame(Game& game) { mobile_cloudsave(game); }
inline void mobile_save_db(Game& game) { mobile_cloudsave(game); }

// Loads the local file, if there is one.
void mobile_cloudload(Game& game);

void ask_for_cloud_copy(Game& game);
// The copy replaces the local file and is loaded, unless it is no progress file or the game was saved since it was
// asked for.
void take_cloud_answer(Game& game, const Answer& answer);

}  // namespace tolvane
