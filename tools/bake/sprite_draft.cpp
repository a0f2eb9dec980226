/*
 * Gathers a sprite's size, origin and masks in art pixels, then settles them against its frames.
 * The readers and the turning methods only change the draft; `finished` is const and brings the
 * frames to one density and one canvas, with measures in screen pixels. Masks are kept relative to
 * the origin throughout, so moving the canvas does not touch them.
 */
#include "bake/sprite_draft.h"

#include <algorithm>

namespace tolvane::bake {
namespace {

constexpr int screen = Picture::screen_density;

constexpr std::pair<std::string_view, Vec> anchors[] = {
    {"top_left", {0, 0}},    {"top", {0.5, 0}},      {"top_right", {1, 0}},
    {"left", {0, 0.5}},      {"centre", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom_left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom_right", {1, 1}},
};

Box times(const Box& box, double factor) { return Box::at(box.corner() * factor, box.size() * factor); }

bool is_opaque(const Picture& picture) {
  bool opaque = true;
  picture.area().each([&](int x, int y) { opaque &= picture.at(x, y).alpha == 255; });
  return opaque;
}

}  // namespace

// A model is in screen pixels, so its measures are divided back into art pixels. Its size goes to
// `model_size_` and not to `size_`, which leaves the canvas to be measured from the frames.
SpriteDraft::SpriteDraft(const BakedSprite& model)
    : frames(model.pictures), origin_(model.sprite.origin / screen), model_size_(model.sprite.size / screen) {
  for (int number = 0; const SpriteFrame& frame : model.sprite.frames) {
    frame_masks_[number++] = {times(frame.mask, 1.0 / screen)};
  }
  mask_ = frame_masks_[0];
}

void SpriteDraft::read_size(Words& words) { size_ = Vec{words.number(), words.number()}; }

void SpriteDraft::read_origin(Words& words) {
  if (words.at_number()) {
    origin_ = Vec{words.number(), words.number()};
    return;
  }
  const std::string name = words.take("an origin");
  const auto anchor = std::ranges::find(anchors, name, &std::pair<std::string_view, Vec>::first);
  if (anchor == std::end(anchors)) throw Mistake("no origin is called " + in_quotes(name));
  // `finished` prefers `origin_`, so a number taken earlier, perhaps from a model, must go before
  // the anchor can count.
  origin_.reset();
  anchor_ = anchor->second;
}

void SpriteDraft::read_mask(Words& words) {
  Mask mask{.full = words.accept("full")};
  // "none" stores an empty box, which is not the same as no mask at all: without one, `finished`
  // falls back to the ink.
  if (!mask.full && !words.accept("none")) {
    mask.box = {words.number(), words.number(), words.number(), words.number()};
    if (mask.box.empty()) throw Mistake("a mask is LEFT TOP RIGHT BOTTOM, and this one is empty");
  }
  if (words.accept("frames")) {
    for (double frame : words.numbers()) frame_masks_[rounded(frame)] = mask;
    return;
  }
  // A model fills in a mask for each frame, and those would hide the new general one. Without a
  // model the entries come from this statement's own "frames" form and stay, whichever line comes
  // first.
  if (model_size_ != Vec()) frame_masks_.clear();
  mask_ = mask;
}

void SpriteDraft::mirror_marks() {
  // Needs `origin_` to be set, as a model sets it. In a width of 16 an origin at 5 goes to 11.
  // Masks are relative to it, so their sides swap and change sign: -3 to 5 becomes -5 to 3.
  origin_->x = model_size_.x - origin_->x;
  for (auto& [frame, mask] : frame_masks_) mask.box = {-mask.box.right, mask.box.top, -mask.box.left, mask.box.bottom};
  mask_ = frame_masks_[0];
}

void SpriteDraft::flip_marks() {
  origin_->y = model_size_.y - origin_->y;
  for (auto& [frame, mask] : frame_masks_) mask.box = {mask.box.left, -mask.box.bottom, mask.box.right, -mask.box.top};
  mask_ = frame_masks_[0];
}

BakedSprite SpriteDraft::finished(std::string name) const {
  if (frames.empty()) throw Mistake(in_quotes(name) + " has no frames");
  int density = size_ ? std::max(density_for(size_->x), density_for(size_->y)) : 1;
  // The finest frame decides, so that no frame loses detail.
  for (const Picture& frame : frames) density = std::max(density, frame.density());
  const int pixel_size = screen / density;

  BakedSprite baked;
  Rect canvas;
  for (const Picture& frame : frames) {
    const Picture& picture = baked.pictures.emplace_back(frame.at_density(density));
    canvas = canvas.joined(picture.box).joined(picture.ink_bounds());
  }
  // A given size replaces the measured canvas and starts at 0 0; what lies outside is cut off
  // below.
  if (size_) canvas = {0, 0, rounded(size_->x * density), rounded(size_->y * density)};
  if (canvas.empty()) throw Mistake(in_quotes(name) + " has no size");

  Rect ink;
  for (Picture& picture : baked.pictures) {
    picture = picture.cut(canvas).moved(-canvas.x, -canvas.y);
    ink = ink.joined(picture.ink_bounds().times(pixel_size));
  }

  const Vec size = Vec(canvas.width, canvas.height) * pixel_size;
  // The canvas corner becomes 0 0, so a given origin shifts with it. With a pixel size of 2 and a
  // canvas starting at -3, it moves 6 to the right.
  const Vec origin = origin_ ? *origin_ * screen - Vec(canvas.x, canvas.y) * pixel_size
                             : Vec(rounded(size.x * anchor_.x), rounded(size.y * anchor_.y));
  baked.sprite = {std::move(name), size, origin, pixel_size};
  for (int number = 0; const Picture& picture : baked.pictures) {
    const auto own = frame_masks_.find(number++);
    // A frame's own mask comes first, then the general one, then the joined ink of all frames,
    // which gives frames without a mask the same box.
    const std::optional<Mask> mask = own == frame_masks_.end() ? mask_ : own->second;
    Box box = Box::at(Vec(ink.x, ink.y) - origin, Vec(ink.width, ink.height));
    if (mask) box = mask->full ? Box::at(Vec() - origin, size) : times(mask->box, screen);
    baked.sprite.frames.push_back({.mask = box, .opaque = is_opaque(picture)});
  }
  return baked;
}

}  // namespace tolvane::bake
