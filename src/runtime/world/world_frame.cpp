// The phases of a frame.

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "runtime/draw/draw_list.h"
#include "runtime/host/system.h"
#include "runtime/world/world.h"

namespace tolvane {
namespace {

void deliver(const Answer& answer, Instance& instance) {
  switch (answer.channel) {
    case AnswerChannel::save_load: return instance.async_save_load(answer);
    case AnswerChannel::social: return instance.async_social(answer);
    case AnswerChannel::cloud: return instance.async_cloud(answer);
    case AnswerChannel::purchase: return instance.async_purchase(answer);
    case AnswerChannel::steam: return instance.async_steam(answer);
  }
}

// Gravity is added before friction, and both before the move, so they count in the same frame.
// Friction shortens the velocity without turning it: (3, 4) has speed 5, and friction 1 scales it
// by 4/5 to (2.4, 3.2). Friction above the speed stops it at zero instead of reversing it, and the
// test for zero velocity keeps the division sound.
void apply_motion(Instance& instance) {
  Vec velocity = instance.velocity();
  if (instance.gravity != 0) velocity = velocity + toward(instance.gravity_direction, instance.gravity);
  if (instance.friction != 0 && velocity != Vec{}) {
    const double speed = length_of(velocity);
    velocity = velocity * (std::max(speed - instance.friction, 0.0) / speed);
  }
  instance.set_velocity(velocity);
  instance.move_to(instance.position() + velocity);
}

// Wraps in both directions: with 4 frames, 4.1 becomes 0.1 and -0.1 becomes 3.9. Either wrap calls
// animation_end(). Without frames the index just runs on.
void animate(Instance& instance) {
  if (instance.image_speed == 0) return;
  instance.image_index += instance.image_speed;
  const int frames = instance.frame_count();
  if (frames == 0 || (at_least(instance.image_index, 0) && below(instance.image_index, frames))) return;
  instance.image_index -= frames * std::floor((instance.image_index + tolerance) / frames);
  instance.animation_end();
}

}  // namespace

// The sweep after each pass settles sleepers, leavers and new fixtures before the next phase looks
// at the lists.
template <class Operation>
void World::run_phase(Operation operation) {
  for (Instance& instance : running()) operation(instance);
  sweep();
}

// The order of the phases matters: answers and input are ready before the steps, motion comes
// before collisions, and the view is centred once everybody has moved. Input is given the view as
// it stood before this frame's centring.
void World::advance(const Controls& controls) {
  ++own_.frame;
  own_.parting_screen.reset();
  own_.parting_guests.clear();
  own_.audio.begin_frame();
  sweep();
  count_alarms_down();

  deliver_answers();
  own_.input.begin_frame(controls, own_.view);
  run_phase([](Instance& instance) { instance.begin_step(); });
  run_phase(fire_alarms);
  send_input_events();
  run_phase([](Instance& instance) { instance.step(); });
  run_phase(apply_motion);
  run_phase([](Instance& instance) { instance.collisions(); });
  run_phase([this](Instance& instance) { send_edge_events(instance); });
  run_phase([](Instance& instance) { instance.end_step(); });
  run_phase(animate);
  centre_view();
  about_to_draw();

  if (is_leaving_room()) {
    // Drawing comes before the change, or the new room would flash up for a frame before its fade begins. Whoever
    // handed the room over is in it still: a veil that lifted itself as it went would show the old room bare.
    auto last_screen = std::make_shared<const Screen>(draw());
    change_room();
    // Put in place only now, because change_room() clears parting_screen on its way.
    own_.parting_screen = std::move(last_screen);
  }
}

// Counting before anything runs means that an alarm takes as long whichever phase, and whoever, sets it.
void World::count_alarms_down() {
  for (Instance& instance : running()) {
    // Takes off one frame only above zero, so a due alarm stays at 0 until fire_alarms() gets to
    // it. An alarm with 1 frame left falls to 0 here and fires in this same frame.
    for (Alarm& alarm : instance.alarm) alarm.frames_left_ -= alarm.frames_left_ > 0;
  }
}

void World::fire_alarms(Instance& instance) {
  static constexpr void (Instance::*handlers[alarm_count])() = {
      &Instance::alarm_0, &Instance::alarm_1, &Instance::alarm_2,  &Instance::alarm_3,
      &Instance::alarm_4, &Instance::alarm_5, &Instance::alarm_6,  &Instance::alarm_7,
      &Instance::alarm_8, &Instance::alarm_9, &Instance::alarm_10, &Instance::alarm_11,
  };
  int due = 0;
  for (const Alarm& alarm : instance.alarm) due |= alarm.frames_left_ == 0;
  if (due == 0) return;

  // Due alarms fire in order of number. If a handler removes the instance or puts it to sleep, the
  // rest stay at 0 and, for a sleeper, fire once it is awake again.
  for (int number = 0; number < alarm_count && instance.awake(); ++number) {
    if (instance.alarm[number].frames_left_ != 0) continue;
    // Stopped before the handler is called, so that the handler can set the same alarm anew.
    instance.alarm[number].stop();
    (instance.*handlers[number])();
  }
}

void World::deliver_answers() {
  // The list is emptied first, so that answers whose keeper still sleeps can be put back while the
  // old ones are gone through. An answer whose keeper is gone is dropped. Kept answers are
  // delivered before new ones.
  for (auto& [id, answer] : std::exchange(own_.kept_answers, {})) {
    Instance* keeper = find(id);
    if (!keeper) continue;
    if (keeper->awake()) {
      deliver(answer, *keeper);
    } else {
      own_.kept_answers.emplace_back(id, std::move(answer));
    }
  }
  for (const Answer& answer : own_.inbox.take_due()) {
    // Goes over the living, not the running, so that sleepers which keep answers are reached and
    // fixtures hear them too.
    for (Instance& instance : InstanceRange<Instance>(everybody().living, true)) {
      if (instance.awake()) {
        deliver(answer, instance);
      } else if (instance.keeps_answers) {
        own_.kept_answers.emplace_back(instance.id_, answer);
      }
    }
  }
  sweep();
}

void World::send_input_events() {
  const Input& input = own_.input;
  for (int code = 0; input.any_key_pressed() && code < key_code_count; ++code) {
    const auto key = static_cast<KeyCode>(code);
    // Each pressed key is a phase of its own, so whoever one key removes is swept out before the
    // next key is sent.
    if (input.pressed(key)) run_phase([key](Instance& instance) { instance.key_pressed(key); });
  }

  // Entering and leaving are worked out only in frames where the pointer moves or presses; an
  // instance sliding under a resting pointer is noticed at the next of these.
  if (!input.pointer_moved() && !input.pointer_pressed()) return;
  const Shape pointer = Shape::point(input.pointer());
  run_phase([&](Instance& instance) {
    const bool under = pointer.overlaps(instance.shape());
    if (std::exchange(instance.under_pointer_, under) != under) under ? instance.mouse_enter() : instance.mouse_leave();
    // Awake is asked again because mouse_enter() may have removed the instance or put it to sleep.
    if (under && input.pointer_pressed() && instance.awake()) instance.mouse_pressed();
  });
}

void World::send_edge_events(Instance& instance) const {
  // The box is measured once, so the view test goes by where the instance was before its edge
  // handler ran.
  const Box box = instance.box(), room = Box::at({}, room_size());
  if (!box.overlaps(room)) {
    instance.outside_room();
  } else if (box.left < 0 || box.top < 0 || box.right > room.right || box.bottom > room.bottom) {
    instance.intersect_boundary();
  }
  if (instance.awake() && !box.overlaps(view())) instance.outside_view_0();
}

// The reading's bits are used as they are, which needs now() to return a type of exactly 64 bits.
void World::reseed_from_clock() { own_.random.reseed(std::bit_cast<std::uint64_t>(host().system->now())); }

}  // namespace tolvane
