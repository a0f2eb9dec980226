/*
 * Works out the frames of an expression while reading it, with no tree in between. sequence()
 * joins what stands between semicolons, layers() handles + and |, operations() applies the words
 * that follow a drawing, and source() reads the drawing itself or calls sequence() again for
 * brackets. In "a + b fill ink0" only b is filled; in "a + b | fill ink0" both are. They all take
 * words from the same Words, so the order of the calls is the grammar.
 */
#include "bake/expression.h"

#include <algorithm>

#include "bake/colouring.h"
#include "bake/lettering.h"
#include "bake/operations.h"
#include "bake/shaping.h"

namespace tolvane::bake {
namespace {

template <class Change>
Frames each_of(const Frames& frames, Change change) {
  Frames result;
  for (const Picture& frame : frames) result.push_back(change(frame));
  return result;
}

void lengthen(Frames& frames, std::size_t count) {
  // Goes round from the start, so A B becomes A B A B A for a count of 5. There must be a frame to
  // begin with.
  for (std::size_t next = 0; frames.size() < count; ++next) frames.push_back(frames[next]);
}

void lay(Frames& frames, const Frames& top) {
  lengthen(frames, top.size());
  for (std::size_t frame = 0; frame < frames.size(); ++frame) frames[frame].lay(cycled(top, frame));
}

Frames stencilled(Frames frames, const Frames& stencils, Keep keep) {
  lengthen(frames, stencils.size());
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    frames[frame] = stencilled(frames[frame], cycled(stencils, frame), keep);
  }
  return frames;
}

Frames picked(const Frames& frames, const std::vector<double>& numbers) {
  Frames result;
  for (double number : numbers) {
    if (number < 0 || number >= frames.size()) throw Mistake("there is no frame " + to_text(number));
    result.push_back(frames[static_cast<std::size_t>(number)]);
  }
  return result;
}

int frame_count(Words& words) {
  const int count = rounded(words.number());
  if (count < 1) throw Mistake("expected at least one frame");
  return count;
}

Frames held(const Frames& frames, int times) {
  Frames result;
  for (const Picture& frame : frames) result.insert(result.end(), times, frame);
  return result;
}

Frames decayed(const Frames& frames, int count, Picture (*decay)(const Picture&, double)) {
  Frames result;
  // A count of 3 decays by 0.25, 0.5 and 0.75, which leaves out both the untouched picture and the
  // full decay. The result has count frames, however many came in.
  for (int frame = 0; frame < count; ++frame)
    result.push_back(decay(cycled(frames, frame), (frame + 1.0) / (count + 1)));
  return result;
}

bool ends_term(std::string_view word) {
  // An empty word stands for the end of the input. The bracket is left for source() to take.
  return word.empty() || word == "+" || word == "|" || word == ";" || word == ")";
}

}  // namespace

Frames Expression::sequence() {
  Frames frames = layers();
  while (words_.accept(";")) std::ranges::move(layers(), std::back_inserter(frames));
  return frames;
}

Frames Expression::layers() {
  Frames frames = operations(source());
  while (true) {
    if (words_.accept("+")) {
      lay(frames, operations(source()));
    } else if (words_.accept("|")) {
      frames = operations(std::move(frames));
    } else {
      return frames;
    }
  }
}

Frames Expression::operations(Frames frames) {
  while (!ends_term(words_.peek())) frames = operation(frames);
  return frames;
}

Frames Expression::source() {
  const std::string name = words_.take("a drawing");
  if (name == "(") {
    Frames frames = sequence();
    words_.expect(")");
    return frames;
  }
  // Named drawings are looked up first, so one called blank or text hides the built-in of that
  // name.
  if (const auto found = drawings_.find(name); found != drawings_.end()) {
    if (const auto* frames = std::get_if<Frames>(&found->second)) return *frames;
    // Settings must be taken here, before operations() reads the next word as an operation.
    std::vector<Setting> settings;
    while (const auto setting = words_.accept_setting()) settings.push_back(*setting);
    return std::get<SvgDrawing>(found->second).frames(settings, studio_);
  }
  if (name == "blank" || name == "rect" || name == "oval") return shape(name);
  if (name == "text") {
    const std::string key = words_.take("a text's key");
    const Text* text = studio_.texts.find(TextId(key));
    if (!text) throw Mistake("no text is called " + in_quotes(key));
    // One frame for each translation; lettering() narrows them to one if a language is set.
    return lettering({text->translations.begin(), text->translations.end()});
  }
  if (name == "label") {
    const std::string quoted = words_.take("the words");
    if (quoted[0] != '"') throw Mistake("a label's words stand between double quotes");
    return lettering({quoted.substr(1, quoted.size() - 2)});
  }
  throw Mistake("no drawing is called " + in_quotes(name));
}

