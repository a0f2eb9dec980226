#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/core/random.h"
#include "runtime/draw/style.h"
#include "runtime/host/answers.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/world/instance_range.h"
#include "runtime/world/population.h"
#include "runtime/world/shape.h"

namespace tolvane {

class Kinds;
struct Content;
struct Placement;
struct Room;
struct Screen;

// A room full of instances, run a frame at a time. The same seed and the same controls give the same run, drawn or
// not, and a copy runs on by itself.
class World {
 public:
  World(const Kinds& kinds, const Content& content, Host host, std::uint64_t seed);
  World(const World& other);
  World& operator=(const World&) = delete;
  virtual ~World();

  void advance(const Controls& controls);
  // The frame that was just run, or any other stretch of the room as it now stands.
  Screen draw() const;
  Screen draw(const Box& view) const;
  // The room layer as it now stands, without any `draw_end`.
  Snapshot take_snapshot() const;

  std::int64_t frame() const { return own_.frame; }
  const Kinds& kinds() const { return *own_.kinds; }
  const Content& content() const { return *own_.content; }
  const Host& host() const { return own_.host; }
  void set_host(Host host) { own_.host = host; }
  Input& input() { return own_.input; }
  const Input& input() const { return own_.input; }
  Audio& audio() { return own_.audio; }
  const Audio& audio() const { return own_.audio; }
  Inbox& inbox() { return own_.inbox; }
  Random& random() { return own_.random; }
  void reseed_from_clock();

  // Rooms and the view.

  const Room& room() const { return *own_.room; }
  Vec room_size() const { return own_.room_size; }
  // At the end of this frame. The room must outlive the world.
  void go_to(const Room& room) {
    own_.next_room = &room;
    ++own_.room_requests;
  }
  bool is_leaving_room() const { return own_.next_room != nullptr; }
  // Carries out a `go_to` at once. Only between frames.
  void change_room();
  // What could not be placed or set up in this room, each with its file and line.
  const std::vector<std::string>& room_faults() const { return own_.room_faults; }

  const Box& view() const { return own_.view; }
  void move_view(Vec corner);
  // Keeps its corner. A bigger view shows more of the room, smaller.
  void resize_view(Vec size) { own_.view = Box::at(own_.view.corner(), size); }
  // How much is shown of a room that scrolls, and the kind that it is centred on there.
  void set_scrolling_view_size(Vec size) { own_.scrolling_view_size = size; }
  void follow(ObjectKind kind) { own_.followed = kind; }
  void move_layer(int layer, Vec place) { own_.layers[layer] = place; }
  Vec layer_position(int layer) const { return own_.layers[layer]; }

  // Instances. Asking for a kind includes its descendants.

  // Runs its `create`. It joins the frame from the next phase. Null if there is no such kind.
  Instance* spawn(ObjectKind kind, Vec at = {}) { return spawn_prepared(kind, at, nullptr); }
  template <class T>
  T& spawn(Vec at = {}) {
    return static_cast<T&>(Instance::created(spawn(kind_of<T>, at), class_name<T>()));
  }

  // The awake ones: what counts and is looked at.
  InstanceRange<Instance> all(ObjectKind kind) const { return {roll_of(kind).living, false}; }
  template <class T>
  InstanceRange<T> all() const {
    return {roll_of(kind_of<T>).living, false};
  }
  // The sleeping ones too: what is written to or removed on purpose.
  InstanceRange<Instance> every(ObjectKind kind) const { return {roll_of(kind).living, true}; }
  template <class T>
  InstanceRange<T> every() const {
    return {roll_of(kind_of<T>).living, true};
  }
  // Every awake instance that is not a fixture.
  InstanceRange<Instance> running() const { return {everybody().running, false}; }

  template <class T>
  T* first() const {
    return all<T>().first();
  }
  Instance* first(ObjectKind kind) const { return all(kind).first(); }
  template <class T>
  T* single() const {
    return every<T>().first();
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  bool exists(ObjectKind kind) const { return first(kind) != nullptr; }
  int count(ObjectKind kind) const { return all(kind).count(); }
  void remove_every(ObjectKind kind);

  template <class T = Instance>
  T* find(InstanceId id) const {
    return static_cast<T*>(find_instance(id));
  }

  // The oldest, or all, of the awake instances of a kind that overlap a shape.
  Instance* first_in(ObjectKind kind, const Shape& shape, const Instance* except = nullptr) const;
  std::vector<Instance*> all_in(ObjectKind kind, const Shape& shape, const Instance* except = nullptr) const;

  // Sleep has two causes, which never undo each other.

  void cull(ObjectKind kind, const Box& keep_within);
  void wake_culled(const Box& within);
  void freeze_all_but(const Instance& spared);
  void thaw(ObjectKind kind);
  void thaw_all();

 protected:
  // The old room is gone and nothing of the new one is placed yet.
  virtual void room_entered() {}
  // A frame has run or a room has started, and the view is in its place.
  virtual void about_to_draw() {}
  // Drops every instance at the next change of room, the persistent ones too.
  void forget_persistent_instances();

 private:
  friend class Instance;
  using Roll = Population::Roll;

  const Roll& roll_of(ObjectKind kind) const;
  const Roll& everybody() const { return population_.rolls.back(); }
  Instance* find_instance(InstanceId id) const;
  template <class Visit>
  void visit_rolls_of(const Instance& instance, Visit visit);
  template <class Visit>
  void visit_overlapping(ObjectKind kind, const Shape& shape, const Instance* except, Visit visit) const;
  bool crowd_is_gridded(std::size_t about_to_search) const;

  Instance* living_single(const Kind& kind) const;
  Instance& admit(const Kind& kind, Vec at);
  Instance* spawn_prepared(ObjectKind kind, Vec at, const Instance* predecessor);
  void take_out(Instance& instance);
  // Performs its `destroy`. If that gives the room up, a copy of it stays to be seen in the room's last frame.
  void see_off(Instance& instance);
  void set_asleep(Instance& instance, bool Instance::*cause, bool asleep);
  void sweep();

  template <class Operation>
  void run_phase(Operation operation);
  void count_alarms_down();
  static void fire_alarms(Instance& instance);
  void deliver_answers();
  void send_input_events();
  void send_edge_events(Instance& instance) const;

  void leave_room();
  void enter_room(const Room& room);
  void place(const Placement& placement);
  void centre_view();

  std::vector<const Instance*> visible_by_depth() const;
  void draw_room_layer(Canvas& canvas, const std::vector<const Instance*>& instances) const;

  // Everything but the instances, which copies member by member.
  struct Own {
    const Kinds* kinds;
    const Content* content;
    Host host;
    Random random;
    Audio audio;
    Input input;
    Inbox inbox;
    std::vector<std::pair<InstanceId, Answer>> kept_answers;
    std::int64_t frame = 0;

    const Room* room = nullptr;
    const Room* next_room = nullptr;
    Vec room_size;
    std::vector<std::string> room_faults;
    std::shared_ptr<const Screen> parting_screen;  // the old room's last frame
    std::uint64_t room_requests = 0;               // `go_to`s, ever
    // Whoever gave the room up in its `destroy` (a veil, a card), kept as it was for the room's last frame.
    std::vector<std::shared_ptr<const Instance>> parting_guests;
    Box view;
    Vec scrolling_view_size = gui_size;
    ObjectKind followed;
    std::array<Vec, 4> layers;
    // The room's ground, drawn once when the room is first shown.
    mutable Snapshot ground_picture;
    mutable const Room* ground_picture_of = nullptr;
  };

  Own own_;
  Population population_;
};

}  // namespace tolvane
