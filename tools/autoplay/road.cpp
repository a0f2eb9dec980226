// The road through the game is a table of the screens that want something of the player, each with what a player does
// there; whatever is on no screen of the table plays by itself, and is waited for. The one choice of the road is the
// hub's: the next boss as soon as its door opens, and until then the first level that still has coins to give.

#include "autoplay/road.h"

#include <algorithm>
#include <map>

#include "frame/fades/fades.h"
#include "frontend/title/desktop_title_menu.h"
#include "frontend/title/title_menu.h"
#include "hero/player/player.h"
#include "progression/cards/results.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/level_select.h"
#include "progression/hub/offers.h"
#include "scenes/ending/ending.h"

namespace tolvane {
namespace {

constexpr Vec title_start{517, 324};  // the phone title's Start button
constexpr int plays_per_level = 2;
constexpr int most_rooms = 150;
constexpr int patience = 3 * 60 * frames_per_second;  // in a room that is never played

// The first open level that has coins to give and has not been played too often.
std::optional<int> next_level(const GlobalState& state, const std::map<int, int>& plays) {
  for (int row = 0; row < level_count; ++row) {
    const LevelRow& level = state.mylevel[row];
    const auto played = plays.find(row);
    if (level.level_coins < coins_per_level && state.coin_collected >= level.coins_needed &&
        (played == plays.end() || played->second < plays_per_level)) {
      return row;
    }
  }
  return std::nullopt;
}

// The last boss's room is left by the treasure.
WayOut way_out_of(RoomId room) { return room == boss_room(world_count) ? WayOut::treasure : WayOut::door; }

bool results_open(const Game& game) { return game.exists<GameOverSummary2>(); }

bool first_boss_beaten(const Game& game) {
  return game.state.bosslevel[0].boss_state == BossState::beaten && game.room_id() == RoomId::start;
}

constexpr Journey journeys[] = {
    {"game", "phone", false, "the results", results_open},
    {"hardcore", "desktop", true, "the hub past the first boss", first_boss_beaten},
};

class Road {
 public:
  Road(Pilot& pilot, const Journey& journey) : pilot_(pilot), journey_(journey) {}

  Travel travel();

 private:
  struct Stop {
    bool (Road::*here)() const;
    void (Road::*act)();
  };
  static const Stop stops[];

  const Game& game() const { return pilot_.game(); }
  const GlobalState& state() const { return game().state; }

  bool at_phone_title() const {
    const auto* title = game().first<TitleMenuMobile>();
    return title && title->on_main_page() && !title->holding();
  }
  void start_from_phone_title() { pilot_.tap(title_start); }

  bool at_desktop_title() const { return game().exists<TitleMenuDesktop>(); }
  void start_from_desktop_title() {
    const auto* title = game().first<TitleMenuDesktop>();
    const auto mode = journey_.hardcore ? TitleMenuDesktop::ModeItem::hardcore : TitleMenuDesktop::ModeItem::normal;
    const bool on_mode = title->on_modes_page() && title->cursor() == static_cast<int>(mode);
    pilot_.press(title->on_main_page() || on_mode ? "enter" : "down");
  }

  template <class Card>
  bool card_waits() const {
    const Card* card = game().first<Card>();
    return card && same(card->image_alpha, 1);
  }

  bool asked_for_rating() const { return card_waits<LeaveRating>(); }
  void put_off_rating() { pilot_.tap(game().first<LeaveRating>()->position() + LeaveRating::later_button.centre()); }

  bool offered_gem_boost() const { return card_waits<Gemboost>(); }
  void skip_gem_boost() { pilot_.tap(game().first<Gemboost>()->position() + Gemboost::skip_button.centre()); }

  bool hub_waits() const {
    const auto* hub = game().first<LevelSelect>();
    return hub && hub->takes_taps() && !state().pause && !game().exists<FadeInStage>();
  }
  void choose_in_hub() {
    const std::optional<Vec> at = next_hub_tap(state(), plays_);
    if (!at) return fail("the hub has no level left that could open the next boss");
    pilot_.tap(*at);
  }

