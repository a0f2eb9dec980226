#pragma once

#include "frame/contracts.h"

namespace tolvane {

// Carries the phone's services for as long as the program runs: it starts them, hears all their answers, and counts
// down to the next gift of a bonus room.
class MobileController final : public PhoneServices {
 public:
  void create() override;
  void run_began() override;
  void room_start() override;
  void async_social(const Answer& answer) override;
  void async_cloud(const Answer& answer) override;
  void async_purchase(const Answer& answer) override;
  void alarm_1() override;
  void step() override;

 private:
  static constexpr int preload_timer = 1;

  void seed_defaults();
  void start_services();
  void count_down_to_gift();
  void throw_sparkles(Vec at);

  int steps = 0;  // toward the next second of the countdown
  int frames_held_by_ad = 0;
};

}  // namespace tolvane
