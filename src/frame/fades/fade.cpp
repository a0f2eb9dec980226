/*
 * Moves a veil's opacity one step a frame and reports when it arrives. From 0.01 to black takes
 * about 50 frames, or about 248 at the slow pace.
 */
#include "frame/fades/fade.h"

#include "runtime/draw/canvas.h"

namespace tolvane {

void Fade::draw_gui(Canvas& canvas) const { canvas.draw_veil(alpha); }

bool Fade::darken_to(double goal) {
  alpha = approach(alpha, goal, game().room_id() == RoomId::logo ? slow_pace : usual_pace);
  return at_least(alpha, goal);
}

bool Fade::lighten() {
  alpha = approach(alpha, 0, game().room_id() == RoomId::menu ? slow_pace : usual_pace);
  return at_most(alpha, 0);
}

}  // namespace tolvane
