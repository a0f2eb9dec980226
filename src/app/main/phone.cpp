/*
 * Starts the phone edition and returns its exit status.
 */
#include "app/launch.h"

int main() { return tolvane::launch(tolvane::phone_edition); }
