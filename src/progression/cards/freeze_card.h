#pragma once

#include <initializer_list>

#include "frame/entity.h"

namespace tolvane {

// A card or menu over a room that stands still behind it as a dimmed picture.
class FreezeCard : public Entity {
 public:
  // The picture, the veil, then `draw_card`.
  void draw(Canvas& canvas) const final;

 protected:
  FreezeCard() { depth = depths::card; }

  // Takes the picture, and freezes everything but the card and the kinds that it keeps running.
  void freeze_scene(std::initializer_list<ObjectKind> keep);
  // Thaws everything and removes the card.
  void restore_scene();

  virtual void draw_card(Canvas& canvas) const = 0;

  double rec_alpha = 0.7;  // the veil

 private:
  Snapshot surf;
};

}  // namespace tolvane
