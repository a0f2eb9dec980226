/*
 * Declares the call that adds the frontend's kinds to a list.
 */
#pragma once

namespace tolvane {

class KindList;

void add_frontend_kinds(KindList& kinds);

}  // namespace tolvane
