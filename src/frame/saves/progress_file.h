#pragma once

namespace tolvane {

class Game;

inline void mobile_savegame(Game&) {}

}  // namespace tolvane
