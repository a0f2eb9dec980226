#pragma once

#include "frame/state/global_state.h"

namespace tolvane {

class Canvas;

// The hub's left edge: coins, lives, gems, weapon, power and items.
void draw_status_panel(Canvas& canvas, const GlobalState& state);

SpriteId weapon_icon(WeaponKind weapon);

}  // namespace tolvane
