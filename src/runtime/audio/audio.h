#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/content/sound.h"

namespace tolvane {

struct AudioCommand {
  enum class Action { load_group, play, loop, stop, stop_group, pause_all, resume_all };

  Action action;
  SoundGroup group = SoundGroup::effects;
  const Sound* sound = nullptr;
  std::optional<double> gain;  // a play's own, in place of its group's
};

// What the game believes is sounding, worked out from the sounds' lengths so that it is the same with or without a
// sound device, and the commands that make it so.
class Audio {
 public:
  explicit Audio(const SoundTable& sounds) : sounds_(&sounds) {}

  // An empty id is silence. There is one music track at a time.
  void play(SoundId sound) { start(sound, AudioCommand::Action::play); }
  // Heard at that gain to its end, whatever its group's gain is now or becomes.
  void play_at(SoundId sound, double gain) { start(sound, AudioCommand::Action::play, gain); }
  void loop(SoundId sound) { start(sound, AudioCommand::Action::loop); }
  void stop(SoundId sound);
  void stop_group(SoundGroup group);
  bool is_playing(SoundId sound) const;

  void pause_all();
  void resume_all();
  bool paused() const { return paused_; }

  // The platform loads a group between frames, so it is there from the next one.
  void load_group(SoundGroup group);
  bool is_loaded(SoundGroup group) const { return state_of(group).loaded; }

  void set_gain(SoundGroup group, double gain) { state_of(group).gain = gain; }
  double gain(SoundGroup group) const { return state_of(group).gain; }

  void begin_frame();
  // Since the frame began.
  std::span<const AudioCommand> commands() const { return commands_; }
  // The track that is playing, for a platform that joins a running game.
  const Sound* music() const;

 private:
  struct Voice {
    SoundId id;
    const Sound* sound;
    int frames_left;
    bool loops;
  };
  struct GroupState {
    double gain = 1;
    bool asked_for = false;
    bool loaded = false;
  };

  void start(SoundId id, AudioCommand::Action action, std::optional<double> gain = std::nullopt);
  GroupState& state_of(SoundGroup group) { return groups_[group == SoundGroup::effects]; }
  const GroupState& state_of(SoundGroup group) const { return groups_[group == SoundGroup::effects]; }

  const SoundTable* sounds_;
  std::vector<Voice> voices_;
  std::array<GroupState, 2> groups_;
  bool paused_ = false;
  std::vector<AudioCommand> commands_;
};

}  // namespace tolvane
