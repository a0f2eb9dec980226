#pragma once

#include "frame/entity.h"

namespace tolvane {

// Sizes the view of the scrolling rooms to the display: a wider one sees more to the sides.
void mobile_resolution(Game& game);

// The first thing on screen. The music loads while it fades in and out.
class Logo final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void destroy() override;

 private:
  static constexpr int wait = 0;

  double alpha = 0.02;
  bool alpha_increase = true;
};

// Uncovers the title room, and opens the title menu once the sound is loaded and the picture has had its moment.
class AudioLoader final : public Entity {
 public:
  void create() override;
  void alarm_0() override { world().audio().load_group(SoundGroup::music); }
  void step() override;
  void destroy() override;

 private:
  static constexpr int wait = 0;
};

}  // namespace tolvane
