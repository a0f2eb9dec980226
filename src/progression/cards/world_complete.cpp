#include "progression/cards/world_complete.h"

#include <algorithm>
#include <string>

#include "frame/fades/return_to_hub.h"
#include "frame/fonts.h"
#include "hero/doors/doors.h"
#include "progression/lettering.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr int door_opens_at = 170;  // frames
constexpr int door_frame_period = 4;
constexpr int open_door_frame = 6;
constexpr int hold_frames = 180;

constexpr Vec door_offset{0, -80};  // of its middle, from the view's
constexpr Vec half_door{38, 46};
constexpr Vec title_place{512, 112};
constexpr Vec clear_place{512, 292};

}  // namespace

void WorldCompleteMobile::create() {
  state().didnt_die = true;
  move_to(world().view().centre() + door_offset);
  freeze_scene({"Hud"_kind, "MobileController"_kind});
  services().ads.add_banner(0);
}

// The boss room itself stays frozen until it is left.
void WorldCompleteMobile::step() {
  TimedCard::step();
  if (frames_bare() < hold_frames) return;
  for (ObjectKind kind : {"GameControl"_kind, "Camera"_kind, "TouchHud"_kind}) world().thaw(kind);
  remove();
}

// By `world`, not by the hub's page, which the arrows can still turn while the hub is being left.
void WorldCompleteMobile::destroy() {
  state().bosslevel[state().world - 1].boss_state = BossState::beaten;
  spawn<FadeInToStart>().alpha = rec_alpha;
  services().ads.hide_banner();
}

void WorldCompleteMobile::draw_card(Canvas& canvas) const {
  const int door_image = std::clamp((age() - door_opens_at) / door_frame_period, 0, open_door_frame);
  canvas.draw_sprite("world_clear_wreath"_sprite, 0, position(), {.alpha = alpha1()});
  canvas.draw_sprite(exit_door_sprite(state().world), door_image, position() - half_door, {.alpha = alpha1()});
  canvas.draw_text_outlined(on_card(title_place), tr("world_clear.world"_text) + std::to_string(state().world),
                            centred_text(fonts::menu, text_colour, alpha3()));
  canvas.draw_text_outlined(on_card(clear_place), tr("world_clear.clear"_text),
                            centred_text(fonts::menu, text_colour2, alpha3()));
}

}  // namespace tolvane
