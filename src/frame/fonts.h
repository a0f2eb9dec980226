#pragma once

#include "runtime/content/language.h"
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
// `upgrade3` for the wide scripts, as heavy as its Latin lines.
inline constexpr Font JP_upgrade{1, true, true};
inline constexpr Font CH_upgrade{1, true, true};
inline constexpr Font KR_upgrade{1, true, true};

// `upgrade3`, or its heavy twin in the languages of wide glyphs.
constexpr Font upgrade3_in(Language language) {
  switch (language) {
    case Language::japanese: return JP_upgrade;
    case Language::chinese: return CH_upgrade;
    case Language::korean: return KR_upgrade;
    default: return upgrade3;
  }
}

}  // namespace tolvane::fonts
