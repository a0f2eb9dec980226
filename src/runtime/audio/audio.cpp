/*
 * Keeps a list of voices with the frames each has left, and beside it the commands that tell the
 * platform what changed. Calls made during a frame change both together, and the next begin_frame
 * clears the commands and ages the voices.
 */
#include "runtime/audio/audio.h"

#include <algorithm>

namespace tolvane {

void Audio::start(SoundId id, AudioCommand::Action action, std::optional<double> gain) {
  const Sound* sound = sounds_->find(id);
  if (!sound) return;
  // The old track goes before the new voice is added, or stop_group would erase the new one as
  // well.
  if (sound->group == SoundGroup::music && music()) stop_group(SoundGroup::music);
  voices_.push_back({id, sound, sound->frames, action == AudioCommand::Action::loop});
  commands_.push_back({action, sound->group, sound, gain});
}

void Audio::stop(SoundId id) {
  if (std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; }) == 0) return;
  // The lookup can't fail here, since a voice is only ever added for a sound that was found.
  const Sound* sound = sounds_->find(id);
  commands_.push_back({AudioCommand::Action::stop, sound->group, sound});
}

void Audio::stop_group(SoundGroup group) {
  std::erase_if(voices_, [group](const Voice& voice) { return voice.sound->group == group; });
  commands_.push_back({AudioCommand::Action::stop_group, group});
}

bool Audio::is_playing(SoundId id) const { return std::ranges::count(voices_, id, &Voice::id) > 0; }

void Audio::pause_all() {
  paused_ = true;
  commands_.push_back({AudioCommand::Action::pause_all});
}

void Audio::resume_all() {
  paused_ = false;
  commands_.push_back({AudioCommand::Action::resume_all});
}

void Audio::load_group(SoundGroup group) {
  // Only the first request sends a command; later ones find the flag already set.
  if (!std::exchange(state_of(group).asked_for, true)) commands_.push_back({AudioCommand::Action::load_group, group});
}

void Audio::begin_frame() {
  commands_.clear();
  for (GroupState& group : groups_) group.loaded = group.asked_for;
  // Nothing ages during a pause, so each sound resumes with the frames it had left.
  if (paused_) return;
  // Takes 1 from a voice that plays once and 0 from one that loops.
  for (Voice& voice : voices_) voice.frames_left -= !voice.loops;
  std::erase_if(voices_, [](const Voice& voice) { return voice.frames_left <= 0; });
}

const Sound* Audio::music() const {
  const auto track =
      std::ranges::find(voices_, SoundGroup::music, [](const Voice& voice) { return voice.sound->group; });
  return track == voices_.end() ? nullptr : track->sound;
}

}  // namespace tolvane
