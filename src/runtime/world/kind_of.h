#pragma once

#include <string_view>

#include "runtime/core/name.h"

namespace tolvane {

// The unqualified name of a class, cut from the compiler's own "... [T = tolvane::Player]".
template <class T>
consteval std::string_view class_name() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind(':') + 1);
}

// A kind is called what its class is called, so a floor that cannot see the class can still name it in a literal.
template <class T>
inline constexpr ObjectKind kind_of{class_name<T>()};

}  // namespace tolvane
