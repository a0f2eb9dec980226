/*
 * Keeps one opacity and one direction, which step moves and draw reads, and removes itself once it
 * has faded out.
 */
#include "frame/hud/room_title.h"

#include "frame/fonts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr Vec place{512, 80};  // from the view's corner
constexpr double fade_rate = 0.01;

}  // namespace

void RoomText2::create() {
  depth = depths::hud;
  if (game().room_id() == RoomId::gameover) remove();
}

void RoomText2::step() {
  if (alpha_increase && at_least(alpha, 1)) {
    alpha_increase = false;
    return;
  }
  // Moved before the test below, so that the starting opacity of 0 does not remove the title. Each
  // way takes about a hundred steps.
  alpha += alpha_increase ? fade_rate : -fade_rate;
  if (at_most(alpha, 0)) remove();
}

void RoomText2::draw(Canvas& canvas) const {
  const std::string title =
      tr("hud.world"_text) + std::to_string(state().world) + " - " + std::to_string(state().stage);
  canvas.draw_text_outlined(canvas.view().corner() + place, title,
                            {.font = fonts::menu3, .alpha = alpha, .align = Align::centre});
}

}  // namespace tolvane
