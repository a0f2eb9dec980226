#pragma once

#include <array>
#include <string_view>

namespace tolvane {

enum class Language { english, turkish, german, japanese, chinese, korean };
inline constexpr int language_count = 6;
inline constexpr std::array<std::string_view, language_count> language_codes{"en", "tr", "de", "ja", "zh", "ko"};

// English for a code that is none of the six.
constexpr Language language_of_code(std::string_view code) {
  for (int index = 0; index < language_count; ++index) {
    if (language_codes[index] == code) return static_cast<Language>(index);
  }
  return Language::english;
}

}  // namespace tolvane
