#include "monsters/shooters/miniboss_slime.h"

#include "monsters/shooters/shots.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits stinky{
    .name = "Stinky",
    .hit_points = {10, 16},
    .sounds = voices::slime,
    .sprite = "miniboss_slime"_sprite,
    .drops = {Drop{4, {gem1, gem2, gem3}}},
    .death_sprite = "miniboss_slime_dead"_sprite,
    .gibs = "dead_piece2"_sprite,
};
// It walks at 1.4 until its first stop, from then on at 2. The first stop comes as a walker's first rest does.
constexpr Gait stinky_gait{.first_speed = 1.4, .speed_after_rest = 2};
constexpr double animation = 0.2;
constexpr double walk_animation = 0.15;
constexpr double ledge_margin = 2;  // to the right, whichever way it goes

constexpr FrameRange between_stops{180, 300};
constexpr int frames_to_volley = 5;
constexpr int frames_between_blobs = 8;
constexpr int frames_to_walk_on = 10;
constexpr int max_shot_count = 4;

constexpr double blob_gravity = 0.5;
constexpr int slowest_blob_rise = 6;  // px per frame
constexpr int fastest_blob_rise = 10;
constexpr double blob_earshot = 812;

}  // namespace

MinibossSlime::MinibossSlime() : Walker(stinky, stinky_gait) {}

void MinibossSlime::create() {
  Walker::create();
  image_speed = animation;
}

// It never shoots while walking: the volley only starts from a stop, and the walk only once it is over.
void MinibossSlime::alarm_0() {
  if (sign(hspd) != 0) {
    rest();
    alarm[volley_timer].set(frames_to_volley);
  } else {
    walk(random().pick({face_left, face_right}) * stinky_gait.speed_after_rest);
    set_alarm(rest_timer, between_stops);
  }
}

void MinibossSlime::alarm_1() {
  if (shot_count >= max_shot_count) {
    shot_count = 0;
    alarm[rest_timer].set(frames_to_walk_on);
    return;
  }
  const Vec speed{random().pick({-4.0, -3.0, -2.0, 2.0, 3.0, 4.0}),
                  -1.0 * random().whole(slowest_blob_rise, fastest_blob_rise)};
  launch<MechShot2>(world(), position(), speed, blob_gravity);
  ++shot_count;
  if (hero_in_earshot(blob_earshot)) play("hurt"_sound);
  alarm[volley_timer].set(frames_between_blobs);
}

void MinibossSlime::set_pace() {
  image_speed = resting() ? 0 : walk_animation;
  if (resting()) image_index = 0;
}

bool MinibossSlime::at_ledge() const { return !floor_at(facing * width() + ledge_margin); }

}  // namespace tolvane
