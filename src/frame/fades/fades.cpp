/*
 * Carries the game from room to room behind a veil. Each fade changes its opacity in `step`,
 * removes itself when done, and does the real work in `destroy`, so removing one early still hands
 * over. The darkening fades choose where to go next; the lightening ones end the pause.
 */
#include "frame/fades/fades.h"

#include "frame/fonts.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/run/rogue_rooms.h"
#include "frame/saves/saving_icon.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int end_fade_frames = 180;
constexpr int saving_icon_frames = 300;
constexpr int game_over_card_frames = 240;
constexpr Vec play_button_place{96, 608};

// The veils that a card and the offer go on from.
constexpr double card_veil = 0.7;
constexpr double offer_veil = 0.8;

// The scenes that play by themselves lead straight on: nothing was played there that a tally could count.
bool plays_by_itself(RoomId room) { return room == RoomId::intro || room == RoomId::demo_end; }

}  // namespace

void FadeIn::step() {
  if (darken_to(1)) remove();
}

void FadeIn::destroy() {
  if (!state().rogue) return game().enter_next_room();
  // `Game::room_entered` sets up a run only in the start room. A rogue run goes straight to
  // another room, so its control and camera are made here, before entering.
  spawn<GameControl>();
  spawn<Camera>();
  world().spawn("HudPick"_kind);
  game().enter(take_next_rogue_room(state()));
}

// The alarm ends this fade, not the veil: the screen is black after about 50 frames and stays so
// until frame 180, three seconds in.
void FadeInEnd::create() { alarm[0].set(end_fade_frames); }

bool FadeInStage::offer_is_due() const {
  return game().edition().is_phone() && state().rewardvideo_count >= state().rewardvideo_count_max;
}

void FadeInStage::step() {
  const RoomId here = game().room_id();
  // The veil goes fully black only when a new room follows directly. Before a card it stops at 0.7
  // and before the offer at 0.8, so the old room still shows behind them.
  const double goal = plays_by_itself(here) ? 1 : here != RoomId::start ? card_veil : offer_is_due() ? offer_veil : 1;
  if (darken_to(goal)) remove();
}

void FadeInStage::destroy() {
  if (game().room_id() == RoomId::start) {
    leave_hub();
  } else if (plays_by_itself(game().room_id())) {
    uncover_next_room(game());
    game().enter(room_index);
  } else if (is_boss_room(game().room_id())) {
    world().spawn("WorldCompleteMobile"_kind);
  } else {
    // The room is not left yet: the tally stands over it and goes on to `room_index` when it
    // closes.
    game().edition().open_tally(game(), room_index);
  }
}

void FadeInStage::leave_hub() {
  uncover_next_room(game());
  if (offer_is_due() && !going_shop) return game().edition().offer_gem_boost(game(), room_index);
  // Only departures without a due offer are counted. With a maximum of 3, the first three raise
  // the count and the fourth finds the offer due.
  if (!offer_is_due()) ++state().rewardvideo_count;
  game().enter(way_into(room_index));
}

// Only the very first level is diverted, and only for a player without coins. The flag is set
// before the intro plays, so leaving it halfway does not bring it back.
RoomId FadeInStage::way_into(RoomId room) {
  // A newcomer is told the story first, once each time the program starts.
  if (room != level_room(1, 1, 1) || state().coin_collected > 0 || state().intro_seen) return room;
  state().intro_seen = true;
  return RoomId::intro;
}

void Fadeout::create() {
  alpha = 1;
  if (game().room_id() == RoomId::begin) alarm[hold].set(saving_icon_frames);
}

void Fadeout::step() {
  // While the hold runs, `lighten` is not called at all, so the veil stays black behind the icon
  // for 300 frames, five seconds.
  if (!alarm[hold].running() && lighten()) remove();
}

void Fadeout::draw(Canvas& canvas) const {
  canvas.draw_veil(alpha);
  if (alarm[hold].running()) draw_saving_icon(canvas, world());
}

void Fadeout::destroy() {
  // Ends the pause that `FadeInStage` or `FadeInToStart` began when it was created.
  state().pause = false;
  if (game().room_id() == RoomId::begin) game().enter(RoomId::start);
}

void Fadeoutbackup::step() {
  if (lighten()) remove();
}

void Fadeoutbackup::destroy() {
  state().pause = false;
  if (game().room_id() == RoomId::menu) world().spawn("BtnPlay"_kind, play_button_place);
}

void GameOverRestart::create() {
  depth = depths::card;
  alarm[0].set(game_over_card_frames);
  // The run's control goes at once, while the card stays for 240 frames before `destroy` restarts
  // the game.
  world().remove_every(kind_of<GameControl>);
  world().remove_every("Rain"_kind);
}

void GameOverRestart::draw(Canvas& canvas) const {
  canvas.draw_text(world().room_size() / 2 - Vec{0, 120}, tr("game_over_card"_text),
                   {.font = fonts::AlphaEnd, .align = Align::centre});
}

}  // namespace tolvane
