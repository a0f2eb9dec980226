/*
 * Starts the console edition and returns its exit status.
 */
#include "app/launch.h"

int main() { return tolvane::launch(tolvane::console_edition); }
