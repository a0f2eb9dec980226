#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/content/language.h"
#include "runtime/core/geometry.h"
#include "runtime/core/lines.h"
#include "runtime/core/name.h"
#include "runtime/core/name_table.h"

namespace tolvane {

// The room that a text has on screen. The tests hold every translation to it.
struct TextBox {
  Vec size;
  int font_scale = 1;
  bool wraps = false;
};

struct Text {
  std::string key;
  std::array<std::string, language_count> translations;
  std::optional<TextBox> box;

  const std::string& in(Language language) const { return translations[static_cast<int>(language)]; }
};

using TextTable = NameTable<TextId, Text>;

// Adds the texts of one file of data/texts. docs/texts.md describes the format.
Result<> parse_texts(const SourceFile& file, TextTable& table);

}  // namespace tolvane
