/*
 * Makes particles with random values from their type's ranges, moves and ages them step by step,
 * and draws those near the view. Only `burst` draws random numbers, from the caller's generator.
 * Speeds are in pixels a step, and a life is a number of steps.
 */
#include "runtime/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr double full_size = 64;

// White leaves the other colour as it is, and black gives black.
Colour multiplied(Colour a, Colour b) {
  return {a.red() * b.red() / 255, a.green() * b.green() / 255, a.blue() * b.blue() / 255};
}

}  // namespace

void ParticleSystem::burst(Vec at, int count, Colour tint, Random& random) {
  const auto within = [&random](ParticleType::Range range) { return random.real(range.least, range.most); };
  for (int made = 0; made < count; ++made) {
    // Drawn ahead of the speed, since two draws among the arguments of one call would come in no
    // fixed order. The braces below go from left to right.
    const double direction = within(type_.direction);
    particles_.push_back({at, toward(direction, within(type_.speed)), within(type_.size) * full_size, tint,
                          static_cast<int>(std::lround(within(type_.life)))});
  }
}

void ParticleSystem::step() {
  for (Particle& particle : particles_) {
    particle.velocity.y += type_.gravity;
    particle.at = particle.at + particle.velocity;
    ++particle.age;
  }
  // A particle with a life of 60 goes in its sixtieth step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) const {
  for (const Particle& particle : particles_) {
    if (!canvas.view().grown(particle.size).contains(particle.at)) continue;
    // A life may round to 0, and such a particle can be drawn before its first step, so the
    // divisor is at least 1.
    const double lived = 1.0 * particle.age / std::max(particle.life, 1);
    const ShapeStyle style{multiplied(mix(type_.first_colour, type_.last_colour, lived), particle.tint),
                           std::lerp(type_.first_alpha, type_.last_alpha, lived), type_.blend};
    if (type_.shape == ParticleType::Shape::square) {
      canvas.draw_rectangle(Box::at(particle.at, {}).grown(particle.size / 2), style);
    } else {
      // Half the length to each side, so that the line is centred on the particle.
      const Vec half = toward(direction_of(particle.velocity), particle.size / 2);
      canvas.draw_line(particle.at - half, particle.at + half, 2, style);
    }
  }
}

}  // namespace tolvane
