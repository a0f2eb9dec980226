#pragma once

#include <map>
#include <string>
#include <variant>

#include "bake/studio.h"
#include "bake/svg.h"
#include "bake/words.h"

namespace tolvane::bake {

using Drawings = std::map<std::string, std::variant<Frames, SvgDrawing>>;

// Reads an expression off the front of `words` and works out its frames.
class Expression {
 public:
  Expression(Words& words, const Drawings& drawings, const Studio& studio)
      : words_(words), drawings_(drawings), studio_(studio) {}

  Frames sequence();
  // Applies the next operation.
  Frames operation(const Frames& frames);

 private:
  Frames layers();
  Frames operations(Frames frames);
  Frames source();
  Frames shape(std::string_view name);
  Frames lettering(std::vector<std::string> texts);
  Frames stamped(const Frames& frames);
  Frames recoloured(const Frames& frames);
  Pixel colour();

  Words& words_;
  const Drawings& drawings_;
  const Studio& studio_;
};

}  // namespace tolvane::bake
