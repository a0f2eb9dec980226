#pragma once

#include "frame/entity.h"

namespace tolvane {

// The Reaper, bobbing in the air with a faint double of himself behind. He keeps a shop and the upgrade room.
class FloatingReaper : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void draw(Canvas& canvas) const override;

 protected:
  FloatingReaper() = default;

 private:
  static constexpr int turn_timer = 0;
};

// Keeps a shop: while he is there Kelm cannot throw, and he shows what Kelm carries.
class ReaperShopkeeper final : public FloatingReaper {
 public:
  void draw_end(Canvas& canvas) const override;
  std::optional<Light> light() const override;
  bool claims(Claim claim) const override { return claim == Claim::status_corner; }
};

// Back to the hub, saving on the way. Where there is no pointer to press it, the door that Kelm came in by leads out.
class ExitShop final : public Entity {
 public:
  void create() override;
  void room_start() override;
  void mouse_pressed() override;
};

}  // namespace tolvane
