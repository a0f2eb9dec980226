#pragma once

#include "frame/entity.h"

namespace tolvane {

class Player;

// Seven frames, from shut to open.
SpriteId exit_door_sprite(int world);

// Stands still at its first frame until it is swung, and then stays at its last.
class Doorway : public Entity {
 public:
  Vec footing() const override { return standing("door"_sprite); }
  void create() override;
  void animation_end() override { hold_last_frame(); }

 protected:
  Doorway() = default;

  void hold_last_frame();
  void unlock();
  void return_to_hub();
};

// A level's exit. The key opens it, and Up leads on: to the hub, or in Hardcore to the next room of the run.
class Door final : public Doorway {
 public:
  void collisions() override;

 private:
  void collision_Player(Player& kelm);
  void add_level_to_totals();
};

// The way from a side room back to the hub. It needs no key.
class DoorLast final : public Doorway {
 public:
  void create() override;
  void collisions() override;

 private:
  void collision_Player(Player& kelm);
};

// The door that Kelm came in by. It closes once he has stepped off it.
class StartDoor final : public Doorway {
 public:
  void shut() { hold_last_frame(); }

  void create() override;
  void step() override;
};

// Drops into place as a shut `StartDoor`. Until then a Hardcore run can go on through it.
class DoorBegin final : public Doorway {
 public:
  Vec footing() const override;
  void create() override;
  void alarm_0() override;
  void collisions() override;

 private:
  static constexpr int settle_timer = 0;

  void collision_Player(Player& kelm);
};

// Opened by a tap, with the game paused.
class TapDoor : public Doorway {
 public:
  void mouse_pressed() override;

 protected:
  TapDoor() = default;
};

// Out of a shop.
class DoorExit final : public TapDoor {
 public:
  void animation_end() override;
};

// From the hub into the gem store. The hub gives it the picture of the world that it shows.
class ShopDoorMobile final : public TapDoor {
 public:
  void mouse_pressed() override;
  void animation_end() override;
};

}  // namespace tolvane
