/*
 * Opens the font and turns lines of text into images, one texel to a dot. `render` walks the
 * characters from left to right and takes each one's rows of bits from `glyph`, which rasterises a
 * character once and keeps it. Colour is applied only in `render`, so the kept glyphs serve every
 * colour and weight.
 */
#include "platform/paint/typeface.h"

#include <algorithm>
#include <bit>

namespace tolvane {
namespace {

// `share` is measured from the top-left corner, from 0 to 1 each way.
Colour colour_at(const CornerColours& corners, Vec share) {
  return mix(mix(corners.top_left, corners.top_right, share.x), mix(corners.bottom_left, corners.bottom_right, share.x),
             share.y);
}

}  // namespace

Result<Typeface> Typeface::open(const std::string& assets) {
  const std::string path = assets + "/unifont.otf";
  if (TTF_Init() != 0) return sdl_failure(path);
  if (TTF_Font* const font = TTF_OpenFont(path.c_str(), glyph_size)) return Typeface(font);
  // The message is copied before SDL_ttf shuts down, and TTF_Quit balances the TTF_Init above, as
  // `close` does for a font that opened.
  const Failure failure = sdl_failure(path);
  TTF_Quit();
  return failure;
}

void Typeface::close(TTF_Font* font) {
  TTF_CloseFont(font);
  TTF_Quit();
}

std::optional<int> Typeface::advance_of(char32_t character) const {
  int advance = 0;
  if (!TTF_GlyphIsProvided32(font_.get(), character)) return std::nullopt;
  TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return advance;
}

Image Typeface::render(const TextCommand& line) {
  const bool shaded = line.colours != CornerColours(line.colours.top_left);
  const Pixel flat = to_pixel(line.colours.top_left);
  // One column more, for the thickening of the last glyph.
  Image image{static_cast<int>(text_size(line.text, {}).x) + 1, glyph_size};
  const ImageView texels = image.view();

  int left = 0;
  for (char32_t character : decode_utf8(line.text)) {
    const int width = glyph_width(character);
    const Glyph& rows = glyph(character);
    for (int y = 0; y < glyph_size; ++y) {
      unsigned dots = rows[y] & ((1u << width) - 1);
      // A narrow glyph may spill one dot into the next column: at width 8, bit 7 also sets bit 8.
      // A full-width glyph is masked to stay within its 16 dots.
      if (line.font.bold && width < glyph_size) dots |= dots << 1;
      if (line.font.heavy && width == glyph_size) dots |= (dots << 1) & ((1u << width) - 1);
      // Each pass clears the lowest set bit, so x only grows and the first dot past the edge ends
      // the row.
      for (; dots != 0; dots &= dots - 1) {
        const int x = left + std::countr_zero(dots);
        if (x >= texels.width) break;
        const Vec share{(x + 0.5) / texels.width, (y + 0.5) / texels.height};
        texels.row(y)[x] = shaded ? to_pixel(colour_at(line.colours, share)) : flat;
      }
    }
    left += width;
  }
  return image;
}

const Typeface::Glyph& Typeface::glyph(char32_t character) {
  const auto [entry, is_new] = glyphs_.try_emplace(character);
  Glyph& rows = entry->second;
  if (!is_new) return rows;

  // A new entry starts with all its rows zero. If rendering fails, it stays blank and is not tried
  // again.
  const Surface dots(TTF_RenderGlyph32_Solid(font_.get(), character, {255, 255, 255, 255}));
  for (int y = 0; dots && y < std::min(dots->h, glyph_size); ++y) {
    const Uint8* const row = static_cast<const Uint8*>(dots->pixels) + y * dots->pitch;
    for (int x = 0; x < std::min(dots->w, glyph_size); ++x) rows[y] |= (row[x] != 0) << x;
  }
  return rows;
}

}  // namespace tolvane
