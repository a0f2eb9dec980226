#pragma once

#include "frame/fades/fade.h"

namespace tolvane {

// From a title menu into the run.
class FadeIn final : public Fade {
 public:
  void step() override;
  void destroy() override;
};

// From the end of a run back to the title.
class FadeInEnd final : public Fade {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void step() override { darken_to(1); }
  void destroy() override { game().enter(RoomId::menu); }
};

// Out of the hub, or out of a room by its door, to `room_index` or to the card that stands before it.
class FadeInStage final : public Fade {
 public:
  RoomId room_index = RoomId::start;
  bool going_shop = false;  // a side trip, before which no gem boost is offered

  void create() override { state().pause = true; }
  void step() override;
  void destroy() override;

 private:
  bool offer_is_due() const;
  void leave_hub();
  RoomId way_into(RoomId room);
};

// From black, uncovering the room just entered. In the begin room it first holds the saving icon for a while.
class Fadeout final : public Fade {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas&) const override {}
  void destroy() override;

 private:
  static constexpr int hold = 0;
};

// From black, for a title screen that has only a play button.
class Fadeoutbackup final : public Fade {
 public:
  void create() override { alpha = 1; }
  void step() override;
  void destroy() override;
};

// A room that holds one is passed straight through.
class SetView final : public Entity {
 public:
  void create() override { game().enter_next_room(); }
};

// A card that ends the run and starts the whole game again.
class GameOverRestart final : public Entity {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void draw(Canvas& canvas) const override;
  void destroy() override { game().restart_game(); }
};

}  // namespace tolvane
