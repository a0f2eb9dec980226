/*
 * Moves what surrounds the title menu: two runners, the game's name, clouds, chimney smoke and the
 * buttons. The runners share their start, marker contacts and removal in one base, whose create
 * runs before a derived one adds speed and sprite; each supplies its own leap. Alarms drive the
 * name and the smoke, by raising a flag that step reads or by setting themselves again. The
 * scenery spawns both cloud bands.
 */
#include "frontend/title/title_scenery.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr double runners_start = -128;
constexpr double runner_gravity = 0.5;  // px a frame, each frame
constexpr double kelm_speed = 3;        // px a frame
constexpr double kelm_frame_speed = 0.1;
constexpr double kelm_leap = -12;
constexpr double goblin_speed = 4;
constexpr double goblin_frame_speed = 0.2;
constexpr double goblin_leap = -10;

constexpr Vec name_place{0.5, 120};  // share of the room's width, and px
constexpr int name_fade_delay = 60;  // frames
constexpr int first_glint = 240;
constexpr int glint_period = 30;
constexpr double name_fade_pace = 0.05;
constexpr double name_shrink_pace = 0.02;
constexpr Box glint_area{133, -15, 181, 41};  // from the name's middle
constexpr int glint_depth = -9'999'999;
constexpr Colour glint_colours[] = {{255, 255, 0}, {255, 160, 64}};

constexpr double cloud_overhang = 256;  // px beyond each side
constexpr int fog_period = 10;          // frames
constexpr int fog_frames = 5;
constexpr Vec chimney_top{322, 429};

}  // namespace

void TitleRunner::create() {
  x = runners_start;
  depth = depths::hero;
}

// Neither runner clears its gravity after a leap, so it falls until this test removes it, one
// sprite's height below the room.
void TitleRunner::step() {
  if (y > world().room_size().y + sprite_size().y) remove();
}

void TitleRunner::collisions() {
  touch(&TitleRunner::collision_JumpMarker);
  touch(&TitleRunner::collision_SparkleMarker);
}

// A contact can last many frames; the leap makes vspeed other than 0, which keeps the frames just
// after from leaping again.
void TitleRunner::collision_JumpMarker(JumpMarker&) {
  if (same(vspeed, 0)) leap();
}

void TitleRunner::collision_SparkleMarker(SparkleMarker& marker) {
  const Vec at = marker.position();
  const double width = sprite_size().x;
  ConfettiBurst(world(), {at.x - 4, at.y - 16, at.x + width, at.y}, {at.x - 4, at.y - 64, at.x + width, at.y});
}

void TitleRunner::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, {std::round(x), std::round(y)}, sprite_style());
}

void TitleRunKelm::create() {
  TitleRunner::create();
  sprite = "rework_kelm_walk_right"_sprite;
  hspeed = kelm_speed;
  image_speed = kelm_frame_speed;
}

// Gravity starts here, not in leap, and stays on, since nothing here sets the phase back to run.
// From -12 at 0.5 a frame, the rise lasts 24 frames.
void TitleRunKelm::step() {
  if (phase == Phase::jump) {
    gravity = runner_gravity;
    image_speed = 0;
  }
  TitleRunner::step();
}

void TitleRunKelm::leap() {
  vspeed = kelm_leap;
  phase = Phase::jump;
  image_speed = 0;
}

void TitleRunKelm::draw(Canvas& canvas) const {
  const SpriteId look = phase == Phase::run ? "rework_kelm_walk_right"_sprite
                        : vspeed < 0        ? "rework_kelm_jump_right"_sprite
                                            : "rework_kelm_fall_right"_sprite;
  canvas.draw_sprite(look, image_index, {std::round(x), std::round(y)});
}

void TitleRunGoblin::create() {
  TitleRunner::create();
  sprite = "title_goblin_run"_sprite;
  hspeed = goblin_speed;
  image_speed = goblin_frame_speed;
}

void TitleRunGoblin::leap() {
  vspeed = goblin_leap;
  gravity = runner_gravity;
}

void TitleName::create() {
  move_to({world().room_size().x * name_place.x, name_place.y});
  if (game().room_id() == RoomId::menu) depth = -1;
  alarm[fade_timer].set(name_fade_delay);
  alarm[glint_timer].set(first_glint);
}

void TitleName::alarm_1() {
  alarm[glint_timer].set(glint_period);
  Sparkle& glint = spawn<Sparkle>(random().point_in(glint_area.moved(position())));
  glint.depth = glint_depth;
  glint.draw_color = random().pick(glint_colours);
}

// At 0.05 a frame the name is opaque after 20 frames, while 0.02 a frame takes 50 to bring the
// scale from 2 to 1; both end well before the first glint.
void TitleName::step() {
  if (!fading) return;
  if (below(alpha, 1)) alpha = approach(alpha, 1, name_fade_pace);
  if (above(scale, 1)) scale = approach(scale, 1, name_shrink_pace);
}

void TitleName::draw(Canvas& canvas) const {
  canvas.draw_sprite("title_name"_sprite, 0, position(), {.scale = {scale, scale}, .alpha = alpha});
}

void CloudStrip::draw(Canvas& canvas) const {
  const Sprite* picture = world().content().find(look_);
  if (!picture) return;
  // The copies repeat every sprite's width, so however far the strip has drifted, the band is laid from the same
  // place within one such step and never runs out.
  const double spacing = picture->size.x;
  // fmod keeps the sign of x: at -300, with a picture 256 wide, the shift is -44 and the first
  // copy lies at -44 - 256 = -300. The spacing ignores scale_, hence the overlap of the large
  // strip.
  const double shift = std::fmod(std::round(x), spacing);
  for (double along = shift - cloud_overhang; along <= world().room_size().x + cloud_overhang; along += spacing) {
    canvas.draw_sprite(*picture, 0, {along, std::round(y)}, {.scale = {scale_, scale_}});
  }
}

void TitleScenery::create() {
  depth = depths::sky;
  spawn<TitleCloudStripLarge>(position()).depth = depth - 1;
  spawn<TitleCloudStrip>(position()).depth = depth - 2;
  alarm[fog_timer].set(fog_period);
}

void TitleScenery::alarm_0() {
  alarm[fog_timer].set(fog_period);
  // Runs from 0 to 4 and back to 0; at 10 frames a picture, the smoke repeats every 50 frames.
  fog_frame = (fog_frame + 1) % fog_frames;
}

void TitleScenery::draw(Canvas& canvas) const {
  canvas.draw_sprite("main_tree"_sprite, 0, {});
  canvas.draw_sprite("chimney_fog"_sprite, fog_frame, chimney_top);
}

void TwitterIcon::create() {
  sprite = "icon_social"_sprite;
  visible = false;
}

void TwitterIcon::mouse_pressed() {
  if (visible) game().system().open_web_page(services().settings.social_page);
}

void FacebookIcon::create() { sprite = "icon_page"_sprite; }

void BtnPlay::create() {
  sprite = "btn_play"_sprite;
  image_speed = 0;
}

// The fade hangs on the button's removal, not on the press itself, so whatever else removes it and
// runs destroy starts the fade too.
void BtnPlay::destroy() { spawn<FadeIn>(); }

}  // namespace tolvane
