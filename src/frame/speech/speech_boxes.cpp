/*
 * Times, places and draws what is said during play. SpeechBox::create sets the depth, the delay
 * and the life; a kind that needs another life calls it first and then sets that timer again. Each
 * kind gives a layout, by which the typewriter base wraps the text, and picks where its words go:
 * in the view, on the GUI layer or in the room. TextSpawn and ReaperTextShop only spawn a box,
 * fill in its message and remove themselves.
 */
#include "frame/speech/speech_boxes.h"

#include "frame/contracts.h"
#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int usual_delay = 2 * frames_per_second;
constexpr int usual_life = 6 * frames_per_second;
constexpr int reaper_life = 12 * frames_per_second;
constexpr int thanks_life = 15 * frames_per_second;
constexpr int greeting_delay = 10;
constexpr int greeting_life = 3 * frames_per_second;

constexpr double portrait_width = 64;  // the text begins right after it
constexpr double portrait_animation_speed = 0.12;

}  // namespace

// Both timers start here, so the life includes the delay: of the usual six seconds, the first two
// type nothing and four are left for typing and reading.
void SpeechBox::create() {
  depth = depths::speech;
  start_after(usual_delay);
  close_after(usual_life);
}

SpriteId SpeechBox::speaker() const { return reaper_text ? "hud_reaper"_sprite : "hud_kelm"_sprite; }

void SpeechBox::draw_portrait(Canvas& canvas, SpriteId portrait, Vec at, double scale) const {
  canvas.draw_sprite(portrait, world().frame() * portrait_animation_speed, at, {.scale = {scale, scale}});
}

void SpeechBox::draw_words(Canvas& canvas, Vec corner, Align align) const {
  const Layout box = layout();
  canvas.draw_text_outlined(corner + Vec{box.padding, box.padding}, shown_text(), {.font = box.font, .align = align});
}

TypewriterBox::Layout PlayerText2::layout() const { return {{600, 400}, 2, fonts::upgrade3_in(state().language)}; }

void PlayerText2::draw(Canvas& canvas) const {
  const Vec corner = canvas.view().corner() + Vec{8, 200};
  draw_portrait(canvas, speaker(), corner);
  draw_words(canvas, corner + Vec{portrait_width, 0});
}

void ReaperTalk::create() {
  SpeechBox::create();
  // Has to follow SpeechBox::create, which sets the usual life on the same timer.
  close_after(reaper_life);
}

TypewriterBox::Layout ReaperTalk::layout() const { return {{600, 400}, 2, fonts::upgrade3_in(state().language)}; }

void ReaperTalk::draw(Canvas& canvas) const {
  const Vec corner = canvas.view().corner();
  canvas.draw_sprite("reaper_talk_frame"_sprite, 0, corner + Vec{112, 484});
  draw_portrait(canvas, "hud_reaper"_sprite, corner + Vec{124, 512});
  draw_words(canvas, corner + Vec{212, 500});
}

TypewriterBox::Layout PlayerText::layout() const {
  return state().is_fullscreen ? Layout{{564, 400}, 2, fonts::menu3} : Layout{{312, 200}, 2, fonts::upgrade3};
}

void PlayerText::draw_gui(Canvas& canvas) const {
  const bool large = state().is_fullscreen;
  const Vec corner{8, large ? 152.0 : 96.0};
  const double scale = large ? 2 : 1;
  draw_portrait(canvas, speaker(), corner, scale);
  // The offset grows with the portrait: the words' corner is at x 8 + 64 = 72 in a window and at 8
  // + 128 = 136 on a full screen.
  draw_words(canvas, corner + Vec{portrait_width * scale, large ? 48.0 : 0.0});
}

void PlayerTextbox::create() {
  SpeechBox::create();
  message = tr("speech.sample"_text);
  play("minibossCome"_sound);
}

TypewriterBox::Layout PlayerTextbox::layout() const { return {{200, 80}, 8, fonts::upgrade3}; }

// It stays on the side of him that has more room.
void PlayerTextbox::step() {
  constexpr double overlap = 20;
  const Hero* kelm = hero();
  // Without a hero the box stays where it last was.
  if (!kelm) return;
  const Vec size = layout().size;
  // In a room 640 px wide with him at 400, the box begins at 400 - 200 = 200 and ends at his x;
  // with him at 200 it begins there.
  x = kelm->x > world().room_size().x / 2 ? kelm->x - size.x : kelm->x;
  y = kelm->y - kelm->sprite_size().y / 2 - size.y + overlap;
}

void TextboxAlphaend::create() {
  SpeechBox::create();
  message = tr("speech.demo_thanks"_text);
  close_after(thanks_life);
}

TypewriterBox::Layout TextboxAlphaend::layout() const { return {{920, 400}, 8, fonts::AlphaEnd}; }

// The fade hangs on the end of the box, so the life timer also decides when the game over room
// comes.
void TextboxAlphaend::destroy() { spawn<FadeInStage>().room_index = RoomId::gameover; }

void TextSpawn::create() {
  mask = Box{0, 0, 32, 32};
  if (state().rogue) remove();
}

void TextSpawn::collisions() { touch(&TextSpawn::collision_Hero); }

void TextSpawn::collision_Hero(Hero&) {
  spawn<PlayerText2>(position()).message = text_index;
  remove();
}

void ReaperTextShop::room_start() {
  ReaperTalk& greeting = spawn<ReaperTalk>(position());
  greeting.message = tr("speech.shop_greeting"_text);
  // Set after the spawn, so that these times replace the longer ones from ReaperTalk::create.
  greeting.start_after(greeting_delay);
  greeting.close_after(greeting_life);
  remove();
}

}  // namespace tolvane
