/*
 * Turns art files, written as one statement after another, into baked sprites. Statements fill a
 * scope of legends, drawings and sprites that later ones draw on, and that a file shares with
 * those it uses. A sprite stays open while its lines are gathered and is baked when a statement
 * closes it or the file ends. Mistakes are thrown from anywhere below and become a failure at the
 * line then blamed. Many files are baked in parallel, each with its own scope, and joined in
 * order, where a name taken twice is refused.
 */
#include "bake/art_file.h"

#include <algorithm>
#include <set>

#include "bake/expression.h"
#include "bake/parallel.h"
#include "bake/shaping.h"

namespace tolvane::bake {
namespace {

using Legend = std::map<char, Pixel>;

// The first file has depth 0, so files may be nested eight deep below it; one at depth 8 can use
// no other.
constexpr int deepest_use = 8;

// What a file has named so far, and hands on to a file that uses it.
struct Scope {
  Legend legend;
  Drawings drawings;
  std::map<std::string, BakedSprite> sprites;
};

// Reads one file in a single pass. An object is good for one read, which moves the sprites out and
// leaves the cursor at the end.
class ArtFile {
 public:
  ArtFile(const SourceFile& file, const Studio& studio, Scope& scope, int depth = 0)
      : path_(file.name), lines_(lines_of(file)), studio_(studio), scope_(scope), depth_(depth) {}

  Result<std::vector<BakedSprite>> read() {
    try {
      while (next_ < lines_.size()) read_statement();
      // No statement follows the last sprite to close it.
      finish_sprite();
      return std::move(sprites_);
    } catch (const Mistake& mistake) {
      // Every statement sets the blamed line before it is parsed, so there is one to blame
      // whenever a mistake arrives here.
      return blamed_->failure(mistake.what());
    }
  }

 private:
  struct OpenSprite {
    std::string name;
    // Points into lines_, which must therefore not change while the file is read.
    const Line* heading;
    SpriteDraft draft;
  };

  // Joins lines that end in a backslash into one statement, blamed on its first line. The
  // backslash becomes a space, so the words on either side stay apart.
  Words take_statement() {
    blamed_ = &lines_[next_];
    std::string text(trimmed(lines_[next_++].text));
    while (text.ends_with('\\') && next_ < lines_.size()) {
      text.back() = ' ';
      text += trimmed(lines_[next_++].text);
    }
    return Words(text);
  }

  void read_statement() {
    Words words = take_statement();
    if (words.done()) return;
    const std::string keyword = words.take("a statement");
    if (!read_sprite_line(keyword, words)) {
      // A let or legend may stand between a sprite and its further lines. Anything else closes the
      // sprite first, so that what follows can already refer to it.
      if (keyword != "let" && keyword != "legend") finish_sprite();
      read_definition(keyword, words);
    }
    words.expect_end();
  }

  bool read_sprite_line(std::string_view keyword, Words& words) {
    if (keyword != "frame" && keyword != "size" && keyword != "origin" && keyword != "mask") return false;
    if (!open_) throw Mistake(in_quotes(keyword) + " belongs under a sprite");
    SpriteDraft& draft = open_->draft;
    // Frames add up over several lines, while an expression may itself give more than one.
    if (keyword == "frame") std::ranges::move(expression(words).sequence(), std::back_inserter(draft.frames));
    if (keyword == "size") draft.read_size(words);
    if (keyword == "origin") draft.read_origin(words);
    if (keyword == "mask") draft.read_mask(words);
    return true;
  }

  void read_definition(std::string_view keyword, Words& words) {
    if (keyword == "legend") return read_legend(words, scope_.legend);
    if (keyword == "use") return read_use(words);
    if (keyword == "grid") return read_grid(words);
    if (keyword == "svg") return read_svg(words);
    if (keyword == "let") return read_let(words);
    if (keyword == "sprite") return read_sprite(words);
    throw Mistake("no statement begins with " + in_quotes(keyword));
  }

  // Each letter of a setting's name takes the next step from its colour: with `abc=` the a gets
  // step 0, b step 1 and c step 2. A letter set again takes the new colour. Reading stops at the
  // first word that is not a setting.
  void read_legend(Words& words, Legend& legend) const {
    while (const auto setting = words.accept_setting()) {
      const Pixel first = studio_.palette.colour(setting->value);
      for (int step = 0; char letter : setting->name) legend[letter] = studio_.palette.stepped(first, step++);
    }
  }

