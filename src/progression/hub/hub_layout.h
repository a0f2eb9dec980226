#pragma once

#include "runtime/core/geometry.h"

// Where the hub takes a tap. Each picture is drawn from its box's corner.
namespace tolvane::hub_layout {

inline constexpr int columns = 6;
inline constexpr Vec cell_size{82, 82};

// Of a page's eighteen.
constexpr Box cell(int index) {
  return Box::at({222.0 + 90 * (index % columns), 60.0 + 112 * (index / columns)}, cell_size);
}

inline constexpr Box left_arrow{226, 408, 288, 492};
inline constexpr Box right_arrow{690, 408, 752, 492};
inline constexpr Box boss_door{401, 386, 573, 510};
inline constexpr Box gift{0, 386, 128, 514};

inline constexpr Box shop{878, 60, 1016, 206};
inline constexpr Box upgrades{878, 214, 1016, 366};
inline constexpr Box gem_store{878, 382, 1016, 513};

}  // namespace tolvane::hub_layout
