/*
 * Turns an SVG drawing into frames, one set of parameter values for each. The text of the elements
 * gets its parameters, then its palette colours as hex; the whole document goes through
 * rsvg-convert or comes from the cache, and the picture is snapped to a ramp unless the drawing is
 * smooth.
 */
#include "bake/svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tolvane::bake {
namespace {

// Takes an unsigned char because `std::isalnum` is undefined for negative values.
bool is_name_letter(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Passes each name in `text` through `replace(name, text before it)`.
template <class Replace>
std::string with_names_replaced(std::string_view text, Replace replace) {
  std::string result;
  for (auto next = text.begin(); next != text.end();) {
    const auto end = std::find_if_not(next + 1, text.end(), is_name_letter);
    if (is_name_letter(*next) || *next == '$') {
      // The replacement sees the source text before the name, not the result so far, and what it
      // returns is not scanned again.
      result += replace(std::string(next, end), std::string_view(text.begin(), next));
      next = end;
    } else {
      result += *next++;
    }
  }
  return result;
}

std::string with_parameters(std::string_view elements, const SvgDrawing::Parameters& parameters) {
  return with_names_replaced(elements, [&](const std::string& name, std::string_view) {
    if (name[0] != '$') return name;
    const auto found = parameters.find(name.substr(1));
    if (found == parameters.end()) throw Mistake("the drawing gives no default for " + in_quotes(name));
    return found->second;
  });
}

// True right after an attribute such as `fill="` or `stroke:`. The text must end in separators
// that include = or :, with the attribute just before them. In `fill="#ff0000"` the # stands in
// between, so a literal hex colour stays as it is; `stroke-width="` ends in another word.
bool awaits_colour(std::string_view before) {
  const std::size_t attribute_end = before.find_last_not_of("=:\"' ") + 1;
  if (before.find_first_of("=:", attribute_end) == std::string_view::npos) return false;
  before = before.substr(0, attribute_end);
  return before.ends_with("fill") || before.ends_with("stroke") || before.ends_with("color");
}

std::string with_hex_colours(std::string_view elements, const Palette& palette, Ramp& named) {
  return with_names_replaced(elements, [&](const std::string& name, std::string_view before) {
    // Words that the palette lacks, such as "none", pass through unless they end in a digit; those
    // go to `palette.colour` regardless.
    if (!awaits_colour(before) || (!palette.find(name) && !std::isdigit(name.back()))) return name;
    const Pixel colour = palette.colour(name);
    // Each colour is kept once, for `frame_of` to use as a ramp for dithering.
    if (std::ranges::find(named, colour) == named.end()) named.push_back(colour);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return std::string(hex);
  });
}

std::string style_showing(const std::string& ids, std::string_view elements) {
  std::string style = "<style>.optional{display:none}";
  for (const std::string& id : split(ids, '&')) {
    if (id.empty() || id == "none") continue;
    if (elements.find('"' + id + '"') == elements.npos && elements.find(in_quotes(id)) == elements.npos) {
      throw Mistake("the drawing has no element " + in_quotes(id));
    }
    // A rule for an id outranks the one for the class, so "a&b" shows just those two of the
    // optional elements.
    style += "#" + id + "{display:inline}";
  }
  return style + "</style>";
}

bool run_rasteriser(const Path& svg, const Path& png) {
  const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
  pid_t child = 0;
  int status = 0;
  // Success needs a started child, a completed wait and a status of 0, which means a normal exit
  // with code 0.
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

Picture rasterised(const std::string& document, int density, const Path& cache_folder) {
  // The document states its size in texels, so another density gives another name in the cache.
  const Path cached = cache_folder / (fingerprint(document) + ".png");
  if (!exists(cached)) {
    create_directories(cache_folder);
    // The thread's id keeps simultaneous runs on one drawing apart. The PNG gets its final name
    // only when complete, so a reader of the cache does not meet half a file.
    const std::string scratch = cached.string() + "." + std::to_string(gettid());
    const Path svg = scratch + ".svg";
    write_file(svg, document);
    if (!run_rasteriser(svg, scratch)) throw Mistake("rsvg-convert failed on " + svg.string());
    std::filesystem::rename(scratch, cached);
    remove(svg);
  }
  return read_png(cached, density);
}

Picture frame_of(const SvgDrawing& drawing, const SvgDrawing::Parameters& parameters, const Studio& studio) {
  const int density =
      drawing.fine ? Picture::screen_density : std::max(density_for(drawing.width), density_for(drawing.height));
  Ramp named;
  // Parameters go in first, so that a value may itself be the name of a colour.
  const std::string elements = with_hex_colours(with_parameters(drawing.elements, parameters), studio.palette, named);

  std::ostringstream document;
  // The view box stays in art pixels while width and height grow: 16 wide at density 2 gives 32
  // texels, with coordinates still from 0 to 16.
  document << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
           << " width='" << drawing.width * density << "' height='" << drawing.height * density << "'"
           << " viewBox='0 0 " << drawing.width << " " << drawing.height << "'"
           << (drawing.smooth ? ">" : " shape-rendering='crispEdges'>")
           << style_showing(parameters.at("show"), elements) << elements << "</svg>";
  const Picture picture = rasterised(document.str(), density, studio.cache_folder);

  if (drawing.smooth) return picture;
  if (!drawing.colours.empty()) return snapped(picture, drawing.colours, drawing.dither);
  // Dithering mixes only the colours that the drawing names; otherwise the whole palette is open.
  return snapped(picture, drawing.dither && !named.empty() ? named : studio.palette.all_colours(), drawing.dither);
}

std::vector<std::string> values_of(const Setting& setting) {
  // Only a list with a range is read as numbers, so "red,blue" stays text, while "1..3,7" becomes
  // 1, 2, 3 and 7.
  if (setting.value.find("..") == std::string::npos) return split(setting.value, ',');
  std::vector<std::string> values;
  for (double number : parse_numbers(setting.value)) values.push_back(to_text(number));
  return values;
}

}  // namespace

Frames SvgDrawing::frames(const std::vector<Setting>& settings, const Studio& studio) const {
  // Starting at 1 gives a drawing without settings one frame of its defaults.
  std::size_t count = 1;
  for (const Setting& setting : settings) {
    if (!defaults.contains(setting.name)) throw Mistake("the drawing has no parameter " + in_quotes(setting.name));
    count = std::max(count, values_of(setting).size());
  }
  Frames frames;
  for (std::size_t frame = 0; frame < count; ++frame) {
    Parameters parameters = defaults;
    for (const Setting& setting : settings) parameters[setting.name] = cycled(values_of(setting), frame);
    frames.push_back(frame_of(*this, parameters, studio));
  }
  return frames;
}

}  // namespace tolvane::bake