  void read_use(Words& words) {
    // Depth stands in for a record of the files being read: a file that uses itself is stopped
    // here instead of recursing without end.
    if (depth_ == deepest_use) throw Mistake("files use each other in a circle");
    const SourceFile file = read_source(studio_.art_folder / words.take("a file"));
    // The used file writes into this same scope, which is how its names arrive. Its list of
    // sprites is dropped, so they are not baked into this file's result as well.
    const auto used = ArtFile(file, studio_, scope_, depth_ + 1).read();
    // Thrown anew, so that the failure is placed at the `use` line of this file.
    if (!used) throw Mistake(used.failure().reason);
  }

  void read_let(Words& words) {
    const std::string name = words.take("a name");
    words.expect("=");
    // The sprite above may be what is being named, or may have more frames to come.
    if (open_ && !open_->draft.frames.empty()) publish(open_->draft.finished(open_->name));
    // The right side is worked out before the name is entered, so a drawing can be redefined from
    // its own earlier self.
    scope_.drawings[name] = expression(words).sequence();
  }

  void read_grid(Words& words) {
    const std::string name = words.take("a name");
    // A copy, so that letters set on the grid's own line hold for this grid alone. They may come
    // before or after the symmetry word.
    Legend legend = scope_.legend;
    read_legend(words, legend);
    const bool even = words.accept("symmetric"), odd = words.accept("symmetric_odd");
    read_legend(words, legend);
    // Checked before any row is read, while the blame is still on the grid's heading.
    words.expect_end();

    Frames frames;
    std::vector<std::string_view> widths;  // the first row of each frame
    // Each line holds one row of every frame, side by side: `ab. .ba` is a row of two frames, each
    // three wide. The first line settles how many frames there are.
    for (int y = 0; at_grid_row(); ++y) {
      blamed_ = &lines_[next_++];
      const auto rows = blamed_->words();
      if (y == 0) frames.resize(rows.size());
      if (y == 0) widths.assign(rows.begin(), rows.end());
      if (rows.size() != frames.size()) throw Mistake("the first row has " + to_text(frames.size()) + " frame(s)");
      for (std::size_t frame = 0; frame < rows.size(); ++frame) {
        expect_width(rows[frame].size(), widths[frame].size(), frame, frames.size());
        frames[frame].lay(grid_row(rows[frame], y, legend));
      }
    }
    if (frames.empty()) throw Mistake("a grid needs rows");
    if (even || odd) {
      for (Picture& frame : frames) frame = made_symmetric(frame, odd);
    }
    scope_.drawings[name] = std::move(frames);
  }

  // Every row of a frame is as wide as its first, so that a letter too many or too few shows here and not as a
  // shifted or stray pixel on the sheet.
  static void expect_width(std::size_t width, std::size_t first, std::size_t frame, std::size_t frames) {
    if (width == first) return;
    const std::string which = frames > 1 ? "frame " + to_text(frame) + "'s first row" : "the first row";
    throw Mistake("the row is " + to_text(width) + " wide, " + which + " " + to_text(first));
  }

  // A grid ends at a blank line, at the end of the file, or at a line that begins with one of
  // these keywords and has more words. A keyword alone counts as a row, since its letters may be
  // pixels.
  bool at_grid_row() const {
    static const std::set<std::string_view> keywords{"grid", "svg", "let", "sprite", "legend"};
    if (next_ == lines_.size()) return false;
    const auto words = lines_[next_].words();
    return !words.empty() && !(words.size() > 1 && keywords.contains(words[0]));
  }

  static Picture grid_row(std::string_view letters, int y, const Legend& legend) {
    return Picture::painted({0, y, static_cast<int>(letters.size()), 1}, 1, [&](int x, int) {
      // The dot is tested before the legend, so giving it a colour there has no effect.
      if (letters[x] == '.') return Pixel();
      if (!legend.contains(letters[x])) throw Mistake("the legend has no " + in_quotes(letters.substr(x, 1)));
      return legend.at(letters[x]);
    });
  }

  void read_svg(Words& words) {
    const std::string name = words.take("a name");
    // Members in braces are initialised in order, so the first number is the width.
    SvgDrawing drawing{.width = words.number(), .height = words.number()};
    while (!words.done()) read_svg_option(words, drawing);
    // Without elements from a file, the drawing is written out in the lines below.
    if (drawing.elements.empty()) drawing.elements = take_lines_to_end();
    scope_.drawings[name] = std::move(drawing);
  }

  void read_svg_option(Words& words, SvgDrawing& drawing) const {
    if (words.accept("dither")) {
      drawing.dither = true;
    } else if (words.accept("smooth")) {
      drawing.smooth = true;
    } else if (words.accept("fine")) {
      drawing.fine = true;
    } else if (const auto setting = words.accept_setting(); !setting) {
      // Words are left here, so this reports the stray one; the caller's loop would not get past
      // it otherwise.
      words.expect_end();
    } else if (setting->name == "file") {
      // Looked up beside this art file, whereas `use` starts from the art folder.
      drawing.elements = read_source(path_.parent_path() / setting->value).text;
    } else if (setting->name == "colours") {
      for (const std::string& name : split(setting->value, ',')) {
        std::ranges::copy(studio_.palette.colours(name), std::back_inserter(drawing.colours));
      }
    } else {
      // Any other setting is kept under its name as a default for the drawing.
      drawing.defaults[setting->name] = setting->value;
    }
  }

