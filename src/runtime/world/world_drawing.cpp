// What a frame looks like. Nothing here changes the run.

#include <algorithm>

#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/world/world.h"

namespace tolvane {

// Deepest first. Equal depths keep their order in the running list, with parting guests after
// them. Guests need no visibility test, since see_off() copies only visible instances.
std::vector<const Instance*> World::visible_by_depth() const {
  std::vector<const Instance*> instances;
  for (const Instance& instance : running()) {
    if (instance.visible) instances.push_back(&instance);
  }
  for (const auto& guest : own_.parting_guests) instances.push_back(guest.get());
  std::ranges::stable_sort(instances, std::greater(), &Instance::depth);
  return instances;
}

// Expects the instances deepest first, because one iterator passes over them once, pausing for
// each layer of scenery. An instance at exactly ground_depth is drawn after the ground, as only
// greater depths go before it.
void World::draw_room_layer(Canvas& canvas, const std::vector<const Instance*>& instances) const {
  const Scenery& scenery = room().scenery;
  auto next = instances.begin();
  const auto draw_deeper_than = [&](int depth) {
    for (; next != instances.end() && (*next)->depth > depth; ++next) (*next)->draw(canvas);
  };

  scenery.draw_sky(canvas, own_.layers);
  draw_deeper_than(Scenery::backdrop_depth);
  scenery.draw_backdrop(canvas, own_.layers, frame());
  draw_deeper_than(Scenery::ground_depth);
  // The picture is made again only when the room differs from the one it was made for.
  if (own_.ground_picture_of != &room()) {
    own_.ground_picture = scenery.picture_ground(content().sprite_index);
    own_.ground_picture_of = &room();
  }
  scenery.draw_ground(canvas, own_.ground_picture, frame());
  for (; next != instances.end(); ++next) (*next)->draw(canvas);
}

// After a room change this gives the old room's last picture, until the next advance() drops it.
Screen World::draw() const { return own_.parting_screen ? *own_.parting_screen : draw(view()); }

Screen World::draw(const Box& view) const {
  const std::vector<const Instance*> instances = visible_by_depth();
  Screen screen;
  Canvas room(screen.room, content().sprite_index, view, frame());
  draw_room_layer(room, instances);
  // A pass of its own, so that each draw_end lies over the draw of all instances, whatever their
  // depths.
  for (const Instance* instance : instances) instance->draw_end(room);

  Canvas gui(screen.gui, content().sprite_index, Box::at({}, gui_size), frame());
  for (const Instance* instance : instances) instance->draw_gui(gui);
  return screen;
}

// Holds the room layer alone, without draw_end or the gui, and shows the current room even while a
// parting screen is kept.
Snapshot World::take_snapshot() const {
  auto picture = std::make_shared<DrawList>();
  Canvas canvas(*picture, content().sprite_index, view(), frame());
  draw_room_layer(canvas, visible_by_depth());
  return picture;
}

}  // namespace tolvane
