#pragma once

#include <string_view>

namespace tolvane {

struct GlobalState;

// A number of `GlobalState`, for tools that know it by name.
struct StateField {
  std::string_view name;
  double least;
  double most;
  double (*get)(const GlobalState&);
  void (*store)(GlobalState&, double);  // null for one that is worked out from others

  // False, changing nothing, if the field cannot hold the value.
  bool set(GlobalState& state, double value) const;
};

const StateField* find_state_field(std::string_view name);

}  // namespace tolvane
