/*
 * Numbers the listed kinds and works out each one's lineage by building a throwaway instance and
 * asking the other kinds whether they include it. A mistake in the list ends the program.
 */
#include "runtime/world/kinds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/world/instance.h"

namespace tolvane {

Kinds::Kinds(KindList list) {
  std::vector<Kind>& kinds = list.kinds_;
  if (kinds.size() > Kind::most) abort_over_kind(kinds.back().name, "is one too many");

  for (int index = 0; index < std::ssize(kinds); ++index) {
    Kind kind = kinds[index];
    kind.index = index;
    // The sample is only constructed, with no world and no `create`, so constructors must do
    // without both. A kind without `make` gets a lineage of just itself.
    const std::unique_ptr<Instance> sample = kind.make ? kind.make() : nullptr;
    for (int other = 0; other < std::ssize(kinds); ++other) {
      if (other == index || (sample && kinds[other].includes && kinds[other].includes(*sample))) {
        kind.lineage.push_back(other);
        kind.in_lineage.set(other);
      }
    }
    if (!table_.add(kind.id, kind)) abort_over_kind(kind.name, "is listed twice");
  }
}

void abort_over_kind(std::string_view name, std::string_view mistake) {
  std::fprintf(stderr, "the kind %s %s\n", std::string(name).c_str(), std::string(mistake).c_str());
  std::abort();
}

}  // namespace tolvane
