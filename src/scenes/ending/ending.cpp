/*
 * Runs the ending as a chain of alarms. Kelm leaps, lands and walks left, then his alarms stop
 * him, speak two lines, start the music and send him off, each setting the next. The last one
 * hands over to EndgameControl, which darkens the room, draws the credits and meanwhile listens
 * for a skip. Two silver veils work apart from this: one thickens and then enters the end room,
 * the other thins out and removes itself.
 */
#include "scenes/ending/ending.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "frame/fonts.h"
#include "frame/saves/progress_file.h"
#include "frame/solid.h"
#include "runtime/draw/canvas.h"
#include "runtime/room/ground.h"

namespace tolvane {
namespace {

constexpr Colour silver{192, 192, 192};
constexpr Colour peach{255, 218, 185};
constexpr Colour heading_gold{255, 215, 0};
// A full fade between clear and silver takes 50 frames.
constexpr double flash_pace = 0.02;  // opacity a frame

// The leap out of the well, in px and px a frame.
constexpr double leap_speed = -14;
// With this pull downwards the rise is spent after 28 frames, some 189 px up.
constexpr double leap_gravity = 0.5;
constexpr double walk_speed = -3;
constexpr double leave_speed = -2;
constexpr double walk_animation = 0.1;
constexpr double stand_animation = 0.2;
constexpr int frames_before_landing = 20;
constexpr double gone_left_of = -128;

// The scene's beats, each counted from the one before.
constexpr int first_line_after = 150;
// Added up, the first line comes at frame 150, the second at 450, the music at 690, the walk off
// at 830 and the darkening at 950.
constexpr int second_line_after = 300;
constexpr int music_after = 240;
constexpr int walk_off_after = 140;
constexpr int darkening_after = 120;
constexpr int credits_after = 60;

constexpr int line_delay = 60;
constexpr int line_life = 360;
constexpr Vec line_offset{-24, -80};  // of the box, from Kelm
constexpr double line_centre = 66;    // of the text, from the box's left edge

constexpr double darkest = 0.5;
constexpr double darkening_pace = 0.02;
constexpr int skip_window = 120;
constexpr double hint_dimmest = 0.5;
constexpr double hint_pace = 0.01;
constexpr Vec hint_place{1000, 540};

// Headings and their lines, down the left column; the thanks down the middle.
constexpr double left_column = 200;
constexpr double thanks_column = 512;
constexpr double credits_top = 180;
constexpr double line_below_heading = 32;
constexpr double between_headings = 80;
constexpr double between_thanks = 30;

struct Credit {
  TextId heading;
  TextId line;
};
constexpr Credit credit_list[] = {
    {"credits.design"_text, "credits.design_line"_text},
    {"credits.graphics"_text, "credits.graphics_line"_text},
    {"credits.music"_text, "credits.music_line"_text},
    {"credits.additional"_text, "credits.additional_line"_text},
};
constexpr TextId thanks_list[] = {
    "credits.thanks_1"_text, "credits.thanks_2"_text, "credits.thanks_3"_text, "credits.thanks_4"_text,
    "credits.thanks_5"_text, "credits.thanks_6"_text, "credits.thanks_7"_text,
};

void draw_flash(Canvas& canvas, double alpha) { canvas.draw_veil(alpha, silver); }

}  // namespace

void EndgameFadeout::create() { depth = depths::fade; }

void EndgameFadeout::step() {
  alpha += flash_pace;
  if (at_least(alpha, 1)) remove();
}

void EndgameFadeout::draw_gui(Canvas& canvas) const { draw_flash(canvas, alpha); }

// Reached when step() removes the full veil, so the room is left behind solid silver.
void EndgameFadeout::destroy() {
  state().pause = false;
  game().enter(RoomId::end);
}

void EndgameFadein::create() { depth = depths::fade; }

void EndgameFadein::step() {
  alpha -= flash_pace;
  if (at_most(alpha, 0)) remove();
}

void EndgameFadein::draw_gui(Canvas& canvas) const { draw_flash(canvas, alpha); }

void KelmEndgame::create() {
  sprite = "rework_kelm_jump_left"_sprite;
  mask = Box{-12, -24, 12, 32};
  depth = depths::hero;
  vspeed = leap_speed;
  gravity = leap_gravity;
  hspeed = walk_speed;
  image_speed = walk_animation;
  world().remove_every("GameControl"_kind);
  world().audio().stop_group(SoundGroup::music);
  alarm[leap_timer].set(frames_before_landing);
  alarm[1].set(first_line_after);
}

void KelmEndgame::step() {
  // The platform is looked for where the coming move would take him, since step() runs before
  // motion. The timer keeps the first 20 frames of the leap from counting as a landing.
  if (pose == Pose::jump && !alarm[leap_timer].running() && meets<Platform>({0, vspeed})) land();
  if (pose == Pose::walk) sound_footsteps();
  if (x < gone_left_of) remove();
}

void KelmEndgame::land() {
  // Closes the remaining gap pixel by pixel, so that he stands on the platform and not above or in
  // it. The limit of one cell ends the loop even if nothing is below.
  for (int fall = 0; fall < cell_size && !meets<Platform>({0, 1}); ++fall) y += 1;
  // Gravity has to go as well, or he would start sinking again in the next motion phase.
  vspeed = gravity = 0;
  pose = Pose::walk;
  sprite = "rework_kelm_walk_left"_sprite;
  image_index = 0;
  if (!world().audio().is_playing("landing"_sound)) play("landing"_sound);
}

// A step on each foot of the cycle, while he walks home; none as he walks away.
void KelmEndgame::sound_footsteps() {
  if (sign(hspeed) == 0 || to_end) return;
  const int frame = static_cast<int>(image_index);
  // Works out the frame shown before the last animation step. At 0.1 a frame, an index of 1.05 was
  // 0.95, so frame 1 has just begun and sounds once, not for all the ten or so frames it lasts.
  const int last_frame = static_cast<int>(image_index - image_speed);
  const bool foot_down = frame != last_frame && (frame == 1 || frame == 3);
  if (foot_down && !world().audio().is_playing("walk"_sound)) play("step"_sound);
}

void KelmEndgame::collisions() { touch(kind_of<SparkleMarker>, &KelmEndgame::collision_SparkleMarker); }

// Rising from the marker over his width, the sparkles higher than the puffs, as the title's runners' do.
void KelmEndgame::collision_SparkleMarker(Instance& marker) {
  const Vec at = marker.position();
  const double width = sprite_size().x;
  ConfettiBurst(world(), {at.x - 4, at.y - 16, at.x + width, at.y}, {at.x - 4, at.y - 64, at.x + width, at.y});
}

void KelmEndgame::alarm_1() {
  // By now he has gone about 450 px to the left since the leap began.
  hspeed = 0;
  image_speed = stand_animation;
  sprite = "rework_kelm_stand_left"_sprite;
  say("ending.done"_text);
  alarm[2].set(second_line_after);
}

void KelmEndgame::alarm_2() {
  say("ending.father"_text);
  alarm[3].set(music_after);
}

void KelmEndgame::alarm_3() {
  world().audio().play("credits"_sound);
  world().audio().set_gain(SoundGroup::music, state().music_volume.gain());
  world().spawn("TitleName"_kind);
  // From here sound_footsteps() stays silent, although alarm_4() sets him walking again.
  to_end = true;
  alarm[4].set(walk_off_after);
}

void KelmEndgame::alarm_4() {
  hspeed = leave_speed;
  image_speed = walk_animation;
  sprite = "rework_kelm_walk_left"_sprite;
  // If the control has been skipped away already, the loop finds nobody and no darkening is
  // started.
  for (EndgameControl& control : world().every<EndgameControl>()) {
    control.alarm[EndgameControl::darkening_timer].set(darkening_after);
  }
}

void KelmEndgame::say(TextId line) {
  EndPlayertext2& box = spawn<EndPlayertext2>(position() + line_offset);
  // Filled in after the spawn, while the box still waits out its line_delay.
  box.message = tr(line);
}

// In the air the picture follows the direction of vspeed and holds frame 0, though image_index
// keeps running. On the ground the sprite and its animation are used as set.
void KelmEndgame::draw(Canvas& canvas) const {
  const SpriteId picture = pose == Pose::walk ? sprite
                           : vspeed > 0       ? "rework_kelm_fall_left"_sprite
                                              : "rework_kelm_jump_left"_sprite;
  canvas.draw_sprite(picture, pose == Pose::walk ? image_index : 0, {std::round(x), std::round(y)});
}

TypewriterBox::Layout EndPlayertext2::layout() const { return {{362, 200}, 2, fonts::upgrade3_in(state().language)}; }

void EndPlayertext2::create() {
  depth = depths::speech;
  start_after(line_delay);
  close_after(line_life);
}

void EndPlayertext2::draw(Canvas& canvas) const {
  const Layout box = layout();
  canvas.draw_text_outlined(position() + Vec{line_centre, box.padding}, shown_text(),
                            {.font = box.font, .colour = peach, .align = Align::centre});
}

// Reaching the ending is beating the last boss, whichever way the run arrived here.
void EndgameControl::create() {
  depth = depths::card;
  // Marked before saving, so that the saved progress includes the win.
  state().bosslevel[world_count - 1].boss_state = BossState::beaten;
  mobile_savegame(game());
}

bool EndgameControl::skip_pressed() const {
  for (KeyCode key : {KeyCode::escape, KeyCode::enter, KeyCode::a, KeyCode::s}) {
    if (input().pressed(key)) return true;
  }
  for (PadButton button : {PadButton::face1, PadButton::face3, PadButton::start}) {
    if (input().pressed(button)) return true;
  }
  return false;
}

void EndgameControl::step() {
  // Starting from clear, half darkness is reached in 25 frames.
  if (alpha_inc && rec_alpha < darkest) rec_alpha = approach(rec_alpha, darkest, darkening_pace);
  if (skip_pressed()) {
    // The first press only shows the hint and starts a window of 120 frames. A press while the
    // hint is showing opens the summary and removes this control, so nothing further is done in
    // that step.
    if (!skip_count) {
      skip_count = true;
      if (!alarm[skip_window_timer].running()) alarm[skip_window_timer].set(skip_window);
    } else {
      world().spawn("GameOverSummary2"_kind, position());
      return remove();
    }
  }
  // The hint swings between half and full opacity, 50 frames each way. The direction is turned
  // before the step is added, so the opacity does not run on past either end.
  if (hint_falling && at_most(text_alpha, hint_dimmest)) hint_falling = false;
  if (!hint_falling && at_least(text_alpha, 1)) hint_falling = true;
  text_alpha += hint_falling ? -hint_pace : hint_pace;
}

void EndgameControl::alarm_1() {
  alpha_inc = true;
  alarm[credits_timer].set(credits_after);
}

void EndgameControl::draw(Canvas& canvas) const {
  // Drawn before the texts, so that the hint and the credits stay bright on the darkened room.
  canvas.draw_rectangle(Box::at({}, world().room_size()), {colours::black, rec_alpha});
  if (skip_count) {
    canvas.draw_text_outlined(
        hint_place, tr("ending.skip"_text),
        {.font = fonts::upgrade3_in(state().language), .alpha = text_alpha, .align = Align::right});
  }
  if (credits) draw_credits(canvas);
}

void EndgameControl::draw_credits(Canvas& canvas) const {
  const auto write = [&](Vec at, TextId text, Colour colour) {
    canvas.draw_text_outlined(at, tr(text),
                              {.font = fonts::upgrade3_in(state().language), .colour = colour, .align = Align::centre});
  };
  Vec at{left_column, credits_top};
  for (const Credit& credit : credit_list) {
    write(at, credit.heading, heading_gold);
    write(at + Vec{0, line_below_heading}, credit.line, colours::white);
    at.y += between_headings;
  }
  write({thanks_column, credits_top}, "credits.thanks"_text, heading_gold);
  // The same cursor is reused for the thanks, whose seven lines run from height 212 to 392.
  at = {thanks_column, credits_top + line_below_heading};
  for (TextId line : thanks_list) {
    write(at, line, colours::white);
    at.y += between_thanks;
  }
}

void EndgameWell::create() {
  sprite = "endgame_well"_sprite;
  depth = depths::wall_decoration;
  // Holds the well on one picture, as animate() leaves an instance without speed alone.
  image_speed = 0;
}

}  // namespace tolvane
