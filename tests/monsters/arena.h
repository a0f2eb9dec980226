#pragma once

#include <algorithm>

#include "hero/weapons/weapons.h"
#include "monsters/enemy.h"
#include "runtime/content/sprite.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {

// One screen. The hero watches from a perch at the top left; the monsters' floor runs from a wall at x 256 to a ledge
// at x 768, with its top at y 384. Lines such as "cell 20 11 EnemyBlocker" add to it.
class Arena : public Scene {
 public:
  static constexpr double wall = 256;
  static constexpr double ledge = 768;
  static constexpr double floor = 384;

  explicit Arena(const std::string& additions = "", std::uint64_t seed = 1, RoomId counts_as = RoomId::blank,
                 const Edition& edition = phone_edition)
      : Scene(edition, seed) {
    enter(
        "view fixed\ngrid\n0-1|#.*#\n2|#.@.*#\n3|####.*#\n4-9|#.*#\n10-11|#......#.*#\n"
        "12|#..#####################.*#\n13-16|#.*#\n17|#*\n\n" +
            additions,
        counts_as);
    state().minutes = 10;  // no knives rain on a long watch
  }

  // Platforms over the monsters' floor, from the wall to the ledge.
  static std::string ceiling_in_row(int row) {
    std::string cells;
    for (int column = wall / 32; column < ledge / 32; ++column) {
      cells += "cell " + std::to_string(column) + " " + std::to_string(row) + " Platform\n";
    }
    return cells;
  }

  // As a room would, in that column on top of the floor.
  Enemy& place(ObjectKind kind, int column = 16) {
    const Vec cell{32.0 * column, floor - 32};
    Instance& monster = *game().spawn(kind, cell);
    monster.move_to(monster.start = cell + monster.footing());
    return static_cast<Enemy&>(monster);
  }
  template <class T>
  T& place(int column = 16) {
    return static_cast<T&>(place(kind_of<T>, column));
  }

  // A dagger touches it from that side, in the frame that this runs.
  void hit(const Enemy& monster, int side) {
    spawn<KelmKnife>({monster.x + 12 * side, monster.box().centre().y});
    run();
  }

  // All that it covers in so many frames.
  Box roam(const Enemy& monster, int frames) {
    Box range = monster.box();
    for (; frames > 0; --frames) {
      run();
      const Box now = monster.box();
      range = {std::min(range.left, now.left), std::min(range.top, now.top), std::max(range.right, now.right),
               std::max(range.bottom, now.bottom)};
    }
    return range;
  }
  // Where its own picture is drawn.
  Vec drawn_at(const Instance& monster) {
    const Screen screen = game().draw();
    for (const DrawCommand& command : screen.room.commands) {
      const auto* picture = std::get_if<SpriteCommand>(&command);
      if (picture && SpriteId(picture->sprite->name) == monster.sprite) return picture->at;
    }
    ADD_FAILURE() << "not drawn";
    return {};
  }

  // How far it goes to the right in the next frame.
  double pace_of(const Instance& mover) {
    const double before = mover.x;
    run();
    return mover.x - before;
  }
};

inline constexpr int from_left = -1;
inline constexpr int from_right = 1;

}  // namespace tolvane
