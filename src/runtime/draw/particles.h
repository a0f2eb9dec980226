#pragma once

#include <vector>

#include "runtime/core/random.h"
#include "runtime/draw/style.h"

namespace tolvane {

class Canvas;

struct ParticleType {
  enum class Shape { square, line };  // a line lies along its motion
  struct Range {
    double least;
    double most;
  };

  Shape shape = Shape::square;
  Range size{1, 1};  // of 64 pixels
  Range speed{0, 0};
  Range direction{0, 360};
  double gravity = 0;  // downward
  Range life{60, 60};  // frames
  // From birth to death.
  Colour first_colour = colours::white;
  Colour last_colour = colours::white;
  double first_alpha = 1;
  double last_alpha = 1;
  Blend blend = Blend::normal;
};

// Particles of one type. Its owner steps and draws it.
class ParticleSystem {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleType& type) : type_(type) {}

  // `tint` is multiplied with the type's colours.
  void burst(Vec at, int count, Colour tint, Random& random);
  void step();
  void draw(Canvas& canvas) const;

  int count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    Vec at;
    Vec velocity;
    double size;
    Colour tint;
    int life;
    int age = 0;
  };

  ParticleType type_;
  std::vector<Particle> particles_;
};

}  // namespace tolvane
