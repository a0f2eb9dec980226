/*
 * Reads the sprite index from top to bottom, with atlas lines and sprite blocks in one pass. Each
 * block is a heading followed by as many frame lines as the heading promises. The main loop hands
 * the remaining lines to parse_sprite, then skips what that sprite used. The first bad line ends
 * the parse with a failure that names it.
 */
#include "runtime/content/sprite.h"

#include <algorithm>
#include <array>
#include <span>

namespace tolvane {
namespace {

// A line's last words: some whole numbers that are not negative, then four reals.
template <std::size_t whole_count>
struct Numbers {
  std::array<int, whole_count> wholes;
  std::array<double, 4> reals;

  static std::optional<Numbers> parse(std::span<const std::string_view> words) {
    Numbers numbers;
    // The count must match exactly, so a missing or an extra word damages the line. A sprite
    // heading needs 2 + 4 numbers after its name, a frame 4 + 4 after its first word.
    if (words.size() != whole_count + numbers.reals.size()) return std::nullopt;
    auto word = words.begin();
    for (int& whole : numbers.wholes) {
      // A word that is no whole number becomes -1, so one test rejects it together with the
      // negatives.
      whole = parse_int(*word++).value_or(-1);
      if (whole < 0) return std::nullopt;
    }
    for (double& real : numbers.reals) {
      const auto parsed = parse_real(*word++);
      if (!parsed) return std::nullopt;
      real = *parsed;
    }
    return numbers;
  }
};

// frame ATLAS X Y OPAQUE LEFT TOP RIGHT BOTTOM
Result<SpriteFrame> parse_frame(const Line& line, std::size_t atlas_count) {
  const auto words = line.words();
  if (words.empty() || words[0] != "frame") return line.failure("expected a frame");
  const auto numbers = Numbers<4>::parse(std::span(words).subspan(1));
  if (!numbers) return line.failure("the frame is damaged");
  const auto [atlas, x, y, opaque] = numbers->wholes;
  const auto [left, top, right, bottom] = numbers->reals;
  // Compares a signed number with an unsigned one without converting either.
  if (std::cmp_greater_equal(atlas, atlas_count)) return line.failure("there is no such atlas");
  return SpriteFrame{{left, top, right, bottom}, atlas, x, y, opaque != 0};
}

// sprite NAME FRAMES PIXEL_SIZE WIDTH HEIGHT ORIGIN_X ORIGIN_Y, and then its frames
Result<Sprite> parse_sprite(std::span<const Line> lines, std::size_t atlas_count) {
  const Line& heading = lines.front();
  const auto words = heading.words();
  if (words.size() < 2 || words[0] != "sprite") return heading.failure("expected a sprite");
  const auto numbers = Numbers<2>::parse(std::span(words).subspan(2));
  if (!numbers) return heading.failure("the sprite is damaged");
  const auto [frame_count, pixel_size] = numbers->wholes;
  const auto [width, height, origin_x, origin_y] = numbers->reals;
  if (pixel_size == 0 || std::min(width, height) <= 0) return heading.failure("the sprite has no size");
  // The heading is counted among the lines, so 3 frames need at least 4 lines. The test for 0
  // keeps the rule that a sprite has a frame, without which frame_number would divide by zero.
  if (frame_count == 0 || frame_count >= std::ssize(lines)) return heading.failure("the sprite lacks frames");

  Sprite sprite{std::string(words[1]), {width, height}, {origin_x, origin_y}, pixel_size};
  // Starts at 1 to pass over the heading.
  for (const Line& line : lines.subspan(1, frame_count)) {
    const Result<SpriteFrame> frame = parse_frame(line, atlas_count);
    if (!frame) return frame.failure();
    sprite.frames.push_back(*frame);
  }
  return sprite;
}

}  // namespace

Result<SpriteIndex> parse_sprite_index(const SourceFile& file) {
  SpriteIndex index;
  const std::vector<Line> lines = lines_of(file);
  for (std::span<const Line> rest = lines; !rest.empty();) {
    if (const auto words = rest[0].words(); words.size() == 2 && words[0] == "atlas") {
      index.atlases.emplace_back(words[1]);
      rest = rest.subspan(1);
      continue;
    }
    // Only the atlases read so far count, so an atlas line must come before the sprites that use
    // it.
    const Result<Sprite> sprite = parse_sprite(rest, index.atlases.size());
    if (!sprite) return sprite.failure();
    if (!index.sprites.add(SpriteId(sprite->name), *sprite)) {
      return rest[0].failure(in_quotes(sprite->name) + " is already taken");
    }
    // One heading and its frames: a sprite of 3 frames moves on by 4 lines. It is taken from the
    // sprite just read, so the next pass starts at the line after its last frame.
    rest = rest.subspan(1 + sprite->frames.size());
  }
  return index;
}

}  // namespace tolvane
