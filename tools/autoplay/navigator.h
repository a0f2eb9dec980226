#pragma once

#include <array>
#include <map>
#include <vector>

#include "autoplay/terrain.h"

namespace tolvane {

struct Goal {
  enum class Deed { touch, hit };

  Deed deed = Deed::touch;
  Box box;
};

// Knows how the floors of a room connect, and so how many frames a hero anywhere is from a goal.
class Navigator {
 public:
  static constexpr float never = 1e6;

  Navigator(const Game& game, const Body& start);

  const Terrain& terrain() const { return terrain_; }
  // For a goal that cannot be met from anywhere just now, the way to where it is nearest.
  float frames_to(const Goal& goal, const Body& body);
  bool can_meet(const Goal& goal) { return plan_for(goal).can_meet; }
  // Where he can stand but never again get to the goal.
  std::vector<Vec> dead_ends(const Goal& goal);

 private:
  // A way to hold the keys until the next landing. Times are in beats.
  struct Manoeuvre {
    int first_side;
    int turn_at;
    int second_side;
    bool starts_with_jump;
    int air_jump_at;
  };
  struct Way {
    int spot;
    float frames;
  };
  struct Sample {
    float x, y, frames;
  };
  // Half a cell of floor that the hero can get to.
  struct Spot {
    Vec at;
    std::vector<Way> ways_in;
    std::vector<Sample> reach;  // where he can be before he next lands
    Box reach_bounds;
  };
  struct Plan {
    std::vector<float> frames;  // by spot
    bool can_meet = false;
  };

  static std::vector<Manoeuvre> manoeuvres(std::initializer_list<int> turns, bool starts_with_jump,
                                           std::initializer_list<int> air_jumps);
  // Visits the body after each beat. Gives the frames to its landing, or `never`.
  template <class Visit>
  float perform(const Manoeuvre& manoeuvre, Body& body, int least_beats, Visit visit) const;

  int& spot_under(const Body& body);
  int discover(const Body& body);
  void explore(int spot);
  float frames_to_do(const Goal& goal, Vec at, int facing) const;
  const Plan& plan_for(const Goal& goal);
  void spread(Plan& plan) const;

  Terrain terrain_;
  std::vector<int> spot_grid_;
  std::vector<Spot> spots_;
  std::map<std::array<int, 5>, Plan> plans_;
};

}  // namespace tolvane
