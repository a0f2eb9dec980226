/*
 * Lets a caller register the progression kinds without including their classes.
 */
#pragma once

namespace tolvane {

class KindList;

void add_progression_kinds(KindList& kinds);

}  // namespace tolvane
