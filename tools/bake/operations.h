#pragma once

#include <span>
#include <string_view>

#include "bake/palette.h"
#include "bake/words.h"

namespace tolvane::bake {

// An operation whose arguments are all numbers, each of which may be a list with a value for every frame.
struct Operation {
  struct Call {
    const Picture& picture;
    const Palette& palette;
    std::span<const double> numbers;

    double operator[](int index) const { return numbers[index]; }
    double length(int index) const { return numbers[index] * picture.density(); }
    int texels(int index) const { return picture.texels(numbers[index]); }
    Rect rect() const { return {texels(0), texels(1), texels(2), texels(3)}; }
  };

  std::string_view name;
  std::string_view arguments;  // a letter for each: 'p' for a place or size, which may be a half; 'n' for any other
  Picture (*apply)(Call);

  // Takes its arguments from `words`.
  Frames applied_to(const Frames& frames, Words& words, const Palette& palette) const;
};

const Operation* find_operation(std::string_view name);

}  // namespace tolvane::bake
