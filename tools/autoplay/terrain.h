#pragma once

#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

class Game;

// The hero, as far as walls and gravity go.
struct Body {
  Vec at;
  double hsp = 0;
  double vsp = 0;
  int facing = 1;
  bool grounded = false;
  bool djump = false;
  bool jump_held = false;

  Box box() const { return Box{-12, -24, 12, 32}.moved(at); }
  bool can_jump() const { return !jump_held && (grounded || !djump); }
};

// A room with only its walls and the spikes that never go away, in which a jump is tried a thousand times faster than
// in the game. It only guides the search: every move is then made in the game itself.
class Terrain {
 public:
  explicit Terrain(const Game& game);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  double top_speed() const { return top_speed_; }

  // False if it ends on spikes or at the room's bottom edge.
  bool play_beat(Body& body, int side, bool jump) const;
  bool is_open_between(double x1, double x2, double y) const;

 private:
  bool is_wall(int column, int row) const;
  bool any_wall(int left, int top, int right, int bottom) const;
  void move_sideways(Body& body) const;
  void move_vertically(Body& body) const;
  bool touches_spikes(const Box& box) const;

  int columns_;
  int rows_;
  double top_speed_;
  std::vector<char> walls_;
  std::vector<Box> spikes_;  // by cell; most are empty
  std::vector<char> row_has_spikes_;
};

}  // namespace tolvane
