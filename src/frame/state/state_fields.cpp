/*
 * Gives tools a way to read and write numbers of `GlobalState` by name. One constant table pairs
 * each name with a range and a pair of plain functions that turn the member into a double and
 * back. A caller looks a row up with `find_state_field`, then reads through `get` or writes
 * through `set`, which checks the range before it lets the store happen. A row without a store is
 * worked out from other state and can only be read.
 */
#include "frame/state/state_fields.h"

#include <type_traits>

#include "frame/state/global_state.h"

namespace tolvane {
namespace {

// Serves numbers, flags and enums alike. A `Volume` goes to the plain overload below instead,
// because a non-template function wins over a template on an equal match.
template <class T>
double number_of(T value) {
  return static_cast<double>(value);
}
double number_of(Volume volume) { return volume.gain(); }

template <class T>
void assign(T& field, double number) {
  // An enum is converted by way of int. Fractions are cut off, not rounded, so 1.9 stores 1 in an
  // int or an enum.
  field = static_cast<T>(static_cast<std::conditional_t<std::is_enum_v<T>, int, T>>(number));
}
// A volume holds whole tenths, so what is read back may differ from what was set: 0.26 becomes 3
// tenths and reads as 0.3.
void assign(Volume& volume, double number) { volume = Volume::nearest(number); }

// The member is a template argument, so the two lambdas capture nothing and can turn into the
// plain function pointers of `StateField`. The default range shuts out negative numbers, and its
// top of 1e9 still fits a 32-bit int, where a cast from a larger double would be undefined.
template <auto member>
constexpr StateField field(std::string_view name, double least = 0, double most = 1e9) {
  return {name, least, most, [](const GlobalState& state) { return number_of(state.*member); },
          [](GlobalState& state, double number) { assign(state.*member, number); }};
}

// The bounds are inclusive. `last_level` runs over room numbers, from `level_room(0)`, which is 4
// + 1 = 5, to `level_room(71)`, which is 4 + 1 + 71 + 3 = 79. The last three rows name no store
// and no range, which leaves the pointer null and both bounds 0.
constexpr StateField fields[] = {
    field<&GlobalState::language>("language", 0, 5),
    field<&GlobalState::effect_volume>("effect_volume", 0, 1),
    field<&GlobalState::music_volume>("music_volume", 0, 1),
    field<&GlobalState::profile>("profile", 0, 2),
    field<&GlobalState::is_fullscreen>("is_fullscreen"),
    field<&GlobalState::vibration>("vibration"),
    field<&GlobalState::gamepad>("gamepad"),
    field<&GlobalState::retro>("retro"),
    field<&GlobalState::rogue>("rogue"),
    field<&GlobalState::kelm_life>("kelm_life", 0, 99),
    field<&GlobalState::max_life>("max_life", 1, 9),
    field<&GlobalState::current_weapon>("current_weapon", 303, 307),
    field<&GlobalState::current_power>("current_power", 1, 3),
    field<&GlobalState::barrier>("barrier"),
    field<&GlobalState::got_protection>("got_protection"),
    field<&GlobalState::see_secret>("see_secret"),
    field<&GlobalState::speed_up>("speed_up"),
    field<&GlobalState::got_extra_time>("got_extra_time"),
    field<&GlobalState::bleed>("bleed"),
    field<&GlobalState::money>("money"),
    field<&GlobalState::coin_collected>("coin_collected", 0, 216),
    field<&GlobalState::world>("world", 1, 4),
    field<&GlobalState::stage>("stage"),
    field<&GlobalState::game_level>("game_level", 0, 71),
    field<&GlobalState::boss_index>("boss_index", 0, 3),
    field<&GlobalState::pause>("pause"),
    field<&GlobalState::minutes>("minutes"),
    field<&GlobalState::seconds>("seconds", 0, 59),
    field<&GlobalState::gem_count>("gem_count"),
    field<&GlobalState::total_gems>("total_gems"),
    field<&GlobalState::monster_count>("monster_count"),
    field<&GlobalState::total_monsters>("total_monsters"),
    field<&GlobalState::cur_life>("cur_life"),
    field<&GlobalState::cur_max_life>("cur_max_life"),
    field<&GlobalState::got_key>("got_key"),
    field<&GlobalState::chest_key>("chest_key"),
    field<&GlobalState::door_open>("door_open"),
    field<&GlobalState::xspawn>("xspawn"),
    field<&GlobalState::yspawn>("yspawn"),
    field<&GlobalState::world_gem>("world_gem", 250, 254),
    field<&GlobalState::score>("score"),
    field<&GlobalState::enemy_killed>("enemy_killed"),
    field<&GlobalState::didnt_die>("didnt_die"),
    field<&GlobalState::level_finished>("level_finished"),
    field<&GlobalState::second_saved>("second_saved"),
    field<&GlobalState::minute_saved>("minute_saved"),
    field<&GlobalState::ach1000gem>("ach1000gem"),
    field<&GlobalState::got_trophy>("got_trophy"),
    field<&GlobalState::dark_contract>("dark_contract"),
    field<&GlobalState::showing_video>("showing_video"),
    field<&GlobalState::current_level>("current_level", 0, 6),
    field<&GlobalState::last_level>("last_level", 5, 79),
    field<&GlobalState::isGdprConsentGiven>("isGdprConsentGiven", -1, 1),
    field<&GlobalState::ad_count>("ad_count"),
    field<&GlobalState::ad_count_max>("ad_count_max"),
    field<&GlobalState::rewardvideo_count>("rewardvideo_count"),
    field<&GlobalState::rewardvideo_count_max>("rewardvideo_count_max"),
    field<&GlobalState::gem_reward>("gem_reward"),
    field<&GlobalState::can_gift>("can_gift"),
    field<&GlobalState::rem_hour>("rem_hour", 0, 2),
    field<&GlobalState::rem_minute>("rem_minute", 0, 59),
    field<&GlobalState::rem_second>("rem_second", 0, 60),
    field<&GlobalState::did_rate>("did_rate"),
    field<&GlobalState::rating_time>("rating_time"),
    field<&GlobalState::max_rating_time>("max_rating_time"),
    field<&GlobalState::cloud_check_file>("cloud_check_file"),
    field<&GlobalState::save_check_file>("save_check_file"),
    field<&GlobalState::saveid>("saveid"),
    field<&GlobalState::loadid>("loadid"),
    field<&GlobalState::intro_seen>("intro_seen"),
    {.name = "level_start_index", .get = [](const GlobalState& state) { return number_of(state.level_start_index()); }},
    {.name = "bonus_level_index", .get = [](const GlobalState& state) { return number_of(state.bonus_level_index()); }},
    {.name = "shop_level_index", .get = [](const GlobalState& state) { return number_of(state.shop_level_index()); }},
};

}  // namespace

bool StateField::set(GlobalState& state, double value) const {
  // The null test comes first, so a computed field is refused whatever the value. The range is
  // written as a negated "inside" test because NaN fails both comparisons and is thus refused too;
  // testing for "outside" would let it through.
  if (!store || !(value >= least && value <= most)) return false;
  store(state, value);
  return true;
}

// Compares the names one by one, exactly and with case. The result points into the constant table,
// so it stays valid for the whole run and must not be freed; an unknown name gives null.
const StateField* find_state_field(std::string_view name) {
  for (const StateField& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace tolvane
