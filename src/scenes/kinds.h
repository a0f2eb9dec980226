/*
 * Lets a caller add the scenes' kinds without including their classes.
 */
#pragma once

namespace tolvane {

class KindList;

void add_scenes_kinds(KindList& kinds);

}  // namespace tolvane
