/*
 * Declares the call that enters the monsters' kinds into a `KindList`.
 */
#pragma once

namespace tolvane {

class KindList;

void add_monsters_kinds(KindList& kinds);

}  // namespace tolvane
