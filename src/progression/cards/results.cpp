/*
 * Closes a run: `create` works out the score and sends it off, `step` moves the veil along with
 * the timed parts, and `destroy` chooses where to go next. The score is summed once and kept, so
 * the uploaded number and the drawn one are the same. The other figures are read from the run's
 * state as they are drawn, so that state has to last as long as the card.
 */
#include "progression/cards/results.h"

#include <string>

#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "frame/saves/upgrade_file.h"
#include "progression/lettering.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int points_per_kill = 5;
constexpr int points_per_second = 2;
constexpr int points_per_level = 500;
constexpr int gem_trophy = 0;
constexpr int gems_for_trophy = 1000;

constexpr double light_veil = 0.3;
constexpr double full_veil = 0.5;
constexpr double veil_pace = 0.01;  // opacity a frame

constexpr Vec title_place{512, 24};
constexpr Vec stands_place{512, 200};
constexpr Vec score_place{512, 408};
constexpr double heading_y = 240;
constexpr double count_y = 280;

int score_of(const RunState& run) {
  // For example, 40 kills, 2:30 saved, 3 levels and a `score` of 100 make 200 + 300 + 1500 + 100 =
  // 2100, or 4200 under the dark contract.
  const int total = run.enemy_killed * points_per_kill +
                    (run.minute_saved * 60 + run.second_saved) * points_per_second +
                    run.level_finished * points_per_level + run.score;
  return run.dark_contract ? 2 * total : total;
}

}  // namespace

void GameOverSummary2::create() {
  // `got_trophy` keeps the unlocking to one call for as long as it stays set.
  if (state().ach1000gem >= gems_for_trophy && !state().got_trophy) {
    services().playstation.unlock_trophy(gem_trophy);
    state().got_trophy = true;
  }
  game().system().rumble(0, 0);
  rec_alpha = light_veil;
  // Before `upload_score`, which sends `total_score` as it stands.
  total_score = score_of(state());
  upload_score();
  freeze_scene({});
}

void GameOverSummary2::upload_score() {
  const bool retro = state().retro;
  // Retro goes first: a run that is both retro and rogue counts as retro alone, so exactly one of
  // the three is true.
  const bool hardcore = !retro && state().rogue;
  const bool normal = !retro && !hardcore;
  services().steam.upload_score(retro      ? "kelm_leadboards_retro"
                                : hardcore ? "kelm_leadboards_hardcore"
                                           : "kelm_leadboards",
                                total_score);
  // One event carries all three boards, with 0 for the two that do not apply: 2100 in a hardcore
  // run is sent as 0, 0, 2100.
  services().xbox.send_event("Leaderboards", state().guid_str,
                             {normal ? total_score : 0, retro ? total_score : 0, hardcore ? total_score : 0});
}

void GameOverSummary2::step() {
  TimedCard::step();
  const bool closing = frames_bare() > 0;
  // The card opens at `light_veil`, so without `closing` it would be removed on its first step.
  // The veil darkens from 0.3 to 0.5 in about 20 frames, holds, and after frame 450 takes as long
  // to lighten again before the room is restored.
  if (closing && at_most(rec_alpha, light_veil)) return restore_scene();
  rec_alpha = approach(rec_alpha, closing ? light_veil : full_veil, veil_pace);
}

void GameOverSummary2::destroy() {
  // This way out neither removes the controls nor saves; both belong to the path below. A rogue
  // run takes the path below without the upgrade being checked.
  if (!state().rogue && !check_endgame_upgrade(state().upgrade)) return game().enter(RoomId::gameover);
  // Another fade to the same end may already be running, and a second one is not added to it.
  spawn_unless_present<FadeInEnd>();
  world().remove_every("GameControl"_kind);
  world().remove_every("TouchHud"_kind);
  save_db(game());
}

void GameOverSummary2::draw_card(Canvas& canvas) const {
  canvas.draw_sprite("game_over"_sprite, 0, on_card(stands_place), {.alpha = alpha1()});
  canvas.draw_sprite("menu_gameover"_sprite, 0, on_card(title_place), {.alpha = alpha2()});

  // The headings come in with the first part of the card and the figures with the second, 80
  // frames later.
  const auto draw_count = [&](double across, TextId heading, const std::string& count, Colour colour) {
    canvas.draw_text_outlined(on_card({across, heading_y}), tr(heading),
                              centred_text(fonts::upgrade3, text_colour, alpha1()));
    canvas.draw_text_outlined(on_card({across, count_y}), count, centred_text(fonts::menu, colour, alpha2()));
  };
  draw_count(184, "results.monsters"_text, std::to_string(state().enemy_killed), text_colour);
  draw_count(512, "results.levels"_text, std::to_string(state().level_finished), text_colour2);
  // The minutes stay as they are and the seconds are padded, so 5 minutes and 7 seconds read "5:
  // 07".
  draw_count(840, "results.time"_text, std::to_string(state().minute_saved) + ": " + two_digits(state().second_saved),
             colours::white);

  canvas.draw_sprite("results_banner"_sprite, 0, on_card(score_place), {.alpha = alpha3()});
  canvas.draw_text_outlined(on_card(score_place), tr("results.score"_text) + std::to_string(total_score),
                            centred_text(fonts::menu, colours::white, alpha3()));
}

}  // namespace tolvane
