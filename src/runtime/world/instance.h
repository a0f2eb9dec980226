#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/colour.h"
#include "runtime/core/geometry.h"
#include "runtime/world/alarms.h"
#include "runtime/world/kind_of.h"

namespace tolvane {

class Canvas;
class Shape;
class World;
enum class KeyCode;
struct Answer;
struct Kind;
struct Sprite;
struct SpriteStyle;

// How one instance remembers another: it stays good in a copy of the world, and finds nothing once the other is gone.
struct InstanceId {
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;  // grows with every instance created; 0 is nobody

  friend bool operator==(InstanceId, InstanceId) = default;
};

// The base of every object kind. A kind must be copyable, and so keeps no pointer to another instance.
class Instance {
  // Laid out for the collision search, which reads these, the position and the shape of every instance that it
  // passes by: together they fill the first two cache lines, so that a crowd too big for the processor's cache
  // misses it half as often.
  friend class World;
  World* world_ = nullptr;
  const Kind* kind_ = nullptr;
  InstanceId id_;
  bool removed_ = false;
  bool culled_ = false;
  bool frozen_ = false;
  bool listed_as_running_ = false;
  bool under_pointer_ = false;

 public:
  // A fixture (a wall, a marker) takes its shape when it is created, and from then on is only collided with: it never
  // moves, runs or draws, and costs a frame nothing.
  static constexpr bool is_fixture = false;
  // Creating a single kind while one lives, awake or asleep, gives the one that lives.
  static constexpr bool is_single = false;

  virtual ~Instance() = default;

  double x = 0;
  double y = 0;
  // Its shape: the sprite's mask, or its own, scaled like the sprite.
  double image_xscale = 1;
  double image_yscale = 1;
  double image_angle = 0;
  std::optional<Box> mask;  // in place of the sprite's
  bool mask_turns = false;  // with `image_angle`

  Vec start;  // where it was created

  // After `step` the runtime adds gravity to the speeds, shortens them by friction, and moves by them.
  double hspeed = 0;
  double vspeed = 0;
  double gravity = 0;
  double gravity_direction = 270;
  double friction = 0;

  SpriteId sprite;
  double image_index = 0;
  double image_speed = 1;  // sprite frames a frame
  double image_alpha = 1;
  Colour draw_color = colours::white;
  int depth = 0;  // the deepest is drawn first
  bool visible = true;

  bool persistent = false;     // lives across rooms
  bool keeps_answers = false;  // those that arrive while it is frozen wait for it

  Alarms alarm;

  // The operations, in the order of a life and of a frame.

  // Where it stands when a room places it in a cell, from the cell's top-left corner.
  virtual Vec footing() const { return {}; }
  virtual void create() {}
  // One field of a room's `InstanceSetup`. False if the field is unknown or the value bad.
  virtual bool set_up(std::string_view field, std::string_view value);
  virtual void room_start() {}

  virtual void async_save_load(const Answer&) {}
  virtual void async_social(const Answer&) {}
  virtual void async_cloud(const Answer&) {}
  virtual void async_purchase(const Answer&) {}
  virtual void async_steam(const Answer&) {}
  virtual void begin_step() {}
  virtual void alarm_0() {}
  virtual void alarm_1() {}
  virtual void alarm_2() {}
  virtual void alarm_3() {}
  virtual void alarm_4() {}
  virtual void alarm_5() {}
  virtual void alarm_6() {}
  virtual void alarm_7() {}
  virtual void alarm_8() {}
  virtual void alarm_9() {}
  virtual void alarm_10() {}
  virtual void alarm_11() {}
  virtual void key_pressed(KeyCode) {}
  virtual void mouse_enter() {}
  virtual void mouse_leave() {}
  virtual void mouse_pressed() {}  // on its mask
  virtual void step() {}
  // Names its collision operations, each with a call of `touch`.
  virtual void collisions() {}
  virtual void intersect_boundary() {}
  virtual void outside_room() {}
  virtual void outside_view_0() {}
  virtual void end_step() {}
  virtual void animation_end() {}

  virtual void draw(Canvas& canvas) const { draw_self(canvas); }
  virtual void draw_end(Canvas&) const {}
  virtual void draw_gui(Canvas&) const {}

  // Hooks for a floor that knows the kind only by name.
  virtual void user_event_0() {}
  virtual void user_event_1() {}

  virtual void room_end() {}
  // Not performed when a change of room takes the instance away.
  virtual void destroy() {}

  // What it is.

  World& world() { return *world_; }
  const World& world() const { return *world_; }
  InstanceId id() const { return id_; }
  const Kind& kind() const { return *kind_; }
  bool is(ObjectKind kind) const;  // or descends from it
  bool alive() const { return !removed_; }
  bool awake() const { return !(removed_ || culled_ || frozen_); }

  // Performs `destroy` and takes it out of the world. Safe at any moment: the memory lasts to the end of the phase.
  void remove();
  // Performs `destroy`, then the new kind's `create` with this one's position and speeds.
  Instance* become(ObjectKind kind);
  template <class T>
  T& become() {
    return static_cast<T&>(created(become(kind_of<T>), class_name<T>()));
  }

  // Where it is.

  Vec position() const { return {x, y}; }
  void move_to(Vec place) { x = place.x, y = place.y; }
  Vec velocity() const { return {hspeed, vspeed}; }
  void set_velocity(Vec velocity) { hspeed = velocity.x, vspeed = velocity.y; }

  // The upright box around its mask; just its position when it has none.
  Box box() const;
  Shape shape() const;
  // Scaled; nothing without a sprite.
  Vec sprite_size() const;
  int frame_count() const;

  // The first awake instance of the kind that it would overlap if it were moved by `offset`.
  Instance* meets(ObjectKind kind, Vec offset = {}) const;
  template <class T>
  T* meets(Vec offset = {}) const {
    return static_cast<T*>(meets(kind_of<T>, offset));
  }
  // Moves by `step`, which lies along one axis, or as far as the first instance of the kind lets it: then it ends
  // exactly against that one, and the result is true.
  bool move_until(ObjectKind kind, Vec step);

 protected:
  // Performs a collision operation for each overlapping instance of its parameter's kind, while both are awake.
  template <class Self, class Other>
  void touch(void (Self::*operation)(Other&)) {
    touch(kind_of<Other>, operation);
  }
  template <class Self, class Other>
  void touch(ObjectKind kind, void (Self::*operation)(Other&)) {
    for (Instance* other : overlapping(kind)) {
      if (awake() && other->awake()) (static_cast<Self*>(this)->*operation)(static_cast<Other&>(*other));
    }
  }

  void draw_self(Canvas& canvas) const;
  // Its scale, angle, tint and opacity.
  SpriteStyle sprite_style() const;

  // Footings: with that sprite's mask on the cell's floor or under its ceiling, or with the origin in its middle.
  Vec standing(SpriteId sprite) const;
  Vec hanging(SpriteId sprite) const;
  static constexpr Vec centred() { return {16, 16}; }

 private:
  static Instance& created(Instance* instance, std::string_view kind);
  const Sprite* picture() const;
  Box scaled_mask() const;
  Box first_mask_of(SpriteId sprite) const;
  std::vector<Instance*> overlapping(ObjectKind kind) const;

  mutable SpriteId looked_up_;
  mutable const Sprite* picture_ = nullptr;
};

}  // namespace tolvane
