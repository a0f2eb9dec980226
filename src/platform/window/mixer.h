#pragma once

#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl.h"
#include "runtime/audio/audio.h"

namespace tolvane {

// Makes the speakers do what the game's `Audio` says. With no sound device it does nothing.
class Mixer {
 public:
  // The table must outlive the mixer.
  Mixer(std::string assets, const SoundTable& sounds);
  ~Mixer();

  // Takes up the music of a game that has been running unheard.
  Result<> join(const Audio& audio);
  // Once a frame. Fails when a sound's file is missing or damaged.
  Result<> follow(const Audio& audio);

 private:
  Result<> carry_out(const AudioCommand& command);
  Result<> start(const Sound& sound, bool loops, std::optional<double> gain = std::nullopt);
  void silence(const Sound& sound);
  Result<Mix_Chunk*> effect(const Sound& sound);
  void set_gains(const Audio& audio);

  std::string assets_;
  const SoundTable& sounds_;
  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool has_device_ = false;
  std::unordered_map<const Sound*, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  static constexpr int channel_count = 32;
  double effects_gain_ = 1;
  std::array<std::optional<double>, channel_count> own_gains_;  // of the effects heard at a gain of their own
};

}  // namespace tolvane
