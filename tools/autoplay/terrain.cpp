/*
 * Builds a coarse copy of a room, with one wall flag and at most one spike box per cell, and plays
 * a body through it a beat at a time. The constructor samples the game once; after that the
 * methods only read the grid, so beats can be tried in any order. play_beat sets speeds, moves
 * sideways and then vertically, and tests for spikes after each frame.
 */
#include "autoplay/terrain.h"

#include <algorithm>

#include "autoplay/hands.h"
#include "frame/solid.h"
#include "hero/player/gait.h"
#include "runtime/room/room.h"

namespace tolvane {
namespace {

constexpr ObjectKind lasting_spikes[] = {"SpikeUp"_kind, "SpikeUpCem"_kind, "DarkSpike"_kind, "DarkSpikeCem"_kind,
                                         "SpikeRise"_kind};
constexpr Box risen_spike{4, 10, 28, 32};

// The cell in which something begins, and the one in which it ends. Right for all but places far above the room.
int first_cell(double edge) { return static_cast<int>((edge + tolerance) / cell_size + 64) - 64; }
// On a boundary the two differ: an edge exactly three cells in begins cell 3 but ends cell 2, so a
// box that merely touches a wall is not inside it.
int last_cell(double edge) { return first_cell(edge - 2 * tolerance); }

}  // namespace

Terrain::Terrain(const Game& game)
    : columns_(first_cell(game.room_size().x)),
      rows_(first_cell(game.room_size().y)),
      top_speed_(gait::top_speed(game.state.speed_up)),
      spikes_(columns_ * rows_),
      row_has_spikes_(rows_) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      // Only the middle of each cell is sampled. The flags are pushed row by row, the order that
      // is_wall indexes by.
      const Vec centre = Vec{column + 0.5, row + 0.5} * cell_size;
      walls_.push_back(game.first_in(kind_of<Solid>, Shape::point(centre)) != nullptr);
    }
  }
  for (ObjectKind kind : lasting_spikes) {
    for (const Instance& spike : game.every(kind)) {
      // A spike whose box is empty at the moment of sampling is entered as if it were up.
      const Box box = spike.box().empty() ? risen_spike.moved(spike.position()) : spike.box();
      // Clamping keeps the index inside the grid for a spike centred beyond the room's edge.
      const int column = std::clamp(first_cell(box.centre().x), 0, columns_ - 1);
      const int row = std::clamp(first_cell(box.centre().y), 0, rows_ - 1);
      spikes_[row * columns_ + column] = box;
      row_has_spikes_[row] = true;
    }
  }
}

// Beyond the left and right edges all is wall, while above and below the room all is open, so a
// body can jump over the top or fall out.
bool Terrain::is_wall(int column, int row) const {
  if (column < 0 || column >= columns_) return true;
  return row >= 0 && row < rows_ && walls_[row * columns_ + column];
}

bool Terrain::any_wall(int left, int top, int right, int bottom) const {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (is_wall(column, row)) return true;
    }
  }
  return false;
}

bool Terrain::is_open_between(double x1, double x2, double y) const {
  return !any_wall(first_cell(std::min(x1, x2)), first_cell(y - 4), last_cell(std::max(x1, x2)), last_cell(y + 4));
}

// Only the column under the leading edge is tested, so a frame's step must stay shorter than a
// cell. If a wall begins at x = 320 and the right edge has reached 323, the body goes back by 3
// and stops.
void Terrain::move_sideways(Body& body) const {
  body.at.x += body.hsp;
  const Box box = body.box();
  const int column = body.hsp > 0 ? last_cell(box.right) : first_cell(box.left);
  if (!any_wall(column, first_cell(box.top), column, last_cell(box.bottom))) return;
  body.at.x += body.hsp > 0 ? column * cell_size - box.right : (column + 1) * cell_size - box.left;
  body.hsp = 0;
}

void Terrain::move_vertically(Body& body) const {
  body.at.y += body.vsp;
  const Box box = body.box();
  const int row = body.vsp > 0 ? last_cell(box.bottom) : first_cell(box.top);
  if (!any_wall(first_cell(box.left), row, last_cell(box.right), row)) {
    body.grounded = false;
    return;
  }
  body.at.y += body.vsp > 0 ? row * cell_size - box.bottom : (row + 1) * cell_size - box.top;
  // Only a landing gives back the jump in the air; a bumped ceiling just ends the rise.
  if (body.vsp > 0) body.grounded = true, body.djump = false;
  body.vsp = 0;
}

bool Terrain::touches_spikes(const Box& box) const {
  for (int row = std::max(first_cell(box.top), 0); row <= std::min(last_cell(box.bottom), rows_ - 1); ++row) {
    if (!row_has_spikes_[row]) continue;
    for (int column = std::max(first_cell(box.left), 0); column <= std::min(last_cell(box.right), columns_ - 1);
         ++column) {
      if (spikes_[row * columns_ + column].overlaps(box)) return true;
    }
  }
  return false;
}

bool Terrain::play_beat(Body& body, int side, bool jump) const {
  if (jump && body.can_jump()) {
    // A jump from the ground keeps the one in the air for later, and a jump in the air uses it up.
    body.djump = !body.grounded;
    body.vsp = -gait::jump_speed;
  }
  // Holding jump through the next beat does nothing, since can_jump wants a beat without it first.
  body.jump_held = jump;
  if (side != 0) body.facing = side;

  for (int frame = 0; frame < frames_per_beat; ++frame) {
    body.hsp = side == 0 ? 0 : gait::run(body.hsp, side, top_speed_);
    body.vsp = gait::fall(body.vsp);
    if (side != 0) move_sideways(body);
    move_vertically(body);
    if (touches_spikes(body.box())) return false;
  }
  return body.box().bottom < rows_ * cell_size;
}

}  // namespace tolvane
