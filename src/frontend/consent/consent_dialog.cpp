/*
 * Settles the question of consent and then moves on to the next room. `create` loads the stored
 * answer; if there is none and the region calls for a question, `step` takes the dialog through
 * fading in, asking and fading out. Otherwise the room is left at once. An answer is saved at the
 * tap itself, not when the fade ends.
 */
#include "frontend/consent/consent_dialog.h"

#include "frame/saves/phone_files.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr std::string_view regions_that_ask =
    "BE, EL, LT, PT, BG, ES, LU, RO, CZ, FR, HU, SI, DK, HR, MT, SK, DE, IT, NL, FI, EE, CY, AT, SE, IE, LV, PL, CH, "
    "NO, IS, LI, GB, GR";

constexpr int hold_frames = 30;
// A full fade takes about 1 / 0.05 = 20 frames.
constexpr double fade_pace = 0.05;  // opacity a frame

// From the dialog's centre.
constexpr Box refuse_button{-300, 90, -78, 188};
constexpr Box accept_button{85, 90, 306, 188};
constexpr Box privacy_link{-37, -24, 93, 4};

// An unknown region is treated as one that asks. The search is for a substring with case, so it
// relies on two-letter codes in capitals.
bool must_ask_in(std::string_view region) {
  return region.empty() || regions_that_ask.find(region) != std::string_view::npos;
}

}  // namespace

void GdprConsentDialog::create() {
  move_to(world().room_size() / 2);
  getGDPRConsentVantrel();
  alarm[hold].set(hold_frames);
}

// When nothing needs asking, `phase` stays `not_needed`, which keeps `step` idle until the room
// has changed.
void GdprConsentDialog::getGDPRConsentVantrel() {
  load_consent(game());
  if (state().isGdprConsentGiven == Consent::unknown) {
    if (must_ask_in(game().system().device().region)) {
      phase = Phase::appearing;
      return;
    }
    store(Consent::given);
  }
  game().enter_next_room();
}

void GdprConsentDialog::step() {
  if (alarm[hold].running() || phase == Phase::not_needed) return;
  if (phase == Phase::appearing) {
    alpha = approach(alpha, 1, fade_pace);
    // Taps are ignored until the dialog is fully visible. The frame that completes the fade goes
    // on and already takes one.
    if (below(alpha, 1)) return;
    phase = Phase::asking;
  }
  // The answer can still be changed while the dialog fades.
  if (input().pointer_pressed()) take_tap(input().pointer() - position());
  if (phase == Phase::answered) {
    alpha = approach(alpha, 0, fade_pace);
    if (at_most(alpha, 0)) game().enter_next_room();
  }
}

// The boxes are measured from the dialog's centre, so a tap 100 right of it and 100 below falls in
// `accept_button`. Opening the privacy page leaves the phase as it was, and the question stands.
void GdprConsentDialog::take_tap(Vec from_centre) {
  const bool accepted = accept_button.contains(from_centre);
  if (accepted || refuse_button.contains(from_centre)) {
    store(accepted ? Consent::given : Consent::refused);
    phase = Phase::answered;
  } else if (privacy_link.contains(from_centre)) {
    game().system().open_web_page(services().settings.privacy_page);
  }
}

void GdprConsentDialog::store(Consent consent) {
  state().isGdprConsentGiven = consent;
  save_consent(game());
}

void GdprConsentDialog::draw(Canvas& canvas) const {
  // The player has had no chance to choose a language yet.
  const Language language = language_of_code(game().system().device().language);
  canvas.draw_sprite("consent_backdrop"_sprite, 0, {});
  canvas.draw_sprite("consent_dialog"_sprite, static_cast<int>(language), position());
  // The pictures are drawn at full strength and the veil over them does the fading: an `alpha` of
  // 0.25 gives a veil of 0.75.
  canvas.draw_veil(1 - alpha);
}

}  // namespace tolvane
