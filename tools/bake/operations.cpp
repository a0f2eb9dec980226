/*
 * Finds picture operations by name and applies them to the frames of an animation. Each row of the
 * table ties a name and its argument sorts to a small function, which reads its numbers through
 * `Call` and hands them to a picture function. `applied_to` reads all the lists first, because the
 * number of frames and the density depend on them, and only then calls the row's function, once
 * for each resulting frame.
 */
#include "bake/operations.h"

#include <algorithm>

#include "bake/colouring.h"
#include "bake/shaping.h"

namespace tolvane::bake {
namespace {

using Call = Operation::Call;

// The factors act on the box and are rounded to whole texels: 15 wide by 1.5 is 22.5, which
// becomes 23.
Picture scale(Call c) {
  return resized(c.picture, rounded(c.picture.box.width * c[0]), rounded(c.picture.box.height * c[1]));
}

Picture erase(Call c) {
  return c.picture.repainted(c.picture.area(), [&, hole = c.rect()](int x, int y) {
    return hole.contains(x, y) ? Pixel() : c.picture.at(x, y);
  });
}

// The length of the second string is how many numbers are read, so a function may index only below
// it. A number read with `texels` must be marked 'p': 4.5 then raises the density to 2 and is
// exactly 9 texels, where at density 1 it would round to 5.
constexpr Operation operations[] = {
    {"at", "pp", [](Call c) { return c.picture.moved(c.texels(0), c.texels(1)); }},
    {"shift", "pp", [](Call c) { return shifted(c.picture, c.texels(0), c.texels(1)); }},
    {"scatter", "nppn",
     [](Call c) { return scattered(c.picture, rounded(c[0]), c.texels(1), c.texels(2), rounded(c[3])); }},
    {"mirror", "", [](Call c) { return mirrored(c.picture); }},
    {"flip", "", [](Call c) { return flipped(c.picture); }},
    {"symmetric", "", [](Call c) { return made_symmetric(c.picture, 0); }},
    {"symmetric_odd", "", [](Call c) { return made_symmetric(c.picture, c.picture.density()); }},
    {"rotate", "n", [](Call c) { return turned(c.picture, c[0]); }},
    {"pivot", "nnn", [](Call c) { return pivoted(c.picture, c[0], Vec(c.length(1), c.length(2))); }},
    {"scale", "nn", scale},
    {"resize", "pp", [](Call c) { return resized(c.picture, c.texels(0), c.texels(1)); }},
    {"squash", "nn", [](Call c) { return squashed(c.picture, Vec(c[0], c[1])); }},
    {"shear", "n", [](Call c) { return leaned(c.picture, c.length(0), 1); }},
    {"sway", "n", [](Call c) { return leaned(c.picture, c.length(0), 2); }},
    {"wave", "nnn", [](Call c) { return with_rows_waved(c.picture, Wave(c.length(0), c.length(1), c[2])); }},
    {"ripple", "nnn", [](Call c) { return with_columns_waved(c.picture, Wave(c.length(0), c.length(1), c[2])); }},
    {"crop", "pppp", [](Call c) { return c.picture.cut(c.rect()).moved(-c.texels(0), -c.texels(1)); }},
    {"erase", "pppp", erase},
    {"tile", "pp", [](Call c) { return tiled(c.picture, c.texels(0), c.texels(1)); }},
    {"roll", "pp", [](Call c) { return rolled(c.picture, c.texels(0), c.texels(1)); }},
    {"nine", "ppp", [](Call c) { return nine_sliced(c.picture, c.texels(0), c.texels(1), c.texels(2)); }},
    {"lighter", "n", [](Call c) { return lightened(c.picture, c.palette, rounded(c[0])); }},
    {"darker", "n", [](Call c) { return lightened(c.picture, c.palette, -rounded(c[0])); }},
    {"bevel", "p", [](Call c) { return bevelled(c.picture, c.palette, c.texels(0), Edges::of_silhouette); }},
    {"shade", "p", [](Call c) { return bevelled(c.picture, c.palette, c.texels(0), Edges::of_each_ramp); }},
    {"alpha", "n", [](Call c) { return translucent(c.picture, c[0]); }},
    {"fade", "n", [](Call c) { return faded(c.picture, c[0]); }},
};

}  // namespace

// The longest list, or the frames themselves, set the length of the result. Two frames with three
// numbers give three frames, the third made of the first picture and the third number.
Frames Operation::applied_to(const Frames& frames, Words& words, const Palette& palette) const {
  std::vector<std::vector<double>> lists;
  std::size_t count = frames.size();
  int density = 1;
  for (char sort : arguments) {
    if (!words.at_number()) throw Mistake(in_quotes(name) + " takes " + to_text(arguments.size()) + " number(s)");
    lists.push_back(words.numbers());
    count = std::max(count, lists.back().size());
    // One half anywhere raises the density of every frame, so the frames do not differ in fineness
    // because of it.
    for (double number : lists.back()) density = std::max(density, sort == 'p' ? density_for(number) : 1);
  }

  Frames result;
  for (std::size_t frame = 0; frame < count; ++frame) {
    std::vector<double> numbers;
    for (const auto& list : lists) numbers.push_back(cycled(list, frame));
    // `Call` only refers to the picture and the numbers, which last no longer than this step, so
    // `apply` must return a picture of its own.
    result.push_back(apply({cycled(frames, frame).at_density(density), palette, numbers}));
  }
  return result;
}

// The pointer leads into the constant table and stays valid throughout; an unknown name gives
// null.
const Operation* find_operation(std::string_view name) {
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found == std::end(operations) ? nullptr : found;
}

}  // namespace tolvane::bake
