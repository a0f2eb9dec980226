/*
 * Builds a map of where the hero can land in a room and estimates the frames from any body to a
 * goal. The constructor drops him to the floor, then explores outward spot by spot, simulating key
 * presses on the terrain and noting landings and places passed. For a goal, a plan first prices
 * the spots that can meet it directly, then spreads those costs backward to the rest. A query
 * tries a few short manoeuvres from the present body and adds the plan's cost at the landing. The
 * spots are fixed after construction, while plans are made on demand and kept.
 */
#include "autoplay/navigator.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>

#include "autoplay/hands.h"
#include "runtime/room/room.h"

namespace tolvane {
namespace {

// The loop in perform ends before this beat, so a turn or air jump set to it never happens. It
// also limits a flight to 99 beats of 6 frames, or 594 frames.
constexpr int no_beat = 99;
constexpr int no_spot = -1;
constexpr int spot_width = cell_size / 2;
constexpr int sample_spacing = 6;
constexpr int plan_spacing = 16;  // a goal that moves less keeps its plan

// The dagger, from the hero's position.
constexpr double throw_height = 18;
// Throwing distances run from the hero to the near edge of the goal.
constexpr double nearest_throw = 8;
constexpr double comfortable_throw = 90;
constexpr double farthest_throw = 185;

// Feet on the floor leave more choices than a jump that is as quick.
constexpr float jump_toll = 4;
// A plan counts on a run-up that the hero may not have.
constexpr float standing_toll = 8;

}  // namespace

std::vector<Navigator::Manoeuvre> Navigator::manoeuvres(std::initializer_list<int> turns, bool starts_with_jump,
                                                        std::initializer_list<int> air_jumps) {
  std::vector<Manoeuvre> all;
  for (int air_jump : air_jumps) {
    for (int first : {-1, 0, 1}) {
      all.push_back({first, no_beat, first, starts_with_jump, air_jump});
      for (int second : {-1, 0, 1}) {
        for (int turn : turns) {
          // A turn to the same side would repeat the straight manoeuvre above. With one turn and
          // one air jump entry the list has 3 straight and 6 turning ways.
          if (second != first) all.push_back({first, turn, second, starts_with_jump, air_jump});
        }
      }
    }
  }
  return all;
}

// Plays the beats until the body rests on a floor, and leaves it there for the caller to read. If
// the terrain ends the play or the beats run out, the result is `never` and the body is wherever
// it got to. The landing is visited too, since the visit comes before the test.
template <class Visit>
float Navigator::perform(const Manoeuvre& manoeuvre, Body& body, int least_beats, Visit visit) const {
  for (int beat = 0; beat < no_beat; ++beat) {
    const int side = beat < manoeuvre.turn_at ? manoeuvre.first_side : manoeuvre.second_side;
    const bool jump = (beat == 0 && manoeuvre.starts_with_jump) || beat == manoeuvre.air_jump_at;
    if (!terrain_.play_beat(body, side, jump)) break;
    const float frames = (beat + 1) * frames_per_beat;
    visit(body, frames);
    if (body.grounded && body.vsp == 0 && beat + 1 >= least_beats) return frames;
  }
  return never;
}

Navigator::Navigator(const Game& game, const Body& start)
    : terrain_(game), spot_grid_(2 * terrain_.columns() * terrain_.rows(), no_spot) {
  // The hero may start in the air, so he is let down holding left, nothing and right, and the
  // landings are the first spots.
  for (const Manoeuvre& manoeuvre : manoeuvres({}, false, {no_beat})) {
    Body body = start;
    if (perform(manoeuvre, body, 1, [](const Body&, float) {}) < never) discover(body);
  }
  // explore adds spots to the end of the list, so the size must be read again on each pass. It
  // ends because a place in the grid gets at most one spot.
  for (int spot = 0; spot < std::ssize(spots_); ++spot) explore(spot);
}

int& Navigator::spot_under(const Body& body) {
  // The clamps keep the index inside the grid for a body beyond the edge of the room.
  const int column = std::clamp(static_cast<int>(body.at.x) / spot_width, 0, 2 * terrain_.columns() - 1);
  const int row = std::clamp(static_cast<int>(body.at.y + 1) / cell_size, 0, terrain_.rows() - 1);
  return spot_grid_[row * 2 * terrain_.columns() + column];
}

int Navigator::discover(const Body& body) {
  int& spot = spot_under(body);
  // The first landing in a half cell fixes the position that it is explored from; later ones share
  // it. The reference points into the grid, so growing the list of spots does not disturb it.
  if (spot == no_spot) {
    spot = static_cast<int>(spots_.size());
    spots_.push_back({.at = body.at});
  }
  return spot;
}

void Navigator::explore(int spot) {
  static const auto jumps = manoeuvres({1, 2, 3, 5, 7, 10}, true, {no_beat, 2, 3, 4, 6});
  static const auto steps = manoeuvres({1, 2, 3, 5}, false, {no_beat, 2, 4, 6});

  // A copy, because discover may move the spots while the attempts run.
  const Vec from = spots_[spot].at;
  std::unordered_map<int, Sample> samples{{0, {static_cast<float>(from.x), static_cast<float>(from.y), 0}}};
  std::map<int, float> landings;
  std::vector<Sample> path;

  const auto attempt = [&](const Manoeuvre& manoeuvre, double run_up) {
    Body body{.at = from, .hsp = run_up, .grounded = true};
    const float toll = manoeuvre.starts_with_jump ? jump_toll : 0;
    path.clear();
    const float frames = perform(manoeuvre, body, 1, [&](const Body& now, float frames) {
      path.push_back({static_cast<float>(now.at.x), static_cast<float>(now.at.y), frames + toll});
    });
    if (frames == never) return;
    float& quickest = landings.try_emplace(discover(body), never).first->second;
    quickest = std::min(quickest, frames + toll);
    for (const Sample& sample : path) {
      // Samples are merged in patches 6 pixels high and half a cell wide, keeping the quickest. At
      // y 300 the row is 50, giving 50 * 4096 plus the column, so rows stay apart while there are
      // fewer than 4096 columns.
      const int place = static_cast<int>(sample.y) / sample_spacing * 4096 + static_cast<int>(sample.x) / spot_width;
      Sample& kept = samples.try_emplace(place, sample).first->second;
      if (sample.frames < kept.frames) kept = sample;
    }
  };
  for (const auto* list : {&steps, &jumps}) {
    for (const Manoeuvre& manoeuvre : *list) {
      // A sideways manoeuvre is tried at top speed and from standing, and the quicker landing
      // counts. This is the run-up that standing_toll allows for.
      attempt(manoeuvre, manoeuvre.first_side * terrain_.top_speed());
      if (manoeuvre.first_side != 0) attempt(manoeuvre, 0);
    }
  }

  // The way is stored at its landing, as spread walks from the goal backward.
  for (const auto& [landing, frames] : landings) spots_[landing].ways_in.push_back({spot, frames});
  Box bounds = Box::at(from, {});
  for (const auto& [place, sample] : samples) {
    spots_[spot].reach.push_back(sample);
    bounds = {std::min<double>(bounds.left, sample.x), std::min<double>(bounds.top, sample.y),
              std::max<double>(bounds.right, sample.x), std::max<double>(bounds.bottom, sample.y)};
  }
  spots_[spot].reach_bounds = bounds;
}

// `facing` may be 0 for either way.
float Navigator::frames_to_do(const Goal& goal, Vec at, int facing) const {
  if (goal.deed == Goal::Deed::touch) return Body{at}.box().overlaps(goal.box.grown(-3)) ? 0 : never;

  const double height = at.y + throw_height;
  if (height < goal.box.top - 2 || height > goal.box.bottom + 2) return never;
  const int side = goal.box.centre().x < at.x ? -1 : 1;
  const double near_edge = side > 0 ? goal.box.left : goal.box.right;
  // Negative once he is past the near edge, which the next test refuses as too near.
  const double distance = (near_edge - at.x) * side;
  if (distance < nearest_throw || distance > farthest_throw) return never;
  if (!terrain_.is_open_between(at.x, near_edge, height)) return never;
  // Closer than 90 costs time to back off, and facing away costs a beat. From x 100 to a box
  // starting at 150 the distance is 50: 40 / 3 is about 13 frames, or 19 if he faces left.
  return std::max(comfortable_throw - distance, 0.0) / 3 + (facing == -side ? frames_per_beat : 0);
}

const Navigator::Plan& Navigator::plan_for(const Goal& goal) {
  // Edges at 160 and 175 both give 10 and share a plan, while 176 gives 11 and starts a new one.
  // The plan is worked out for the first box that asked.
  const auto coarse = [](double edge) { return static_cast<int>(edge / plan_spacing); };
  const auto [entry, is_new] =
      plans_.try_emplace({static_cast<int>(goal.deed), coarse(goal.box.left), coarse(goal.box.top),
                          coarse(goal.box.width()), coarse(goal.box.height())});
  Plan& plan = entry->second;
  if (!is_new) return plan;

  // Wide enough for the longest throw, so a spot whose reach lies wholly outside cannot meet the
  // goal and is skipped cheaply.
  const Box around{goal.box.left - farthest_throw, goal.box.top - 2 * cell_size, goal.box.right + farthest_throw,
                   goal.box.bottom + cell_size};
  for (const Spot& spot : spots_) {
    float best = never;
    if (spot.reach_bounds.overlaps(around)) {
      for (const Sample& sample : spot.reach) {
        if (sample.frames < best) best = std::min(best, sample.frames + frames_to_do(goal, {sample.x, sample.y}, 0));
      }
    }
    plan.frames.push_back(best);
    plan.can_meet = plan.can_meet || best < never;
  }
  // When no spot can meet the goal, each gets a guess from how far it is from throwing range: 385
  // pixels away gives (385 - 185) / 2 = 100 frames. can_meet stays false.
  for (int spot = 0; !plan.can_meet && spot < std::ssize(spots_); ++spot) {
    plan.frames[spot] = std::abs(length_of(spots_[spot].at - goal.box.centre()) - farthest_throw) / 2;
  }
  spread(plan);
  return plan;
}

std::vector<Vec> Navigator::dead_ends(const Goal& goal) {
  const Plan& plan = plan_for(goal);
  std::vector<Vec> places;
  for (int spot = 0; spot < std::ssize(spots_); ++spot) {
    // After the spread, `never` means that no chain of ways leads to the goal. If the goal cannot
    // be met at all, the guesses are finite and the list is empty.
    if (plan.frames[spot] == never) places.push_back(spots_[spot].at);
  }
  return places;
}

// Dijkstra's algorithm, backward along the ways in.
void Navigator::spread(Plan& plan) const {
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> nearest;
  for (int spot = 0; spot < std::ssize(spots_); ++spot) {
    if (plan.frames[spot] < never) nearest.push({plan.frames[spot], spot});
  }
  while (!nearest.empty()) {
    const auto [frames, spot] = nearest.top();
    nearest.pop();
    // A spot that got cheaper was pushed again, and its older entry is dropped here.
    if (frames > plan.frames[spot]) continue;
    for (const Way& way : spots_[spot].ways_in) {
      if (frames + way.frames >= plan.frames[way.spot]) continue;
      plan.frames[way.spot] = frames + way.frames;
      nearest.push({frames + way.frames, way.spot});
    }
  }
}

float Navigator::frames_to(const Goal& goal, const Body& start) {
  static const auto walks = manoeuvres({1}, false, {no_beat});
  static const auto falls = manoeuvres({1, 2, 4}, false, {no_beat});
  static const auto air_jumps = manoeuvres({2, 4}, false, {0, 1, 2, 4});

  const Plan& plan = plan_for(goal);
  const float here = frames_to_do(goal, start.at, start.facing);
  float best = never;
  const auto attempt = [&](const Manoeuvre& manoeuvre) {
    Body body = start;
    float on_the_way = here;
    // On the floor a walk lasts at least two beats, or it would end before the turn at beat 1 came
    // into play.
    const float frames = perform(manoeuvre, body, start.grounded ? 2 : 1, [&](const Body& now, float frames) {
      on_the_way = std::min(on_the_way, frames + frames_to_do(goal, now.at, now.facing));
    });
    // A manoeuvre that never lands counts for nothing, even if it would meet the goal on the way
    // down.
    if (frames == never) return;
    best = std::min(best, on_the_way);
    // A landing that was not explored has no cost in the plan, so just what was met on the way
    // counts.
    if (const int spot = spot_under(body); spot != no_spot) {
      best = std::min(best, frames + plan.frames[spot] + (body.hsp == 0 ? standing_toll / 2 : 0));
    }
  };

  std::ranges::for_each(start.grounded ? walks : falls, attempt);
  if (!start.grounded && !start.djump) std::ranges::for_each(air_jumps, attempt);
  // Also prices the spot he stands on, with the full toll as he may lack the run-up.
  if (const int spot = spot_under(start); start.grounded && spot != no_spot) {
    best = std::min(best, plan.frames[spot] + standing_toll);
  }
  return best;
}

}  // namespace tolvane
