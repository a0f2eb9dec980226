/*
 * Implements what an instance does for itself and hands sprite lookup, collision queries and
 * removal to its World. The geometry builds up in steps: picture gives a mask, scaled_mask
 * stretches it, and box and shape add position and angle, which the collision methods then pass to
 * the world. Without a picture an instance draws nothing and, if it has no mask of its own either,
 * its scaled mask is empty.
 */
#include "runtime/world/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/world/kinds.h"
#include "runtime/world/world.h"

namespace tolvane {

// False means an unknown field, a value that is no number or a sprite that is not in the content;
// the sprite id stays assigned even then. depth drops its fraction, so 3.9 becomes 3.
bool Instance::set_up(std::string_view field, std::string_view value) {
  if (field == "sprite") {
    sprite = SpriteId(value);
    return picture() != nullptr;
  }
  const std::optional<double> number = parse_real(value);
  if (!number) return false;
  if (field == "depth") {
    depth = static_cast<int>(*number);
    return true;
  }
  const std::pair<std::string_view, double*> reals[] = {
      {"image_index", &image_index},   {"image_speed", &image_speed}, {"image_xscale", &image_xscale},
      {"image_yscale", &image_yscale}, {"image_angle", &image_angle}, {"image_alpha", &image_alpha},
  };
  for (const auto& [name, real] : reals) {
    if (field != name) continue;
    *real = *number;
    return true;
  }
  return false;
}

bool Instance::is(ObjectKind kind) const {
  const Kind* asked = world_->kinds().find(kind);
  return asked && kind_->in_lineage[asked->index];
}

void Instance::remove() {
  if (removed_) return;
  world_->take_out(*this);
  world_->see_off(*this);
}

Instance* Instance::become(ObjectKind kind) {
  remove();
  // The position and `this` are used after remove, so the object has to outlive its own removal.
  return world_->spawn_prepared(kind, position(), this);
}

Instance& Instance::created(Instance* instance, std::string_view kind) {
  if (!instance) abort_over_kind(kind, "is in no list of kinds");
  return *instance;
}

const Sprite* Instance::picture() const {
  // The lookup is kept until the id in `sprite` changes, and a miss is kept too.
  if (looked_up_ != sprite) {
    looked_up_ = sprite;
    picture_ = world_->content().find(sprite);
  }
  return picture_;
}

Box Instance::scaled_mask() const {
  const Box plain = mask ? *mask : picture() ? picture()->frame(image_index).mask : Box{};
  const double left = plain.left * image_xscale, right = plain.right * image_xscale;
  const double top = plain.top * image_yscale, bottom = plain.bottom * image_yscale;
  // A negative scale swaps the sides: -1 turns 4 to 10 into -4 to -10, which is put back in order
  // as -10 to -4.
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Box Instance::box() const { return mask_turns ? shape().bounds() : scaled_mask().moved(position()); }

Shape Instance::shape() const {
  return mask_turns ? Shape::turned_box(scaled_mask(), image_angle, position()) : scaled_mask().moved(position());
}

Vec Instance::sprite_size() const {
  if (!picture()) return {};
  return {picture()->size.x * std::abs(image_xscale), picture()->size.y * std::abs(image_yscale)};
}

int Instance::frame_count() const { return picture() ? picture()->frame_count() : 0; }

Instance* Instance::meets(ObjectKind kind, Vec offset) const {
  return world_->first_in(kind, shape().moved(offset), this);
}

std::vector<Instance*> Instance::overlapping(ObjectKind kind) const { return world_->all_in(kind, shape(), this); }

bool Instance::move_until(ObjectKind kind, Vec step) {
  const Box from = box(), to = from.moved(step);
  const Box swept{std::min(from.left, to.left), std::min(from.top, to.top), std::max(from.right, to.right),
                  std::max(from.bottom, to.bottom)};
  const bool blocked = world_->first_in(kind, swept, this) != nullptr;
  if (blocked) {
    for (const Instance* other : world_->all_in(kind, swept, this)) {
      const Box wall = other->box();
      // Narrows the step to the gap before each wall: with the right side at 20 and a wall from
      // 26, a step of 10 becomes 6. On an axis where the two boxes already overlap, the step
      // becomes 0.
      step.x = std::clamp(step.x, std::min(wall.right - from.left, 0.0), std::max(wall.left - from.right, 0.0));
      step.y = std::clamp(step.y, std::min(wall.bottom - from.top, 0.0), std::max(wall.top - from.bottom, 0.0));
    }
  }
  move_to(position() + step);
  return blocked;
}

SpriteStyle Instance::sprite_style() const {
  return {.scale = {image_xscale, image_yscale}, .angle = image_angle, .colour = draw_color, .alpha = image_alpha};
}

void Instance::draw_self(Canvas& canvas) const {
  if (picture()) canvas.draw_sprite(*picture(), image_index, position(), sprite_style());
}

Box Instance::first_mask_of(SpriteId id) const {
  const Sprite* found = world_->content().find(id);
  if (!found) return {};
  const Box first = found->frames.front().mask;
  // An empty mask falls back to the whole picture, placed so that its origin is at 0, 0.
  return first.empty() ? Box::at(Vec{} - found->origin, found->size) : first;
}

Vec Instance::standing(SpriteId id) const {
  const Box body = first_mask_of(id);
  // A mask that ends 4 below the origin gives y = cell_size - 4, which sets its lower side on the
  // cell's floor.
  return {std::round(centred().x - body.centre().x), cell_size - body.bottom};
}

Vec Instance::hanging(SpriteId id) const { return {standing(id).x, -first_mask_of(id).top}; }

}  // namespace tolvane
