/*
 * Declares the one call that adds the frame's kinds to a list.
 */
#pragma once

namespace tolvane {

class KindList;

void add_frame_kinds(KindList& kinds);

}  // namespace tolvane