  // Takes the lines as they are, with no joining at backslashes, up to one that says only `end`.
  // The blame stays on the svg statement, which is where a missing `end` is reported.
  std::string take_lines_to_end() {
    std::string text;
    while (next_ < lines_.size()) {
      const std::string_view line = lines_[next_++].text;
      if (trimmed(line) == "end") return text;
      text.append(line).append("\n");
    }
    throw Mistake("the drawing has no 'end'");
  }

  void read_sprite(Words& words) {
    open_ = {words.take("a name"), blamed_};
    SpriteDraft& draft = open_->draft;
    if (words.accept("=")) {
      draft.frames = expression(words).sequence();
    } else if (words.accept("from")) {
      const std::string model = words.take("a sprite");
      if (!scope_.sprites.contains(model)) throw Mistake("no sprite above is called " + in_quotes(model));
      // Starts from a copy of the finished model, so changes to this draft leave the model alone.
      draft = SpriteDraft(scope_.sprites.at(model));
      while (!words.done()) {
        if (words.accept("|")) continue;
        // The marks have to turn along with the pictures. Peeking leaves the word in place for the
        // operation below, which does the same to the frames.
        if (words.peek() == "mirror") draft.mirror_marks();
        if (words.peek() == "flip") draft.flip_marks();
        draft.frames = expression(words).operation(draft.frames);
      }
    }
  }

  void finish_sprite() {
    if (!open_) return;
    // What goes wrong in baking is blamed on the sprite's heading, not on the statement that
    // happened to close it. The former blame returns only on success, as a mistake must leave with
    // the heading in place.
    const Line* const current = std::exchange(blamed_, open_->heading);
    BakedSprite& baked = sprites_.emplace_back(open_->draft.finished(open_->name));
    baked.file = path_;
    baked.line = blamed_->number;
    publish(baked);
    open_.reset();
    blamed_ = current;
  }

  // A drawing of the same name keeps it, so that `sprite bat = bat outline` leaves the bare bat for others to use.
  void publish(const BakedSprite& baked) {
    const std::string& name = baked.sprite.name;
    // A sprite may be published twice, by a let in its midst and again when finished. Names that
    // came from a sprite are remembered, so the second time replaces the first with all the
    // frames.
    if (!scope_.drawings.contains(name) || published_.contains(name)) {
      scope_.drawings[name] = baked.pictures;
      published_.insert(name);
    }
    scope_.sprites[name] = baked;
  }

  Expression expression(Words& words) const { return {words, scope_.drawings, studio_}; }

  Path path_;
  std::vector<Line> lines_;
  const Studio& studio_;
  Scope& scope_;
  int depth_;

  // The first line not yet taken.
  std::size_t next_ = 0;
  // Points into lines_; null only until the first statement is taken.
  const Line* blamed_ = nullptr;
  std::optional<OpenSprite> open_;
  std::set<std::string> published_;
  std::vector<BakedSprite> sprites_;
};

}  // namespace

// A fresh scope for each file keeps names from leaking between files, and lets several be baked at
// once.
Result<std::vector<BakedSprite>> bake_file(const SourceFile& file, const Studio& studio) {
  Scope scope;
  return ArtFile(file, studio, scope).read();
}

Result<std::vector<BakedSprite>> bake_files(const std::vector<SourceFile>& files, const Studio& studio) {
  // Sized beforehand, so that each task writes only its own slot and needs no lock.
  std::vector<Result<std::vector<BakedSprite>>> results(files.size());
  in_parallel(files.size(), [&](std::size_t index) { results[index] = bake_file(files[index], studio); });

  std::vector<BakedSprite> all;
  std::map<SpriteId, std::string> places;
  // Goes by the order of the files, so the result and the failure reported do not depend on which
  // task finished first.
  for (auto& result : results) {
    if (!result) return result.failure();
    for (BakedSprite& baked : *result) {
      const std::string place = baked.file.string() + ":" + std::to_string(baked.line);
      // The first sprite of a name keeps its place in the map, and a later one is refused with
      // both places named.
      const auto [first, is_new] = places.emplace(SpriteId(baked.sprite.name), place);
      if (!is_new)
        return Failure{place + ": " + in_quotes(baked.sprite.name) + " is already taken at " + first->second};
      all.push_back(std::move(baked));
    }
  }
  return all;
}

}  // namespace tolvane::bake
