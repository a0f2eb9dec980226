/*
 * Declares the call that registers the hero's kinds in a KindList.
 */
#pragma once

namespace tolvane {

class KindList;

void add_hero_kinds(KindList& kinds);

}  // namespace tolvane
