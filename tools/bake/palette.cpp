/*
 * Reads ramps of colours from text, finds them by name or by colour, and reduces pictures to a
 * given set of colours. `Palette::parse` fills the tables together, and `ramp_of` and `stepped`
 * rely on each colour having one place in them. `snapped` needs no palette: it picks one or two
 * allowed colours for each distinct colour, and a threshold for each texel decides between them.
 */
#include "bake/palette.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "bake/words.h"

namespace tolvane::bake {
namespace {

// `from_chars` stops at the first character it cannot read, so the end pointer exposes a word such
// as `12g456`.
std::optional<Pixel> parse_hex(std::string_view word) {
  std::uint32_t rgb = 0;
  if (word.size() != 6 || std::from_chars(word.begin(), word.end(), rgb, 16).ptr != word.end()) return std::nullopt;
  const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
  return Pixel{byte(16), byte(8), byte(0), 255};
}

// Of the ways from `from` to `a` and to `b`, weighted as the eye weighs the channels.
double dot(Pixel from, Pixel a, Pixel b) {
  return 3 * (a.red - from.red) * (b.red - from.red) + 4 * (a.green - from.green) * (b.green - from.green) +
         2 * (a.blue - from.blue) * (b.blue - from.blue);
}
double squared_distance(Pixel a, Pixel b) { return dot(a, b, b); }

struct Mixture {
  Pixel first;
  Pixel second;
  double share_of_second = 0;
};

// `colours` must not be empty. The share stays 0, below every threshold that `snapped` uses, so
// the unset second colour is never shown.
Mixture nearest(Pixel wanted, const Ramp& colours) {
  return {std::ranges::min(colours, {}, [&](Pixel colour) { return squared_distance(colour, wanted); })};
}

// Tries every pair and takes the point on the line between them that is closest to the wanted
// colour. For a grey of 50 between greys of 0 and 100, the span is 90000 and the share 0.5; the
// error is 22500 - 22500 plus a penalty of 2700, which beats the 22500 of either colour alone.
Mixture best_mixture(Pixel wanted, const Ramp& colours) {
  constexpr double contrast_penalty = 0.12;  // distant colours make a noisy pattern
  Mixture best = nearest(wanted, colours);
  double least_error = squared_distance(best.first, wanted);
  for (auto a = colours.begin(); a != colours.end(); ++a) {
    for (auto b = a + 1; b != colours.end(); ++b) {
      const double span = squared_distance(*a, *b);
      const double share = span > 0 ? dot(*a, *b, wanted) / span : 0;
      // Outside this range the closest point is an end of the pair or beyond it, and single
      // colours were already weighed by `nearest`.
      if (share <= 0 || share >= 1) continue;
      const double error =
          squared_distance(*a, wanted) - share * share * span + contrast_penalty * span * share * (1 - share);
      if (error >= least_error) continue;
      least_error = error;
      best = {*a, *b, share};
    }
  }
  return best;
}

}  // namespace

Result<Palette> Palette::parse(const SourceFile& file) {
  Palette palette;
  for (const Line& line : lines_of(file)) {
    const auto words = line.words();
    if (words.empty()) continue;
    const std::string name(words[0]);
    const int ramp = static_cast<int>(palette.ramps_.size());
    if (words.size() < 2) return line.failure("a ramp needs colours");
    if (!palette.ramps_by_name_.emplace(name, ramp).second) return line.failure(in_quotes(name) + " is already taken");
    palette.ramps_.emplace_back();
    for (int step = 0; step + 1 < std::ssize(words); ++step) {
      const std::string_view word = words[step + 1];
      const auto colour = parse_hex(word);
      if (!colour) return line.failure(in_quotes(word) + " is not six hex digits");
      // A colour must lead back to a single ramp and step, so it may not be repeated, even in
      // another ramp.
      if (!palette.places_.emplace(colour->rgb(), Place{ramp, step}).second) {
        return line.failure(in_quotes(word) + " is in the palette twice");
      }
      palette.ramps_.back().push_back(*colour);
      // A ramp `sea` of three colours yields `sea0`, `sea1` and `sea2`; a ramp of one also answers
      // to its bare name.
      palette.colours_by_name_[name + std::to_string(step)] = *colour;
      if (words.size() == 2) palette.colours_by_name_[name] = *colour;
    }
  }
  return palette;
}

const Pixel* Palette::find(std::string_view name) const {
  const auto found = colours_by_name_.find(name);
  return found == colours_by_name_.end() ? nullptr : &found->second;
}

Pixel Palette::colour(std::string_view name) const {
  if (name == "clear") return {};
  if (const Pixel* found = find(name)) return *found;
  throw Mistake("no colour is called " + in_quotes(name));
}

// Ramp names go first; any other name is left to `colour`, which throws if it is unknown.
Ramp Palette::colours(std::string_view name) const {
  const auto found = ramps_by_name_.find(name);
  return found == ramps_by_name_.end() ? Ramp{colour(name)} : ramps_[found->second];
}

Ramp Palette::all_colours() const {
  Ramp all;
  for (const Ramp& ramp : ramps_) all.insert(all.end(), ramp.begin(), ramp.end());
  return all;
}

// A clear pixel has no ramp even if its hidden colour is in the palette. The pointer is into this
// palette and must not outlive it.
const Ramp* Palette::ramp_of(Pixel pixel) const {
  const auto place = places_.find(pixel.rgb());
  return !pixel || place == places_.end() ? nullptr : &ramps_[place->second.ramp];
}

Pixel Palette::stepped(Pixel pixel, int steps) const {
  const Ramp* ramp = ramp_of(pixel);
  if (!ramp) return pixel;
  // `at` cannot fail here, since `ramp_of` has just found the colour. In a ramp of 4, step 2
  // raised by 3 stops at 3.
  const int step = std::clamp<int>(places_.at(pixel.rgb()).step + steps, 0, ramp->size() - 1);
  return (*ramp)[step].with_alpha(pixel.alpha);
}

// Results run from 1/32 to 31/32, so a share of 0 never passes and a share of 1 always does.
// Masking with 3 also keeps the pattern unbroken at negative coordinates.
double dither_threshold(int x, int y) {
  static constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (order[y & 3][x & 3] + 0.5) / 16;
}

Picture snapped(const Picture& picture, const Ramp& colours, bool dither) {
  // Searching the pairs is slow and depends on the colour alone, so it is done once for each
  // colour; only the threshold varies by place.
  std::unordered_map<std::uint32_t, Mixture> known;
  return picture.repainted(picture.area(), [&](int x, int y) {
    const Pixel pixel = picture.at(x, y);
    const double threshold = dither ? dither_threshold(x, y) : 0.5;
    // Without dither, alpha of 127 and below becomes clear; with it, half alpha keeps about half
    // of the texels.
    if (pixel.alpha < threshold * 255) return Pixel();
    const auto [entry, is_new] = known.try_emplace(pixel.rgb());
    Mixture& mixture = entry->second;
    if (is_new) mixture = dither ? best_mixture(pixel, colours) : nearest(pixel, colours);
    // A share of 0.5 exceeds 8 of the 16 thresholds, so the second colour takes half of the
    // pattern.
    return mixture.share_of_second > threshold ? mixture.second : mixture.first;
  });
}

}  // namespace tolvane::bake
