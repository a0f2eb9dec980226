#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/files.h"
#include "bake/words.h"
#include "runtime/content/sprite.h"

namespace tolvane::bake {

struct BakedSprite {
  Sprite sprite;    // complete but for the places in the atlases
  Frames pictures;  // all of one size and density, with their corners at 0 0
  Path file;
  int line = 0;
};

// A sprite whose lines are still being read. Measures are art pixels.
class SpriteDraft {
 public:
  SpriteDraft() = default;
  explicit SpriteDraft(const BakedSprite& model);

  Frames frames;

  void read_size(Words& words);
  void read_origin(Words& words);
  void read_mask(Words& words);

  // Turns the origin and masks that were taken from a model.
  void mirror_marks();
  void flip_marks();

  BakedSprite finished(std::string name) const;

 private:
  struct Mask {
    Box box;
    bool full = false;
  };

  std::optional<Vec> size_;
  std::optional<Vec> origin_;
  Vec anchor_;  // shares of the finished size, where there is no `origin_`
  std::optional<Mask> mask_;
  std::map<int, Mask> frame_masks_;
  Vec model_size_;
};

}  // namespace tolvane::bake
