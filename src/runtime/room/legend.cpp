/*
 * Turns legend text into a map from grid characters to meanings. Each line is split into words,
 * its first word is checked as the character, and the rest goes to `parse_meaning`, which calls
 * itself for the two sides of a `+`. The first failure ends the parse and is handed up with its
 * line.
 */
#include "runtime/room/legend.h"

#include <algorithm>
#include <cctype>

#include "runtime/content/sprite.h"

namespace tolvane {

std::vector<std::string_view> words_of_room_line(const Line& line) {
  const std::string_view text = trimmed(line.text);
  if (!text.starts_with('#')) return line.words();
  std::vector<std::string_view> words = Line{.text = text.substr(1)}.words();
  // Only `# ground KIND` counts as a legend line for '#'. Other lines that start with it yield no
  // words, which callers take as a comment.
  if (words.size() != 2 || words[0] != "ground") return {};
  words.insert(words.begin(), "#");
  return words;
}

Result<Meaning> parse_meaning(const Line& line, Words words, const SpriteIndex& sprites) {
  // The split is at the first `+`. A second one always fails: the right side must be a lone
  // decoration, and a joined one has a placement.
  if (const auto plus = std::ranges::find(words, "+"); plus != words.end()) {
    const Result<Meaning> instance = parse_meaning(line, {words.begin(), plus}, sprites);
    Result<Meaning> decoration = parse_meaning(line, {plus + 1, words.end()}, sprites);
    if (!instance || !decoration) return instance ? decoration : instance;
    if (!instance->placement || instance->is_ground || decoration->placement) {
      return line.failure("expected: KIND + FOOTING SPRITE");
    }
    // The decoration already holds sprite and footing, so adding the placement completes the pair.
    decoration->placement = instance->placement;
    return decoration;
  }
  if (words.empty()) return line.failure("expected a kind or a decoration");
  // A footing word without exactly one sprite name falls through, and fails below for its
  // lower-case letter.
  if (const std::optional<Footing> footing = parse_footing(words[0]); footing && words.size() == 2) {
    const Result<const Sprite*> sprite = find_sprite(line, words[1], sprites);
    if (!sprite) return sprite.failure();
    return Meaning{.sprite = *sprite, .footing = *footing};
  }

  Meaning meaning{.is_ground = words[0] == "ground" && words.size() > 1};
  if (meaning.is_ground) words = words.subspan(1);
  // The space stands in for an empty word, whose first character must not be read. The cast is
  // needed because `isupper` is undefined for negative values.
  if (!std::isupper(static_cast<unsigned char>(words[0].empty() ? ' ' : words[0][0]))) {
    return line.failure("expected a Kind, or standing, hanging or centred and a sprite, not " + in_quotes(words[0]));
  }
  meaning.placement = Placement{.kind = std::string(words[0])};
  for (std::string_view word : words.subspan(1)) {
    // Splits at the first '=', so `text=a=b` sets `text` to `a=b`, while `text=` and `=a` are
    // refused.
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == word.size()) {
      return line.failure("expected FIELD=VALUE, not " + in_quotes(word));
    }
    meaning.placement->setup.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
  }
  return meaning;
}

// `words` must not be empty; `parse_legend` skips such lines beforehand. On failure the legend
// keeps its old entry.
Result<> parse_legend_line(const Line& line, Words words, const SpriteIndex& sprites, Legend& legend) {
  if (words[0].size() != 1) return line.failure("no line begins with " + in_quotes(words[0]));
  const char character = words[0][0];
  if (character == air || character == stretch || character == row_start) {
    return line.failure(in_quotes(words[0]) + " cannot be given another meaning");
  }
  const Result<Meaning> meaning = parse_meaning(line, words.subspan(1), sprites);
  if (!meaning) return meaning.failure();
  legend[character] = *meaning;
  return {};
}

Result<Legend> parse_legend(const SourceFile& file, const SpriteIndex& sprites) {
  Legend legend;
  for (const Line& line : lines_of(file)) {
    const auto words = words_of_room_line(line);
    if (words.empty()) continue;
    if (Result<> parsed = parse_legend_line(line, words, sprites, legend); !parsed) return parsed.failure();
  }
  return legend;
}

std::optional<Footing> parse_footing(std::string_view word) {
  if (word == "standing") return Footing::standing;
  if (word == "hanging") return Footing::hanging;
  if (word == "centred") return Footing::centred;
  return std::nullopt;
}

// The result points to the sprite found through `sprites`, so a `Meaning` holds no sprite of its
// own.
Result<const Sprite*> find_sprite(const Line& line, std::string_view name, const SpriteIndex& sprites) {
  if (const Sprite* sprite = sprites.sprites.find(SpriteId(name))) return sprite;
  return line.failure("no sprite is called " + in_quotes(name));
}

}  // namespace tolvane
