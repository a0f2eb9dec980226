/*
 * Starts the classic edition and returns its exit status.
 */
#include "app/launch.h"

int main() { return tolvane::launch(tolvane::classic_edition); }
