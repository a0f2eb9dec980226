/*
 * Reads a theme file line by line into a Theme. parse_theme owns the Theme and ThemeReader fills
 * it through a reference, choosing a method by the first word; a word that is no keyword starts a
 * legend entry. A failing line ends the reading, and the half-filled theme is dropped. Layers,
 * dressings and placements are added in file order, which later decides what is drawn or tried
 * first, while a later background, tint or tiles line replaces the earlier one.
 */
#include "runtime/room/theme.h"

#include <string>

namespace tolvane {
namespace {

// The name in a tiles line is joined to these: "tiles keep" looks for keep_fill, keep_deep and so
// on, and read_tiles fails as soon as one cannot be found.
constexpr std::pair<std::string_view, const Sprite * TileSet::*> tile_suffixes[] = {
    {"_fill", &TileSet::fill},   {"_deep", &TileSet::deep},   {"_ledge", &TileSet::ledge},
    {"_shade", &TileSet::shade}, {"_top", &TileSet::top},     {"_bottom", &TileSet::bottom},
    {"_left", &TileSet::left},   {"_right", &TileSet::right}, {"_corners", &TileSet::corners},
};

std::optional<LayerFit> parse_fit(std::string_view word) {
  if (word == "tiled") return LayerFit::tiled;
  if (word == "skyline") return LayerFit::skyline;
  if (word == "canopy") return LayerFit::canopy;
  return std::nullopt;
}

class ThemeReader {
 public:
  ThemeReader(Theme& theme, const SpriteIndex& sprites) : theme_(theme), sprites_(sprites) {}

  // `words` must not be empty, since the first is read at once; parse_theme skips lines without
  // words for this.
  Result<> read(const Line& line, Words words) {
    const Words rest = words.subspan(1);
    if (words[0] == "background") return read_colour(line, rest, theme_.background);
    if (words[0] == "tint") return read_colour(line, rest, theme_.tint);
    if (words[0] == "layer") return read_layer(line, rest);
    if (words[0] == "tiles") return read_tiles(line, rest);
    if (words[0] == "dress") return read_dressing(line, rest);
    if (words[0] == "always") return read_instance(line, rest);
    return parse_legend_line(line, words, sprites_, theme_.legend);
  }

 private:
  static Result<> read_colour(const Line& line, Words words, Colour& colour) {
    const Failure expected = line.failure("expected: RED GREEN BLUE");
    if (words.size() != 3) return expected;
    const auto red = parse_int(words[0]), green = parse_int(words[1]), blue = parse_int(words[2]);
    if (!red || !green || !blue) return expected;
    colour = {*red, *green, *blue};
    return {};
  }

  Result<> read_layer(const Line& line, Words words) {
    const Failure expected = line.failure("expected: layer 0..3 SPRITE tiled|skyline|canopy [DRIFT]");
    if (words.size() < 3 || words.size() > 4) return expected;
    // An unreadable number becomes -1 and fails the range check with the rest. The upper bound is
    // the size of LayerPositions, because drawing uses the number as an index into it.
    const int number = parse_int(words[0]).value_or(-1);
    const std::optional<LayerFit> fit = parse_fit(words[2]);
    const std::optional<double> drift = words.size() == 4 ? parse_real(words[3]) : 0;
    if (number < 0 || number >= std::ssize(LayerPositions{}) || !fit || !drift) return expected;

    const Result<const Sprite*> sprite = find_sprite(line, words[1], sprites_);
    if (!sprite) return sprite.failure();
    theme_.layers.push_back({number, *sprite, *fit, *drift});
    return {};
  }

  Result<> read_tiles(const Line& line, Words words) {
    if (words.size() != 1) return line.failure("expected: tiles NAME");
    TileSet& tiles = theme_.tiles.emplace();
    for (const auto& [suffix, member] : tile_suffixes) {
      const Result<const Sprite*> sprite = find_sprite(line, std::string(words[0]).append(suffix), sprites_);
      if (!sprite) return sprite.failure();
      tiles.*member = *sprite;
    }
    return {};
  }

  Result<> read_dressing(const Line& line, Words words) {
    const std::optional<int> percent = words.size() == 3 ? parse_int(words[0]) : std::nullopt;
    // The footing is parsed only if the percent was read, so a wrong word count, percent or
    // footing all end in the one check below.
    const std::optional<Footing> footing = percent ? parse_footing(words[1]) : std::nullopt;
    if (!footing) return line.failure("expected: dress PERCENT standing|hanging|centred SPRITE");
    const Result<const Sprite*> sprite = find_sprite(line, words[2], sprites_);
    if (!sprite) return sprite.failure();
    theme_.dressing.push_back({*footing, *sprite, *percent});
    return {};
  }

  Result<> read_instance(const Line& line, Words words) {
    const Result<Meaning> meaning = parse_meaning(line, words, sprites_);
    if (!meaning) return meaning.failure();
    // Theme keeps only the placement, and the room reader later sets it at 0, 0 with the line of
    // the room's theme entry.
    if (meaning->sprite || meaning->is_ground) return line.failure("expected: always KIND [FIELD=VALUE...]");
    theme_.placements.push_back(*meaning->placement);
    return {};
  }

  Theme& theme_;
  const SpriteIndex& sprites_;
};

}  // namespace

Result<Theme> parse_theme(const SourceFile& file, const SpriteIndex& sprites) {
  Theme theme;
  ThemeReader reader(theme, sprites);
  for (const Line& line : lines_of(file)) {
    const auto words = words_of_room_line(line);
    if (words.empty()) continue;
    if (Result<> read = reader.read(line, words); !read) return read.failure();
  }
  return theme;
}

}  // namespace tolvane
