/*
 * Declares the one call that adds the trap kinds to a KindList.
 */
#pragma once

namespace tolvane {

class KindList;

void add_trap_kinds(KindList& kinds);

}  // namespace tolvane
