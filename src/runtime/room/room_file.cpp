/*
 * Turns the text of a room file into a Room. RoomReader first walks the lines: settings, legend
 * entries and listed things take effect at once, while the grid is only marked. Then read_grid
 * draws the grid with the merged legends, and finish dresses the scenery and gathers the
 * placements. The first failing line ends the reading, and its Failure is returned instead of a
 * room. A theme must be in the RoomKit, through add_theme, before a room that names it is parsed.
 */
#include "runtime/room/room_file.h"

#include <algorithm>

#include "runtime/content/sprite.h"
#include "runtime/room/theme.h"

namespace tolvane {
namespace {

constexpr int most_cells = 256;  // along a side
// The ground starts at this size, so a room without a size line has 32 columns and 18 rows.
constexpr Cell one_screen{32, 18};

// "rooms/keep/w1_1.room" gives "w1_1".
std::string stem_of(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

// One line of a grid, which may stand for several rows.
struct GridLine {
  std::string_view characters;
  int first_row = 0;
  int last_row = 0;
};

// A row without a label takes next_row, so labels are optional but may neither skip nor repeat a
// row. With next_row 3, "3-5|" covers rows 3, 4 and 5, and the caller then expects 6.
Result<GridLine> split_grid_line(const Line& line, int next_row) {
  const std::string_view text = trimmed(line.text);
  const std::size_t bar = text.find(row_start);
  if (bar == std::string_view::npos) return GridLine{text, next_row, next_row};

  const std::string_view label = text.substr(0, bar);
  const std::size_t dash = label.find('-');
  const auto first = parse_int(trimmed(label.substr(0, dash)));
  const auto last = dash == std::string_view::npos ? first : parse_int(trimmed(label.substr(dash + 1)));
  if (!first || !last || *last < *first) return line.failure("expected ROW| or FIRST-LAST|");
  if (*first != next_row) return line.failure("expected row " + std::to_string(next_row));
  return GridLine{trimmed(text.substr(bar + 1)), *first, *last};
}

// Makes the character before the star fill the columns left over: "#.*#" in a room 8 columns wide
// has 4 characters, so the star gives way to 8 + 1 - 4 = 5 dots, and the row becomes "#......#". A
// shorter row without a star is let through, and read_row leaves its missing cells untouched.
Result<std::string> stretched(const Line& line, std::string_view characters, int columns) {
  std::string row(characters);
  if (const std::size_t star = row.find(stretch); star != std::string::npos) {
    if (star == 0 || star != row.rfind(stretch)) return line.failure("a row may have one '*', after a character");
    row.replace(star, 1, std::max<int>(columns + 1 - std::ssize(row), 0), row[star - 1]);
  }
  if (std::ssize(row) <= columns) return row;
  return line.failure("the row is " + std::to_string(row.size()) + " cells long, the room " + std::to_string(columns));
}

// Serves one read, since finish moves room_ out. grid_ points into lines_, which is const and so
// never reallocates under it.
class RoomReader {
 public:
  RoomReader(const SourceFile& file, const RoomKit& kit) : kit_(kit), lines_(lines_of(file)) {
    room_.name = stem_of(file.name);
    room_.file = file.name;
    room_.scenery.ground = Ground(one_screen.column, one_screen.row);
  }

  // The grid is read last, so that its size and legend may stand anywhere in the file.
  Result<Room> read() {
    for (auto line = lines_.cbegin(); line != lines_.cend();) {
      const auto words = words_of_room_line(*line);
      auto next = line + 1;
      if (words.size() == 1 && words[0] == "grid") {
        if (!grid_.empty()) return line->failure("a room has one grid");
        // The grid runs to the next blank line or the end of the file, and the loop carries on
        // from there, so its rows are not parsed as settings.
        next = std::find_if(next, lines_.cend(), [](const Line& row) { return trimmed(row.text).empty(); });
        grid_ = {line, next};
      } else if (!words.empty()) {
        if (Result<> read = read_line(*line, words); !read) return read.failure();
      }
      line = next;
    }
    if (Result<> read = read_grid(); !read) return read.failure();
    return finish();
  }

 private:
  Ground& ground() { return room_.scenery.ground; }

  Result<> read_line(const Line& line, Words words) {
    const Words rest = words.subspan(1);
    if (words[0] == "idea") return {};
    if (words[0] == "theme") return read_theme(line, rest);
    if (words[0] == "size") return read_size(line, rest);
    if (words[0] == "view") return read_view(line, rest);
    if (words[0] == "at" || words[0] == "cell") return read_listed(line, words);
    // At this stage legend_ holds only this room's entries, so a character known to the theme or
    // the kit can still be given a new meaning.
    if (words[0].size() == 1 && legend_.contains(words[0][0])) {
      return line.failure(in_quotes(words[0]) + " already has a meaning in this room");
    }
    if (Result<> parsed = parse_legend_line(line, words, kit_.sprites, legend_); !parsed) return parsed;
    legend_[words[0][0]].line = line.number;
    return {};
  }

  Result<> read_theme(const Line& line, Words words) {
    const bool pared = words.size() > 2 && words[1] == "without";
    if (words.size() != 1 && !pared) return line.failure("expected: theme NAME [without SPRITE|KIND...]");
    const auto theme = kit_.themes.find(words[0]);
    if (theme == kit_.themes.end()) return line.failure("no theme is called " + in_quotes(words[0]));
    room_.scenery.theme = theme->second;
    theme_line_ = line.number;
    return pared ? leave_out(line, words.subspan(2)) : Result<>();
  }

  // Themes are shared between rooms, so the names are taken out of a copy and the room is given
  // that instead. A name may match layers by their sprite and placements by their kind; one that
  // matches neither, or is given twice, fails.
  Result<> leave_out(const Line& line, Words names) {
    Theme theme = *room_.scenery.theme;
    for (std::string_view name : names) {
      const auto gone = std::erase_if(theme.layers, [&](const Layer& layer) { return layer.sprite->name == name; }) +
                        std::erase_if(theme.placements, [&](const Placement& each) { return each.kind == name; });
      if (gone == 0) return line.failure("the theme has no " + in_quotes(name));
    }
    room_.scenery.theme = std::make_shared<const Theme>(std::move(theme));
    return {};
  }

  Result<> read_size(const Line& line, Words words) {
    const auto cells = [&](int index) { return words.size() == 2 ? parse_int(words[index]).value_or(0) : 0; };
    if (std::min(cells(0), cells(1)) < 1 || std::max(cells(0), cells(1)) > most_cells) {
      return line.failure("expected: size COLUMNS ROWS, each from 1 to " + std::to_string(most_cells));
    }
    ground() = Ground(cells(0), cells(1));
    return {};
  }

  Result<> read_view(const Line& line, Words words) {
    // Without coordinates both become 0, so "view fixed" puts the view corner at 0, 0. A number
    // that cannot be read leaves an empty optional and fails below.
    const auto x = words.size() == 3 ? parse_real(words[1]) : 0, y = words.size() == 3 ? parse_real(words[2]) : 0;
    scrolls_ = words.size() == 1 && words[0] == "scrolls";
    const bool fixed = (words.size() == 1 || words.size() == 3) && words[0] == "fixed" && x && y;
    if (!fixed && !*scrolls_) return line.failure("expected: view scrolls, or view fixed [X Y]");
    room_.view_corner = {*x, *y};
    return {};
  }

  Result<> read_listed(const Line& line, Words words) {
    const Failure expected = line.failure("expected: at X Y WHAT, or cell COLUMN ROW WHAT");
    if (words.size() < 4) return expected;
    Result<Meaning> meaning = parse_meaning(line, words.subspan(3), kit_.sprites);
    if (!meaning) return meaning.failure();
    if (meaning->is_ground) return line.failure("ground belongs in the grid");

    if (words[0] == "cell") {
      const auto column = parse_int(words[1]), row = parse_int(words[2]);
      if (!column || !row) return expected;
      put_in_cell(*meaning, {*column, *row}, line, listed_);
    } else {
      const auto x = parse_real(words[1]), y = parse_real(words[2]);
      if (!x || !y) return expected;
      put_exactly(*meaning, {*x, *y}, line);
    }
    return {};
  }

  Result<> read_grid() {
    if (grid_.empty()) return {};
    // What the room says holds over its theme, and that over the legend of all rooms.
    if (const auto& theme = room_.scenery.theme) legend_.insert(theme->legend.begin(), theme->legend.end());
    // insert keeps an entry that is already there, so the order of these two steps decides which
    // meaning wins.
    legend_.insert(kit_.legend.begin(), kit_.legend.end());

    const std::string height = "the room has " + std::to_string(ground().rows()) + " rows";
    int row = 0;
    for (const Line& line : grid_.subspan(1)) {
      const Result<GridLine> split = split_grid_line(line, row);
      if (!split) return split.failure();
      // Checked before any row of the line is read, so that no cell outside the ground is filled:
      // with 18 rows, "16-18|" fails.
      if (split->last_row >= ground().rows()) return line.failure(height);
      const Result<std::string> characters = stretched(line, split->characters, ground().columns());
      if (!characters) return characters.failure();
      for (; row <= split->last_row; ++row) {
        if (Result<> read = read_row(line, *characters, row); !read) return read;
      }
    }
    if (row < ground().rows()) return grid_.back().failure(height + ", the grid " + std::to_string(row));
    return {};
  }

  Result<> read_row(const Line& line, std::string_view characters, int row) {
    for (int column = 0; column < std::ssize(characters); ++column) {
      if (characters[column] == air) continue;
      const auto known = legend_.find(characters[column]);
      if (known == legend_.end())
        return line.failure(in_quotes(characters.substr(column, 1)) + " is not in the legend");
      if (known->second.is_ground) {
        ground().fill({column, row});
        // The ground character met last supplies the placement for all blocks in finish.
        wall_ = *known->second.placement;
      } else {
        put_in_cell(known->second, {column, row}, line, drawn_);
      }
    }
    return {};
  }

  // Marks the cell as taken even if the meaning is only a picture, so dress puts nothing on top of
  // it. A meaning may bring a sprite, a placement or both.
  void put_in_cell(const Meaning& meaning, Cell cell, const Line& line, std::vector<Placement>& list) {
    taken_.push_back(cell);
    if (meaning.sprite) add_prop(Decoration::in_cell(*meaning.sprite, meaning.footing, cell));
    if (!meaning.placement) return;
    // A meaning that knows its own line reports that one; 0 stands for none, and the line being
    // read is used.
    list.push_back(placed(*meaning.placement, cell.corner(), meaning.line != 0 ? meaning.line : line.number));
    list.back().in_cell = true;
  }

  void put_exactly(const Meaning& meaning, Vec at, const Line& line) {
    if (meaning.sprite) add_prop({meaning.sprite, at - meaning.sprite->origin});
    if (meaning.placement) listed_.push_back(placed(*meaning.placement, at, line.number));
  }

  void add_prop(Decoration prop) {
    prop.frame = std::ssize(room_.scenery.props);  // so that neighbours are out of step
    prop.animated = true;
    room_.scenery.props.push_back(prop);
  }

  static Placement placed(Placement placement, Vec at, int line) {
    placement.at = at;
    placement.line = line;
    return placement;
  }

  // Runs after the grid, since dressing needs the finished ground and the taken cells. Placements
  // go in a fixed order: ground blocks, things drawn in the grid, things listed, then the theme's
  // own.
  Room finish() {
    room_.size = Cell{ground().columns(), ground().rows()}.corner();
    // Without a view line, a room scrolls exactly if it has a grid.
    room_.scrolls = scrolls_.value_or(!grid_.empty());
    room_.scenery.dress(taken_, Name<Room>(room_.name).hash());

    std::vector<Placement>& all = room_.placements;
    // Only read_row fills ground, so a block implies a grid, and grid_.front() is its heading.
    for (const Box& block : ground().blocks()) {
      all.push_back(placed(wall_, block.corner(), grid_.front().number));
      all.back().cells = block.size() / cell_size;
    }
    all.insert(all.end(), drawn_.begin(), drawn_.end());
    all.insert(all.end(), listed_.begin(), listed_.end());
    if (const auto& theme = room_.scenery.theme) {
      for (const Placement& placement : theme->placements) all.push_back(placed(placement, {}, theme_line_));
    }
    return std::move(room_);
  }

  const RoomKit& kit_;
  const std::vector<Line> lines_;
  std::span<const Line> grid_;  // with its heading
  Legend legend_;
  int theme_line_ = 0;
  std::optional<bool> scrolls_;

  Room room_;
  Placement wall_;
  std::vector<Placement> drawn_;
  std::vector<Placement> listed_;
  std::vector<Cell> taken_;
};

}  // namespace

Result<> RoomKit::add_theme(const SourceFile& file) {
  Result<Theme> theme = parse_theme(file, sprites);
  if (!theme) return theme.failure();
  // A second file with the same stem replaces the theme in the kit; rooms already parsed keep the
  // old one through their shared pointer.
  themes[stem_of(file.name)] = std::make_shared<const Theme>(std::move(*theme));
  return {};
}

Result<Room> parse_room(const SourceFile& file, const RoomKit& kit) { return RoomReader(file, kit).read(); }

}  // namespace tolvane