  bool room_to_win() const {
    const RoomId room = game().room_id();
    return (is_level_room(room) || is_boss_room(room) || is_bonus_room(room)) && game().exists<Player>() &&
           !state().pause && !won_here_;
  }
  void win_room() {
    if (const std::optional<int> row = level_row_of(game().room_id())) ++plays_[*row];
    rooms_.push_back(pilot_.play_room(way_out_of(game().room_id())));
    waiting_since_ = game().frame();
    won_here_ = rooms_.back().left;
    if (!rooms_.back().left) fail(rooms_.back().room + ": " + rooms_.back().trouble);
    if (rooms_.size() >= most_rooms) fail("still on the way after " + std::to_string(most_rooms) + " rooms");
  }

  bool credits_shown() const {
    const auto* control = game().first<EndgameControl>();
    return control && control->credits;
  }
  // Twice, since one press only asks whether to skip.
  void skip_credits() {
    pilot_.press("a");
    pilot_.press("a");
  }

  void fail(std::string trouble) { trouble_ = std::move(trouble); }

  Pilot& pilot_;
  const Journey& journey_;
  std::map<int, int> plays_;  // by row of the hub
  std::vector<Outcome> rooms_;
  std::int64_t waiting_since_ = 0;  // the frame of the last room change or room won
  bool won_here_ = false;           // and what follows plays by itself
  std::string trouble_;
};

// Asked in turn; the first whose screen is up is served.
const Road::Stop Road::stops[] = {
    {&Road::at_phone_title, &Road::start_from_phone_title},
    {&Road::at_desktop_title, &Road::start_from_desktop_title},
    {&Road::asked_for_rating, &Road::put_off_rating},
    {&Road::offered_gem_boost, &Road::skip_gem_boost},
    {&Road::hub_waits, &Road::choose_in_hub},
    {&Road::room_to_win, &Road::win_room},
    {&Road::credits_shown, &Road::skip_credits},
};

Travel Road::travel() {
  pilot_.say("edition " + std::string(journey_.edition));
  pilot_.say("boot");
  for (RoomId room = game().room_id(); !journey_.arrived(game()) && trouble_.empty();) {
    const Stop* stop = std::ranges::find_if(stops, [&](const Stop& stop) { return (this->*stop.here)(); });
    if (stop != std::end(stops)) {
      (this->*stop->act)();
    } else {
      pilot_.run(frames_per_beat);
    }
    if (game().room_id() != std::exchange(room, game().room_id())) {
      waiting_since_ = game().frame();
      won_here_ = false;
    }
    if (game().frame() - waiting_since_ > patience) trouble_ = "nothing more happens in " + room_name(room);
  }
  return {rooms_, static_cast<int>(game().frame() / frames_per_second), trouble_};
}

}  // namespace

std::optional<Vec> next_hub_tap(const GlobalState& state, const std::map<int, int>& plays) {
  const auto standing =
      std::ranges::find_if(state.bosslevel, [](const BossRow& boss) { return boss.boss_state != BossState::beaten; });
  if (standing == state.bosslevel.end()) return std::nullopt;
  const int boss = static_cast<int>(standing - state.bosslevel.begin());

  int page = boss;
  Box button = hub_layout::boss_door;
  if (state.coin_collected < standing->coins_needed) {
    const std::optional<int> level = next_level(state, plays);
    if (!level) return std::nullopt;
    page = *level / levels_per_world;
    button = hub_layout::cell(*level % levels_per_world);
  }
  if (page != state.boss_index) button = page < state.boss_index ? hub_layout::left_arrow : hub_layout::right_arrow;
  return button.centre();
}

const Journey* journey_named(std::string_view name) {
  const Journey* journey = std::ranges::find(journeys, name, &Journey::name);
  return journey == std::end(journeys) ? nullptr : journey;
}

Travel travel(Pilot& pilot, const Journey& journey) { return Road(pilot, journey).travel(); }

}  // namespace tolvane
