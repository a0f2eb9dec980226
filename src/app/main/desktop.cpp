/*
 * Starts the desktop edition and returns its exit status.
 */
#include "app/launch.h"

int main() { return tolvane::launch(tolvane::desktop_edition); }
