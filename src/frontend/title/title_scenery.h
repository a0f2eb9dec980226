#pragma once

#include "frame/solid.h"

// What dresses the title room around its menu; the ending shows the name again.

namespace tolvane {

// The hero and the goblin race once across the title, from off the left edge along their placed line, leap at a
// jump marker that they touch while neither rising nor falling, burst into confetti on every frame over a sparkle
// marker, and fall out of the room.
class TitleRunner : public Entity {
 public:
  void create() override;
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 protected:
  virtual void leap() = 0;

 private:
  void collision_JumpMarker(JumpMarker&);
  void collision_SparkleMarker(SparkleMarker& marker);
};

class TitleRunKelm final : public TitleRunner {
 public:
  enum class Phase { run, jump };

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  Phase phase = Phase::run;

 private:
  void leap() override;
};

class TitleRunGoblin final : public TitleRunner {
 public:
  void create() override;

 private:
  void leap() override;
};

// The game's name: after a second it fades in while it shrinks from twice its size, and from the fourth second on it
// glints every half second. It stands at the top of the middle of the room wherever it was made.
class TitleName final : public Entity {
 public:
  double alpha = 0;
  double scale = 2;

  void create() override;
  void alarm_0() override { fading = true; }
  void alarm_1() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int fade_timer = 0;
  static constexpr int glint_timer = 1;

  bool fading = false;
};

// A band of clouds drawn across the whole room and beyond, drifting left without end.
class CloudStrip : public Entity {
 public:
  void create() override { user_event_0(); }
  void draw(Canvas& canvas) const override;

 protected:
  CloudStrip(SpriteId look, double scale) : look_(look), scale_(scale) {}

 private:
  SpriteId look_;
  double scale_;
};

class TitleCloudStrip final : public CloudStrip {
 public:
  TitleCloudStrip() : CloudStrip("title_clouds"_sprite, 1) {}
  void user_event_0() override { hspeed = -0.1; }
};

// Twice the size, each copy overlapping the next by half.
class TitleCloudStripLarge final : public CloudStrip {
 public:
  TitleCloudStripLarge() : CloudStrip("title_clouds_large"_sprite, 2) {}
  void user_event_0() override { hspeed = -0.2; }
};

// The night, the old tree and the cottage whose chimney smokes; it brings the clouds.
class TitleScenery final : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int fog_timer = 0;

  int fog_frame = 0;
};

// Opens the maker's page, once the title menu has shown it.
class TwitterIcon final : public Entity {
 public:
  void create() override;
  void mouse_pressed() override;
};

// A second link, which leads nowhere yet.
class FacebookIcon final : public Entity {
 public:
  void create() override;
};

// The older title flow's only button: lit under the pointer, and pressed it fades into the run.
class BtnPlay final : public Entity {
 public:
  void create() override;
  void mouse_enter() override { image_index = 1; }
  void mouse_leave() override { image_index = 0; }
  void mouse_pressed() override { remove(); }
  void destroy() override;
};

}  // namespace tolvane
