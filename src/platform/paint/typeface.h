#pragma once

#include <SDL_ttf.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/paint/image.h"
#include "platform/sdl.h"
#include "runtime/draw/draw_list.h"

namespace tolvane {

// The game's one font, rasterised a glyph at a time as texts need them.
class Typeface {
 public:
  static Result<Typeface> open(const std::string& assets);

  // As the font itself has it. Empty for a character that it lacks.
  std::optional<int> advance_of(char32_t character) const;
  // The line in its colours, a texel to each dot of the font.
  Image render(const TextCommand& line);

 private:
  static constexpr int glyph_size = 16;
  // A row of dots to each number, with the leftmost dot in the lowest bit.
  using Glyph = std::array<std::uint16_t, glyph_size>;

  static void close(TTF_Font* font);
  explicit Typeface(TTF_Font* font) : font_(font) {}
  const Glyph& glyph(char32_t character);

  Owned<TTF_Font, close> font_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace tolvane
