/*
 * Draws a text into a box of fixed size. block_of() renders the lines at the font's own size and
 * stacks them; of() then colours, scales, places, thickens and edges the block and lays it over
 * its shadow. Each step works on what the one before made, so the edge goes round thickened
 * strokes and the shadow takes in the edge.
 */
#include "bake/lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "bake/colouring.h"
#include "bake/shaping.h"
#include "bake/surface.h"
#include "runtime/core/lines.h"

namespace tolvane::bake {
namespace {

constexpr const char* font_file = "/usr/share/fonts/opentype/unifont/unifont.otf";
constexpr int line_height = 16;

Picture glyphs_of(const std::string& line) {
  static std::mutex font_in_use;
  // Rendering uses the one shared font, so the lock is held until the picture is made. The font is
  // opened only once, so after a failure each later call throws as well.
  const std::scoped_lock lock(font_in_use);
  static TTF_Font* const font = TTF_Init() == 0 ? TTF_OpenFont(font_file, line_height) : nullptr;
  if (!font) throw Mistake("cannot open " + std::string(font_file));
  if (line.empty()) return Picture({}, Picture::screen_density);
  return picture_of(owned(TTF_RenderUTF8_Solid(font, line.c_str(), {255, 255, 255, 255})), Picture::screen_density);
}

// The strokes of the wide scripts are too close together to thicken.
bool is_latin(std::string_view text) {
  // In UTF-8, kana and Chinese characters begin with this byte or a higher one; accented letters,
  // and curly quotes at 0xe2, stay below.
  constexpr unsigned char first_wide_lead_byte = 0xe3;
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < first_wide_lead_byte; });
}

int aligned(Lettering::Align align, int spare) {
  return align == Lettering::Align::left ? 0 : align == Lettering::Align::right ? spare : spare / 2;
}

Picture block_of(std::string_view text, Lettering::Align align) {
  Frames lines;
  int width = 1;
  for (const std::string& line : split(text, '#')) {
    lines.push_back(glyphs_of(line));
    width = std::max(width, lines.back().box.width);
  }
  const Rect box{0, 0, width, line_height * static_cast<int>(lines.size())};
  Picture block(box, Picture::screen_density);
  for (int row = 0; const Picture& line : lines) {
    block.lay(line.moved(aligned(align, width - line.box.width), line_height * row++));
  }
  // Brings back the full rows, whatever lay() has made of the box, so that empty lines keep their
  // height.
  block.box = box;
  return block;
}

}  // namespace

Picture Lettering::of(std::string_view text) const {
  const Picture block = filled(block_of(text, align), colour);
  // The first size that fits wins, so larger ones must come first, and the list can't be empty. A
  // block of 100 by 32 in a box of 160 by 60 skips 2 (200 wide) and takes 1.5 (150 by 48).
  const auto size = std::ranges::find_if(
      sizes, [&](double scale) { return block.box.width * scale <= width && block.box.height * scale <= height; });
  if (size == sizes.end()) {
    throw Mistake(in_quotes(text) + " needs " + to_text(block.box.width * sizes.back() / 2) + " by " +
                  to_text(block.box.height * sizes.back() / 2) + " and overflows its box");
  }

  Picture letters = resized(block, rounded(block.box.width * *size), rounded(block.box.height * *size));
  letters = letters.moved(aligned(align, width - letters.box.width), (height - letters.box.height) / 2);
  if (bold && is_latin(text)) letters.lay(shifted(letters, 1, 0));
  if (edge) letters = outlined(letters, *edge, rounded(*size));

  Picture result({0, 0, width, height}, Picture::screen_density);
  if (shadow) result.lay(shifted(filled(letters, *shadow), rounded(*size), rounded(*size)));
  result.lay(letters);
  return result;
}

}  // namespace tolvane::bake
