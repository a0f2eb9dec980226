#pragma once

#include <string>

#include "runtime/draw/canvas.h"

namespace tolvane {

// Centred on its point both ways.
constexpr TextStyle centred_text(Font font, CornerColours colour, double alpha = 1) {
  return {font, colour, alpha, Align::centre, VerticalAlign::middle};
}

inline std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace tolvane
