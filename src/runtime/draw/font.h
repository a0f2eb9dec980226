#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

// There is one typeface, whose glyphs are 16 pixels tall and 8 or 16 wide, so text is measured with no font at hand.
struct Font {
  int scale = 1;
  bool bold = false;   // thickens the narrow glyphs by a pixel without widening them
  bool heavy = false;  // thickens the wide glyphs too, within their cells

  constexpr int line_height() const { return 16 * scale; }
  friend constexpr bool operator==(Font, Font) = default;
};

// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

// At scale 1.
int glyph_width(char32_t character);

// A '#' ends a line.
std::vector<std::string_view> split_lines(std::string_view text);
Vec text_size(std::string_view text, Font font);

// Adds line breaks so that no line is wider than `width`: at the last blank, or with none at the last character that
// fits.
std::string wrap_text(std::string_view text, Font font, double width);

}  // namespace tolvane
