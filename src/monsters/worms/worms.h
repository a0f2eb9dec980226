#pragma once

#include "frame/solid.h"
#include "monsters/enemy.h"

namespace tolvane {

// Whether a worm feels for walls, and whether before it picks its speed or after.
enum class WallSense { none, after_pace, before_pace };

// How a worm crawls. Speeds are px per frame.
struct CrawlTraits {
  int first_facing = Target::face_left;
  double crawl_speed = 1;
  double charge_speed = 3;
  WallSense walls = WallSense::none;
  double stride = 10;  // px crawled for each frame of its sprite
  Scuff dust;
};

// Crawls between turn markers, knowing neither ledges nor gravity nor the pause. While the hero is near and on its
// level it charges the way it is already going.
class Crawler : public Enemy {
 public:
  void create() override;
  bool set_up(std::string_view field, std::string_view value) override;
  void step() override;
  void collisions() override;

 protected:
  // Both are constants of the kind.
  Crawler(const MonsterTraits& traits, const CrawlTraits& crawl) : Enemy(traits), crawl_(&crawl) {}

 private:
  static constexpr int marker_latch = 0;

  void collision_EnemyBlocker(EnemyBlocker& marker);
  void turn_at_wall();

  const CrawlTraits* crawl_;
  bool charging_ = false;
};

class Worm final : public Crawler {
 public:
  Worm();
};

class Sandworm final : public Crawler {
 public:
  Sandworm();
};

class CemeteryWorm final : public Crawler {
 public:
  CemeteryWorm();
};

}  // namespace tolvane
