// tolvane-monkey [--frames N] [--seed N] [--shard I/N] [--edition NAME] [--start boot|ROOM] [--trial-frames N]
//                [--draw-every N] [--paint-every N] [--trial SEED] [--shot FILE] [--tell]
// Plays every edition from boot and from every room with random keys, taps and pad input, and proves after each
// stretch that input alone brings the game back to the title or the hub. docs/monkey.md tells more.

#include <charconv>
#include <chrono>
#include <iostream>
#include <mutex>
#include <span>

#include "app/editions.h"
#include "monkey/dice.h"
#include "monkey/trial.h"
#include "monkey/watchdog.h"
#include "platform/assets.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under -fsanitize=address; the branch below asks Clang the same
// through __has_feature.
#define TOLVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in an #if of its own, since a preprocessor without __has_feature could not parse the call,
// even behind a defined() in the same condition.
#define TOLVANE_SANITIZED 1
#endif
#endif
#ifdef TOLVANE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace tolvane {
namespace {

// Exit statuses: 0 when every planned trial passed, 1 when one ended in a fault, 2 when the
// arguments, the assets or the painter kept the trials from starting.
constexpr int faulty = 1;
constexpr int misused = 2;
constexpr double hang_seconds = 60;

// The order counts: plans() goes round the editions in it, and --trial without --edition plays the
// first. Editions are told apart by address.
constexpr const Edition* all_editions[] = {&phone_edition, &desktop_edition, &classic_edition, &console_edition};

struct Options {
  std::int64_t frames = 20'000;
  std::uint64_t seed = 1;
  int shard = 0;
  int shards = 1;
  const Edition* edition = nullptr;  // every one
  std::string start;                 // every place
  int trial_frames = 5'000;
  int draw_every = 4;
  int paint_every = 240;
  std::optional<std::uint64_t> trial;
  std::string shot;
  bool tell = false;
};

// The trial under way, for the watchdog and the sanitizers to name when the program dies in it.
std::mutex current_mutex;
std::string current_trial = "no trial";

void name_current_trial(const std::string& text) {
  const std::lock_guard lock(current_mutex);
  current_trial = text;
}

#ifdef TOLVANE_SANITIZED
// Runs in the dying thread, which is the one that names the trials.
void report_dying_trial() { std::cerr << "tolvane-monkey: died in the trial " << current_trial << std::endl; }
#endif

int refuse(std::string_view reason) {
  std::cerr << reason << "\nusage: tolvane-monkey [--frames N] [--seed N] [--shard I/N] [--edition NAME] "
            << "[--start boot|ROOM] [--trial-frames N] [--draw-every N] [--paint-every N] [--trial SEED] [--shot FILE] "
               "[--tell]\n";
  return misused;
}

// Takes decimal, or hexadecimal after 0x, the form in which Plan::replay() writes seeds: "0x1f"
// gives 31. The whole text must be used up, so "12k" fails at the k, as do an empty text and a
// number too large for the type.
template <class Number>
bool read_number(std::string_view text, Number& number) {
  int base = 10;
  if (text.starts_with("0x")) {
    text.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size();
}

// Each option but --tell takes the next argument as its value, whatever that looks like, and a
// repeated option overrides the earlier one. The first bad argument ends the parsing with a
// complaint and no options.
std::optional<Options> parse(std::span<char*> arguments, std::string& complaint) {
  Options options;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view name = arguments[index];
    if (name == "--tell") {
      options.tell = true;
      continue;
    }
    if (index + 1 == arguments.size()) {
      complaint = std::string(name) + " wants a value";
      return std::nullopt;
    }
    const std::string_view value = arguments[++index];
    bool good = true;
    if (name == "--frames") {
      good = read_number(value, options.frames) && options.frames > 0;
    } else if (name == "--seed") {
      good = read_number(value, options.seed);
    } else if (name == "--shard") {
      const std::size_t slash = value.find('/');
      // "2/8" is the third of eight shards. Demanding 0 <= shard < shards also keeps shards at 1
      // or more, which plans() needs as it divides by it.
      good = slash != std::string_view::npos && read_number(value.substr(0, slash), options.shard) &&
             read_number(value.substr(slash + 1), options.shards) && options.shard >= 0 &&
             options.shard < options.shards;
    } else if (name == "--edition") {
      good = (options.edition = find_edition(value)) != nullptr;
    } else if (name == "--start") {
      options.start = value;
      good = value == "boot" || room_named(value);
    } else if (name == "--trial-frames") {
      good = read_number(value, options.trial_frames) && options.trial_frames > 0;
    } else if (name == "--draw-every") {
      good = read_number(value, options.draw_every) && options.draw_every > 0;
    } else if (name == "--paint-every") {
      // Unlike --draw-every, this may be 0, for no regular painting: Trial::frame() tests for that
      // before it takes the modulo.
      good = read_number(value, options.paint_every) && options.paint_every >= 0;
    } else if (name == "--trial") {
      options.trial.emplace();
      good = read_number(value, *options.trial);
    } else if (name == "--shot") {
      options.shot = value;
    } else {
      complaint = "no option is called " + std::string(name);
      return std::nullopt;
    }
    if (!good) {
      complaint = std::string(name) + " cannot be " + std::string(value);
      return std::nullopt;
    }
  }
  return options;
}

// Boot, and then every room that a run can stand in. Boot comes more than once, since each trial is on another device
// and the device decides what the first rooms ask.
std::vector<std::string> starts(const Content& content) {
  constexpr int boots = 4;
  std::vector<std::string> names(boots, "boot");
  for (RoomId room = RoomId::begin; room < RoomId::blank; room = room + 1) {
    const std::string name = room_name(room);
    if (!name.empty() && content.find_room(name)) names.push_back(name);
  }
  return names;
}

// The trials of this shard: the places go round the editions, and the shards take turns, so that any few thousand
// frames reach every edition and all of them every place.
std::vector<Plan> plans(const Options& options, const Content& content) {
  std::vector<const Edition*> editions;
  for (const Edition* edition : all_editions) {
    if (!options.edition || options.edition == edition) editions.push_back(edition);
  }
  std::vector<std::string> places = options.start.empty() ? starts(content) : std::vector{options.start};
  // A replay: one plan with the seed as given, not stirred, while --frames and --shard play no
  // part. Without --edition or --start it takes the first edition and boot.
  if (options.trial) return {{editions[0], places[0], *options.trial, options.trial_frames}};

  // The remainder is dealt out one frame each to the first shards: 20,000 frames over 3 shards
  // give 6,667, 6,667 and 6,666, which add up to the whole.
  const std::int64_t share =
      options.frames / options.shards + (options.shard < options.frames % options.shards ? 1 : 0);
  const std::size_t combinations = editions.size() * places.size();
  std::vector<Plan> planned;
  // A shard takes every shards-th index from its own number on, so no two shards plan the same
  // index: --shard 1/3 plans 1, 4, 7 and so on.
  for (std::int64_t planned_frames = 0, index = options.shard; planned_frames < share; index += options.shards) {
    // The edition changes fastest: with all editions and places, index 5 gives edition 5 % 4 = 1,
    // the desktop, and place 5 / 4 = 1, the second boot. Past the last combination the round
    // begins again, with seeds stirred from the new indexes.
    const std::size_t combination = static_cast<std::size_t>(index) % combinations;
    // The last trial is cut to what is left of the share: 6,667 frames make one trial of 5,000 and
    // one of 1,667.
    const int frames = static_cast<int>(std::min<std::int64_t>(options.trial_frames, share - planned_frames));
    planned.push_back({editions[combination % editions.size()], places[combination / editions.size()],
                       stir(options.seed, static_cast<std::uint64_t>(index)), frames});
    planned_frames += frames;
  }
  return planned;
}

// Loads everything once, then plays the plans in order. The first fault ends the run with a replay
// line in place of the summary.
int monkey(std::span<char*> arguments) {
  std::string complaint;
  const std::optional<Options> options = parse(arguments, complaint);
  if (!options) return refuse(complaint);

  const Result<std::string> assets = find_assets();
  if (!assets) return refuse(assets.failure().reason);
  const Result<Content> content = load_content(*assets);
  if (!content) return refuse(content.failure().reason);
  const ServiceSettings settings = load_service_settings(*assets);
  std::optional<Painter> painter;
  // A shot needs the painter too, even when --paint-every 0 turns the regular painting off, since
  // Trial::fail() paints it.
  if (options->paint_every > 0 || !options->shot.empty()) {
    Result<Painter> opened = Painter::open(*assets, content->sprite_index);
    if (!opened) return refuse(opened.failure().reason);
    painter.emplace(std::move(*opened));
  }
  // Looks gets a bare pointer, so painter must outlive every trial; null means that nothing is
  // painted.
  const Looks looks{options->draw_every, painter ? &*painter : nullptr, options->paint_every, options->shot,
                    options->tell};

#ifdef TOLVANE_SANITIZED
  __sanitizer_set_death_callback(report_dying_trial);
#endif
  const Watchdog watchdog(hang_seconds, [] {
    const std::lock_guard lock(current_mutex);
    return current_trial;
  });

  const auto began = std::chrono::steady_clock::now();
  const std::vector<Plan> planned = plans(*options, *content);
  Figures figures;
  for (const Plan& plan : planned) {
    // Named before the trial is built, so that a death in its constructor is laid to it as well.
    name_current_trial(plan.replay());
    if (options->tell) std::cout << "trial " << plan.replay() << std::endl;
    const Verdict outcome = Trial(plan, *content, settings, looks).play();
    figures += outcome.figures;
    if (!outcome.fault.empty()) {
      std::cerr << "tolvane-monkey: " << outcome.fault << "\n  replay: tolvane-monkey " << plan.replay() << std::endl;
      return faulty;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  // Shards count from 0 in the option but from 1 here: --shard 0/4 reports "shard 1/4".
  std::cout << "shard " << options->shard + 1 << "/" << options->shards << ": " << figures.frames << " frames in "
            << planned.size() << " trials, " << figures.frames_drawn << " drawn, " << figures.frames_painted
            << " painted, " << figures.ways_out << " ways out, " << figures.rooms_won << " rooms won first, "
            << figures.frames_searched << " frames searched on copies, " << figures.relaunches
            << " relaunches; slowest frame " << static_cast<int>(figures.slowest_frame * 1000) << " ms; "
            << static_cast<int>(seconds) << " s\nrooms";
  for (RoomId room : figures.rooms) std::cout << ' ' << room_name(room);
  std::cout << std::endl;
  return 0;
}

}  // namespace
}  // namespace tolvane

int main(int count, char** arguments) { return tolvane::monkey(std::span(arguments, count).subspan(1)); }
