#pragma once

#include <optional>
#include <string_view>

#include "frame/saves/save_fields.h"

// Saving and loading through the console save group, which answers in a later frame, to `async_save_load`. Only the
// latest save and the latest load are listened for.

namespace tolvane {

class Game;
struct Answer;

void start_group_save(Game& game, std::string_view file, SaveFields::Layout layout);
void start_group_load(Game& game, std::string_view file);

enum class SaveOutcome { saved, failed };
// Logs the outcome. Empty for the answer to anything else.
std::optional<SaveOutcome> take_save_answer(Game& game, const Answer& answer);
// A missing or unreadable file gives a document with no keys. Empty for the answer to anything else.
std::optional<IniDocument> take_load_answer(Game& game, const Answer& answer);

}  // namespace tolvane