Frames Expression::shape(std::string_view name) {
  // The widths are read before the heights. The shorter list goes round, so 2 widths and 3 heights
  // give 3 frames.
  const std::vector<double> widths = words_.numbers(), heights = words_.numbers();
  const Pixel ink = name == "blank" ? Pixel() : colour();
  Frames frames;
  for (std::size_t frame = 0; frame < std::max(widths.size(), heights.size()); ++frame) {
    const double width = cycled(widths, frame), height = cycled(heights, frame);
    const int density = std::max(density_for(width), density_for(height));
    const Rect box{0, 0, rounded(width * density), rounded(height * density)};
    frames.push_back(Picture::painted(box, density, [&](int x, int y) {
      // The middle of the texel, scaled so that the box runs from -1 to 1: in a box 4 wide, the
      // columns are at -0.75, -0.25, 0.25 and 0.75.
      const Vec from_centre{(2 * x + 1.0) / box.width - 1, (2 * y + 1.0) / box.height - 1};
      return name != "oval" || length_of(from_centre) <= 1 ? ink : Pixel();
    }));
  }
  return frames;
}

Frames Expression::lettering(std::vector<std::string> texts) {
  Lettering style{.width = rounded(words_.number() * Picture::screen_density),
                  .height = rounded(words_.number() * Picture::screen_density),
                  .colour = colour()};
  while (true) {
    if (words_.accept("bold")) {
      style.bold = true;
    } else if (words_.accept("left")) {
      style.align = Lettering::Align::left;
    } else if (words_.accept("right")) {
      style.align = Lettering::Align::right;
    } else if (const auto setting = words_.accept_setting(); !setting) {
      // Comes before the tests below, which all read the setting. The word is left for
      // operations().
      break;
    } else if (setting->name == "size") {
      style.sizes = parse_numbers(setting->value);
    } else if (setting->name == "shadow") {
      style.shadow = studio_.palette.colour(setting->value);
    } else if (setting->name == "edge") {
      style.edge = studio_.palette.colour(setting->value);
    } else if (const auto code = std::ranges::find(language_codes, setting->value);
               setting->name == "language" && code != language_codes.end()) {
      // Relies on translations standing in the order of language_codes. A label has one text,
      // which it keeps for every language.
      texts = {cycled(texts, code - language_codes.begin())};
    } else {
      throw Mistake("lettering has no option " + in_quotes(setting->name + "=" + setting->value));
    }
  }
  Frames frames;
  for (const std::string& text : texts) frames.push_back(style.of(text));
  return frames;
}

Frames Expression::operation(const Frames& frames) {
  const std::string name = words_.take("an operation");
  if (const Operation* measured = find_operation(name)) return measured->applied_to(frames, words_, studio_.palette);
  if (name == "stamp") return stamped(frames);
  if (name == "recolour") return recoloured(frames);
  // Takes one source without its operations, so in "a inside b fill ink0" the fill is for the
  // result and not for the stencil.
  if (name == "inside") return stencilled(frames, source(), Keep::inside);
  if (name == "outside") return stencilled(frames, source(), Keep::outside);
  if (name == "pick") return picked(frames, words_.numbers());
  if (name == "reverse") return {frames.rbegin(), frames.rend()};
  if (name == "hold") return held(frames, frame_count(words_));
  if (name == "crumble") return decayed(frames, frame_count(words_), crumbled);
  if (name == "dissolve") return decayed(frames, frame_count(words_), dissolved);
  if (name == "fill") {
    // The colour is read once, in the capture; read in the body, it would take a word for each
    // frame.
    return each_of(frames, [ink = colour()](const Picture& frame) { return filled(frame, ink); });
  }
  if (name == "outline") {
    // The colour may be left out, so the next word is only peeked at. The line is density texels
    // thick, which is 1 in the units that shapes are measured in.
    const Pixel ink = studio_.palette.find(words_.peek()) ? colour() : studio_.palette.colour("ink0");
    return each_of(frames, [&](const Picture& frame) { return outlined(frame, ink, frame.density()); });
  }
  throw Mistake("no operation is called " + in_quotes(name));
}

Frames Expression::stamped(const Frames& frames) {
  // Each copy starts from the frames as they came in, not from the copy before. Later copies lie
  // on top.
  const auto next_copy = [&] { return find_operation("at")->applied_to(frames, words_, studio_.palette); };
  Frames result = next_copy();
  while (words_.at_number()) lay(result, next_copy());
  return result;
}

Frames Expression::recoloured(const Frames& frames) {
  // The pairs are gathered before any pixel changes, so "a=b b=a" swaps two ramps.
  Recolouring recolouring;
  while (const auto setting = words_.accept_setting()) {
    recolouring.add(studio_.palette.colours(setting->name), studio_.palette.colours(setting->value));
  }
  return each_of(frames, [&](const Picture& frame) { return recolouring.applied_to(frame); });
}

Pixel Expression::colour() { return studio_.palette.colour(words_.take("a colour")); }

}  // namespace tolvane::bake
