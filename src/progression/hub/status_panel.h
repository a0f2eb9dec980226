#pragma once

#include "frame/state/global_state.h"
#include "runtime/core/geometry.h"

namespace tolvane {

class Canvas;

// The hub's left edge: coins, lives, gems, weapon, power and items.
void draw_status_panel(Canvas& canvas, const GlobalState& state);
// The same without the coins. The frame, hearts and gems stand in the room, the rest at the view's corner.
void draw_hero_status(Canvas& canvas, const GlobalState& state, Vec view_corner);

SpriteId weapon_icon(WeaponKind weapon);

}  // namespace tolvane
