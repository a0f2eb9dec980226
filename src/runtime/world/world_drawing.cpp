// What a frame looks like. Nothing here changes the run.

#include <algorithm>

#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/world/world.h"

namespace tolvane {

std::vector<const Instance*> World::visible_by_depth() const {
  std::vector<const Instance*> instances;
  for (const Instance& instance : running()) {
    if (instance.visible) instances.push_back(&instance);
  }
  std::ranges::stable_sort(instances, std::greater(), &Instance::depth);
  return instances;
}

void World::draw_room_layer(Canvas& canvas, const std::vector<const Instance*>& instances) const {
  const Scenery& scenery = room().scenery;
  const auto in_front = std::ranges::partition_point(
      instances, [](int depth) { return depth > Scenery::ground_depth; }, &Instance::depth);
  const auto draw = [&canvas](const Instance* instance) { instance->draw(canvas); };

  scenery.draw_backdrop(canvas, own_.layers, frame());
  std::for_each(instances.begin(), in_front, draw);
  scenery.draw_ground(canvas, frame());
  std::for_each(in_front, instances.end(), draw);
}

Screen World::draw() const { return own_.parting_screen ? *own_.parting_screen : draw(view()); }

Screen World::draw(const Box& view) const {
  const std::vector<const Instance*> instances = visible_by_depth();
  Screen screen;
  Canvas room(screen.room, content().sprite_index, view, frame());
  draw_room_layer(room, instances);
  for (const Instance* instance : instances) instance->draw_end(room);

  Canvas gui(screen.gui, content().sprite_index, Box::at({}, gui_size), frame());
  for (const Instance* instance : instances) instance->draw_gui(gui);
  return screen;
}

Snapshot World::take_snapshot() const {
  auto picture = std::make_shared<DrawList>();
  Canvas canvas(*picture, content().sprite_index, view(), frame());
  draw_room_layer(canvas, visible_by_depth());
  return picture;
}

}  // namespace tolvane
