#pragma once

#include "frame/entity.h"

namespace tolvane {

enum class CameraTarget { show_player = 0, shake = 2 };

// What the view follows in the rooms that scroll. It eases after the hero, or for a moment jitters.
class Camera final : public Entity {
 public:
  static constexpr bool is_single = true;

  CameraTarget target = CameraTarget::show_player;

  void shake_for(int frames);

  void create() override { persistent = true; }
  void room_start() override;
  void alarm_0() override { target = CameraTarget::show_player; }
  void end_step() override;

 private:
  static constexpr int shake_timer = 0;
};

// Shakes the view itself, in the rooms where it stands still. In the last world its end starts the ending.
class ScreenShake final : public Entity {
 public:
  double shake_size = 4;

  void set_shake_duration(int frames) { alarm[shake_duration].set(frames); }

  void create() override;
  void alarm_0() override;
  void alarm_1() override { stop_rumble(); }
  void step() override;
  void room_end() override { stop_rumble(); }
  void destroy() override;
  // The last quake leads into the ending, which nothing may cut short by leaving the room.
  bool claims(Claim claim) const override {
    return starts_ending() && (claim == Claim::pause_keys || claim == Claim::exits);
  }

 private:
  static constexpr int shake_duration = 0;
  static constexpr int rumble_timer = 1;

  Vec resting_view() const;
  void stop_rumble();
  bool starts_ending() const;
};

}  // namespace tolvane
