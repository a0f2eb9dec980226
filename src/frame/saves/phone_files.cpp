/*
 * Keeps three small local files. For the gift, only the moment of the last claim is stored, and
 * the countdown is worked out again from the system clock at each load. The rating counters and
 * the ad consent go through `SaveFields` layouts, which check each value against its range. The
 * loaders differ when there is no file: the rating state is left alone, while consent is reset.
 */
#include "frame/saves/phone_files.h"

#include <algorithm>

#include "frame/game.h"
#include "frame/saves/save_fields.h"
#include "runtime/host/ini_file.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

// In seconds.
constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int gift_period = 3 * hour;
constexpr int first_gift_wait = 59;
// Stands in for a claim time that is missing from the file or is no number. The time spent then
// comes out as now() + 1, which doesn't look like a claim in the future.
constexpr double long_ago = -1;

IniFile gift_file(Game& game) { return {game.files(), game.system(), "Time.sav", "Date"}; }

void write_claim_time(Game& game) {
  IniDocument document;
  document.set("Date", "Time", game.system().now());
  gift_file(game).replace(document);
}

// Splits the wait into hours, minutes and seconds for display. The clamp stops one second short of
// the period, so a full 10800 becomes 10799 and shows as 2, 59, 59. The seconds are capped too,
// because a fraction survives the split: 3599.5 would otherwise leave 59.5.
void set_countdown(GlobalState& state, double seconds) {
  seconds = std::clamp<double>(seconds, 0, gift_period - 1);
  state.rem_hour = static_cast<int>(seconds) / hour;
  state.rem_minute = static_cast<int>(seconds) % hour / minute;
  state.rem_second = std::min<double>(seconds - state.rem_hour * hour - state.rem_minute * minute, minute - 1);
}

IniFile rating_file(Game& game) { return {game.files(), game.system(), "RatingTime.ini", "Rating"}; }

void rating_keys(SaveFields& fields, GlobalState& state) {
  fields.section("Rating");
  fields.flag("DidRate", state.did_rate);
  fields.whole("RatingTime", state.rating_time, 0, SaveFields::plenty);
  fields.whole("MaxRatingTime", state.max_rating_time, 1, SaveFields::plenty);
}

IniFile consent_file(Game& game) { return {game.files(), game.system(), "consent.ini", "consent"}; }

void consent_keys(SaveFields& fields, GlobalState& state) {
  fields.section("consent");
  fields.whole("value", state.isGdprConsentGiven, Consent::refused, Consent::given);
}

}  // namespace

void save_gift_time(Game& game) {
  write_claim_time(game);
  game.services().notifications.schedule(game.system().now() + gift_period, game.tr("gift.reminder_title"_text),
                                         game.tr("gift.reminder"_text), "");
  set_countdown(game.state, gift_period);
  game.state.can_gift = false;
}

bool load_gift_time(Game& game) {
  const std::optional<IniDocument> document = gift_file(game).read();
  // Without a file the short first wait applies. Nothing is written here, so it starts afresh at
  // each load until a claim is saved.
  if (!document) {
    set_countdown(game.state, first_gift_wait);
    return false;
  }
  const double spend_second = game.system().now() - document->number("Date", "Time").value_or(long_ago);
  // The clock was set back. Left in the file, that claim would restart the wait at every start until its day came.
  if (spend_second < 0) write_claim_time(game);
  // A claim dated 5000 seconds ahead gives 10800 + 5000, which `set_countdown` cuts back to 10799,
  // in line with the claim time just rewritten.
  set_countdown(game.state, gift_period - spend_second);
  return spend_second >= gift_period;
}

void save_rating(Game& game) { rating_file(game).update(SaveFields::write(rating_keys, game.state)); }

void load_rating(Game& game) {
  const std::optional<IniDocument> document = rating_file(game).read();
  if (!document) return;
  // The defaults are set before the read, so a damaged key falls back to them and not to what the
  // state held before.
  game.state.did_rate = false;
  game.state.rating_time = 0;
  game.state.max_rating_time = 5;
  SaveFields::read(rating_keys, game.state, *document);
}

void save_consent(Game& game) { consent_file(game).update(SaveFields::write(consent_keys, game.state)); }

void load_consent(Game& game) {
  // The reset comes first and an absent file is read as an empty document, so an answer held only
  // in memory doesn't survive a load.
  game.state.isGdprConsentGiven = Consent::unknown;
  SaveFields::read(consent_keys, game.state, consent_file(game).read().value_or(IniDocument()));
}

}  // namespace tolvane
