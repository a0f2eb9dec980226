/*
 * Turns the game's audio state and commands into SDL_mixer calls. Music is streamed, one piece at
 * a time, while an effect is loaded whole on first use and kept until the mixer goes. `follow`
 * sets the volumes before it carries out the commands, so an effect started in that frame already
 * gets the new group gain. Without a device, both `join` and `follow` succeed and do nothing.
 */
#include "platform/window/mixer.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int every_channel = -1;
constexpr int forever = -1;

// A gain of 1 is the library's full volume of 128, and 0.5 gives 64.
int volume_of(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

// When all are busy, the oldest effect gives way.
int free_channel() {
  const int channel = Mix_GroupAvailable(every_channel);
  return channel >= 0 ? channel : Mix_GroupOldest(every_channel);
}

}  // namespace

Mixer::Mixer(std::string assets, const SoundTable& sounds) : assets_(std::move(assets)), sounds_(sounds) {
  // A missing device is no failure here: it leaves `has_device_` false, and the game goes on in
  // silence.
  has_device_ = subsystem_ && Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0;
  // The library starts with fewer channels. The count has to match `own_gains_`, which is indexed
  // by channel.
  if (has_device_) Mix_AllocateChannels(channel_count);
}

Mixer::~Mixer() {
  // Music and effects are freed by hand because the members would otherwise be destroyed after
  // this body, when the audio is already closed.
  music_.reset();
  effects_.clear();
  if (has_device_) Mix_CloseAudio();
}

Result<> Mixer::join(const Audio& audio) {
  if (!has_device_ || !audio.music()) return {};
  set_gains(audio);
  const Result<> started = start(*audio.music(), true);
  // Comes after the start, since music that has just been started would play on regardless of an
  // earlier pause.
  if (audio.paused()) Mix_PauseMusic();
  return started;
}

Result<> Mixer::follow(const Audio& audio) {
  if (!has_device_) return {};
  set_gains(audio);
  for (const AudioCommand& command : audio.commands()) {
    // The first failure ends the frame's commands; those behind it are not carried out.
    if (Result<> done = carry_out(command); !done) return done;
  }
  return {};
}

void Mixer::set_gains(const Audio& audio) {
  Mix_VolumeMusic(volume_of(audio.gain(SoundGroup::music)));
  effects_gain_ = audio.gain(SoundGroup::effects);
  for (int channel = 0; channel < channel_count; ++channel) {
    std::optional<double>& own = own_gains_[channel];
    // A gain of its own belongs to the effect, not to the channel, so it lapses when the effect
    // ends. A paused channel still counts as playing and keeps it.
    if (own && !Mix_Playing(channel)) own.reset();
    // An own gain replaces the group's and is not multiplied by it: with 0.8 against a group gain
    // of 0.5, the channel plays at 0.8.
    Mix_Volume(channel, volume_of(own.value_or(effects_gain_)));
  }
}

Result<> Mixer::carry_out(const AudioCommand& command) {
  using enum AudioCommand::Action;
  switch (command.action) {
    case load_group:
      // Music is streamed, so there is nothing of it to load.
      for (const Sound& sound : sounds_) {
        if (sound.group != command.group || sound.group == SoundGroup::music) continue;
        if (const auto loaded = effect(sound); !loaded) return loaded.failure();
      }
      break;
    case play:
    case loop: return start(*command.sound, command.action == loop, command.gain);
    case stop: silence(*command.sound); break;
    case stop_group: command.group == SoundGroup::music ? Mix_HaltMusic() : Mix_HaltChannel(every_channel); break;
    case pause_all:
      Mix_PauseMusic();
      Mix_Pause(every_channel);
      break;
    case resume_all:
      Mix_ResumeMusic();
      Mix_Resume(every_channel);
      break;
  }
  return {};
}

Result<> Mixer::start(const Sound& sound, bool loops, std::optional<double> gain) {
  if (sound.group == SoundGroup::music) {
    const std::string path = assets_ + "/" + sound.file;
    // `gain` is not used for music, whose volume comes from `set_gains`.
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loops ? forever : 0) != 0) return sdl_failure(path);
    return {};
  }
  const Result<Mix_Chunk*> samples = effect(sound);
  if (!samples) return samples.failure();
  const int channel = Mix_PlayChannel(free_channel(), *samples, loops ? forever : 0);
  // When no channel could be had, the result is -1: the effect goes unheard, and that is not
  // reported as a failure.
  if (channel >= 0 && channel < channel_count) {
    own_gains_[channel] = gain;
    // Set at each start, so that a channel taken over from another effect does not keep that one's
    // volume.
    Mix_Volume(channel, volume_of(gain.value_or(effects_gain_)));
  }
  return {};
}

void Mixer::silence(const Sound& sound) {
  if (sound.group == SoundGroup::music) {
    Mix_HaltMusic();
  } else if (const auto loaded = effects_.find(&sound); loaded != effects_.end()) {
    // The same effect may be sounding on several channels at once, so the search does not stop at
    // the first.
    for (int channel = 0; channel < channel_count; ++channel) {
      if (Mix_GetChunk(channel) == loaded->second.get()) Mix_HaltChannel(channel);
    }
  }
}

Result<Mix_Chunk*> Mixer::effect(const Sound& sound) {
  // Keyed by the sound's address, so a copy of a `Sound` would be loaded again. After a failed
  // load the entry stays empty, and the next use tries the file once more.
  auto& samples = effects_[&sound];
  const std::string path = assets_ + "/" + sound.file;
  if (!samples) samples.reset(Mix_LoadWAV(path.c_str()));
  if (!samples) return sdl_failure(path);
  return samples.get();
}

}  // namespace tolvane
