// Changing rooms, and the view.

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/host/system.h"
#include "runtime/room/room.h"
#include "runtime/world/kinds.h"
#include "runtime/world/world.h"

namespace tolvane {

// Entering a room may bring a request for yet another, so this goes on until none is left. The
// request is cleared before enter_room() runs, so that one made during it is not lost.
void World::change_room() {
  own_.parting_screen.reset();
  while (is_leaving_room()) {
    leave_room();
    enter_room(*std::exchange(own_.next_room, nullptr));
  }
  own_.parting_guests.clear();
}

void World::forget_persistent_instances() {
  for (Instance* instance : everybody().living) instance->persistent = false;
}

void World::leave_room() {
  // Everybody hears of the end before anybody is taken out, so a handler can still reach the
  // others or change who is persistent. take_out() is used directly, so destroy() is not called
  // here.
  for (Instance& instance : InstanceRange<Instance>(everybody().living, true)) instance.room_end();
  for (Instance& instance : InstanceRange<Instance>(everybody().living, true)) {
    if (!instance.persistent) take_out(instance);
  }
  thaw_all();
  sweep();
}

void World::enter_room(const Room& room) {
  own_.room = &room;
  own_.room_size = room.size;
  own_.room_faults.clear();
  own_.view = Box::at(room.view_corner, room.scrolls ? own_.scrolling_view_size : gui_size);
  own_.layers = {};
  // Emptied and sized for the new room before anything is placed in it.
  population_.fixtures.reset(room.size);
  population_.culled.reset(room.size);

  room_entered();
  for (const Placement& placement : room.placements) {
    place(placement);
    // Sweeping after each placement puts its fixture into the index, so the next one's create()
    // can find it there.
    sweep();
  }
  for (Instance& instance : running()) instance.room_start();
  sweep();
  centre_view();
  about_to_draw();
}

// A faulty placement is logged and the room goes on loading. A single already living, such as a
// persistent one carried over, stays as it is. Setup comes after create() so that the room's
// values win over the kind's own.
void World::place(const Placement& placement) {
  const auto report = [&](const std::string& reason) {
    own_.room_faults.push_back(Line{room().file, placement.line}.failure(reason).reason);
    host().system->log(own_.room_faults.back());
  };

  const Kind* kind = kinds().find(ObjectKind(placement.kind));
  if (!kind || !kind->make) return report("no kind is called " + in_quotes(placement.kind));
  if (living_single(*kind)) return;

  Instance& instance = admit(*kind, placement.at);
  if (placement.in_cell) instance.move_to(instance.start = placement.at + instance.footing());
  instance.image_xscale *= placement.cells.x;
  instance.image_yscale *= placement.cells.y;
  instance.create();
  for (const auto& [field, value] : placement.setup) {
    if (!instance.set_up(field, value)) report(placement.kind + " cannot take " + in_quotes(field + "=" + value));
  }
}

void World::move_view(Vec corner) {
  own_.view = Box::at({std::round(corner.x), std::round(corner.y)}, own_.view.size());
}

void World::centre_view() {
  const Instance* followed = room().scrolls ? first(own_.followed) : nullptr;
  if (!followed) return;
  const Vec wanted = followed->position() - view().size() / 2, slack = room_size() - view().size();
  // Keeps the view inside the room, or centres a room smaller than the view. With a view 1024
  // wide, a room of 2000 allows 0 to 976, and a room of 1000 has play -24 and puts the view at
  // -12.
  const auto within = [](double place, double play) { return play < 0 ? play / 2 : std::clamp(place, 0.0, play); };
  move_view({within(wanted.x, slack.x), within(wanted.y, slack.y)});
}

}  // namespace tolvane
