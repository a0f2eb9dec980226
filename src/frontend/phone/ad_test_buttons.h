/*
 * Provides buttons that each send one request to the ad service when pressed. The shared base
 * gives them a sprite and a depth, and the number passed to it picks the frame that serves as
 * caption. Requests that show an interstitial, a video or a rewarded ad also hand over the world's
 * inbox; the two banner requests do not.
 */
#pragma once

#include "frame/entity.h"
#include "runtime/host/services.h"

// For trying an ad network out. No room holds them: spawn one with the stage tool.

namespace tolvane {

class AdTestButton : public Entity {
 protected:
  explicit AdTestButton(int caption) {
    sprite = "ad_test_button"_sprite;
    image_index = caption;
    // Without this the sprite would animate through the other captions.
    image_speed = 0;
    depth = depths::hud;
  }
};

class AdTestInterstitialButton final : public AdTestButton {
 public:
  AdTestInterstitialButton() : AdTestButton(0) {}
  void mouse_pressed() override { services().ads.show_interstitial(world().inbox()); }
};

class AdTestVideoButton final : public AdTestButton {
 public:
  AdTestVideoButton() : AdTestButton(1) {}
  void mouse_pressed() override { services().ads.show_video(world().inbox()); }
};

class AdTestBannerButton final : public AdTestButton {
 public:
  AdTestBannerButton() : AdTestButton(2) {}
  void mouse_pressed() override { services().ads.add_banner(0); }
};

class AdTestRewardButton final : public AdTestButton {
 public:
  AdTestRewardButton() : AdTestButton(3) {}
  void mouse_pressed() override { services().ads.show_rewarded(world().inbox()); }
};

class AdTestRemoveBannerButton final : public AdTestButton {
 public:
  AdTestRemoveBannerButton() : AdTestButton(4) {}
  void mouse_pressed() override { services().ads.remove_banner(); }
};

}  // namespace tolvane
