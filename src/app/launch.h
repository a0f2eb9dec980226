#pragma once

#include "app/editions.h"

namespace tolvane {

// Plays the edition in a window, with the user's own saves. The result is the program's exit status.
int launch(const Edition& edition);

}  // namespace tolvane
