#pragma once

#include <array>
#include <string_view>

namespace tolvane {

enum class Language { english, turkish, german, japanese, chinese, korean };
inline constexpr int language_count = 6;
inline constexpr std::array<std::string_view, language_count> language_codes{"en", "tr", "de", "ja", "zh", "ko"};

}  // namespace tolvane
