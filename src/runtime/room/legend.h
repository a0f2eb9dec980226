#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/core/lines.h"
#include "runtime/room/room.h"

namespace tolvane {

struct SpriteIndex;

using Words = std::span<const std::string_view>;

// What a character of a grid stands for: an instance, a decoration, or one of each.
struct Meaning {
  std::optional<Placement> placement;
  bool is_ground = false;
  const Sprite* sprite = nullptr;
  Footing footing = Footing::standing;
  // The room's own legend line that gave the meaning, which its placements blame; 0 for the legend of all rooms and
  // the theme's, whose placements blame the grid's row.
  int line = 0;
};

using Legend = std::map<char, Meaning>;

inline constexpr char air = '.';
inline constexpr char stretch = '*';    // repeats the character before it until the row is full
inline constexpr char row_start = '|';  // follows a row's number

// The words of a line. A legend line may begin with '#', which anywhere else starts a comment.
std::vector<std::string_view> words_of_room_line(const Line& line);

// `KIND [FIELD=VALUE...]`, `FOOTING SPRITE`, the two joined by `+`, or `ground KIND`.
Result<Meaning> parse_meaning(const Line& line, Words words, const SpriteIndex& sprites);
// `CHARACTER MEANING`. It replaces what the character stood for.
Result<> parse_legend_line(const Line& line, Words words, const SpriteIndex& sprites, Legend& legend);
// A file of nothing but legend lines.
Result<Legend> parse_legend(const SourceFile& file, const SpriteIndex& sprites);

std::optional<Footing> parse_footing(std::string_view word);
Result<const Sprite*> find_sprite(const Line& line, std::string_view name, const SpriteIndex& sprites);

}  // namespace tolvane
