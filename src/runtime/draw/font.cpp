/*
 * Measures and breaks text by fixed glyph widths. UTF-8 is decoded first, so that widths are
 * summed over characters and not bytes. `wrap_text` marks its breaks with the same '#' that
 * `split_lines` cuts at, so its result can be measured or drawn as it is.
 */
#include "runtime/draw/font.h"

#include <algorithm>
#include <bit>

namespace tolvane {
namespace {

constexpr char32_t replacement = 0xFFFD;

int width_of(std::u32string_view line) {
  int width = 0;
  for (char32_t character : line) width += glyph_width(character);
  return width;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length of the sequence: none for ASCII, one for a stray
    // continuation byte. 0xE2 has three, so its low four bits are kept and two more bytes are due.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // Stops in front of a byte that continues nothing, so a sequence cut short costs one U+FFFD
    // and the next character is still read.
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += whole ? character : replacement;
  }
  return characters;
}

std::string encode_utf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t character : text) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast below keeps the low byte. U+20AC has two trailing bytes, and 0xFF80 >> 2 is 0x3FE0,
    // which leaves 0xE0 for the lead.
    const unsigned lead_bits = trailing == 0 ? 0 : 0xFF80 >> trailing;
    bytes += static_cast<char>(lead_bits | character >> 6 * trailing);
    for (int left = trailing - 1; left >= 0; --left) bytes += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
  }
  return bytes;
}

int glyph_width(char32_t character) {
  const bool half_width_form = character >= 0xFF61 && character <= 0xFFDC;
  return character >= 0x2E80 && character < replacement && !half_width_form ? 16 : 8;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // There is one more line than there are '#', so an empty text is still one line tall.
  for (std::size_t end; (end = text.find('#')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

Vec text_size(std::string_view text, Font font) {
  Vec size;
  for (std::string_view line : split_lines(text)) {
    size.x = std::max<double>(size.x, width_of(decode_utf8(line)) * font.scale);
    size.y += font.line_height();
  }
  return size;
}

std::string wrap_text(std::string_view text, Font font, double width) {
  std::u32string wrapped = decode_utf8(text);
  std::size_t start = 0;
  for (std::size_t at = 0; at < wrapped.size(); ++at) {
    const std::u32string_view line(&wrapped[start], at + 1 - start);
    if (wrapped[at] == '#') {
      // A single character stays even if it is too wide. Without that exception a break would be
      // put in front of it again and again.
      start = at + 1;
    } else if (line.size() > 1 && width_of(line) * font.scale > width) {
      if (const std::size_t blank = line.rfind(' '); blank != std::u32string_view::npos) {
        // Goes back to the blank, so that what follows it is measured again as part of the new
        // line.
        at = start + blank;
        wrapped[at] = '#';
      } else {
        wrapped.insert(at, 1, '#');
      }
      start = at + 1;
    }
  }
  return encode_utf8(wrapped);
}

}  // namespace tolvane
