#pragma once

#include "runtime/draw/font.h"

// The faces of the game's screens. Each holds all six languages.
namespace tolvane::fonts {

inline constexpr Font upgrade3{1, true};  // labels and speech
inline constexpr Font upgrade2{1};        // small print
inline constexpr Font upgrade{2, true};
inline constexpr Font menu2{2};
inline constexpr Font menu3{2, true};
inline constexpr Font menu{3, true};
inline constexpr Font main{2, true};
inline constexpr Font datetime{1, true};
inline constexpr Font mobile_hud{2, true};
inline constexpr Font level_number{2, true};
inline constexpr Font level_complete{2, true};
inline constexpr Font AlphaEnd{4, true};

}  // namespace tolvane::fonts
