/*
 * Takes a picture of the room and freezes the world behind the card, until `restore_scene` thaws
 * it and removes the card.
 */
#include "progression/cards/freeze_card.h"

#include "runtime/draw/canvas.h"

namespace tolvane {

void FreezeCard::freeze_scene(std::initializer_list<ObjectKind> keep) {
  // Hidden while the picture is taken, or the card would appear in its own background.
  visible = false;
  surf = world().take_snapshot();
  visible = true;
  world().freeze_all_but(*this);
  for (ObjectKind kind : keep) world().thaw(kind);
}

void FreezeCard::restore_scene() {
  world().thaw_all();
  remove();
}

void FreezeCard::draw(Canvas& canvas) const {
  canvas.draw_snapshot(surf);
  canvas.draw_veil(rec_alpha);
  draw_card(canvas);
}

}  // namespace tolvane
