/*
 * Checks what SDL_mixer is really doing after a Mixer has followed the game's Audio. A test asks
 * Audio for loops, gains and pauses, `frame` lets the mixer follow and then begins the next audio
 * frame, and the Mix_ calls report the channels and volumes that result. SDL's dummy driver stands
 * in for a sound device.
 */
#include "platform/window/mixer.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/assets.h"

namespace tolvane {
namespace {

class Speakers : public testing::Test {
 protected:
  // Override priority beats a driver named in the environment. The hint has to be set before a
  // Mixer is made.
  static void use_driver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  Speakers() { use_driver("dummy"); }

  void frame(Mixer& mixer) {
    EXPECT_TRUE(mixer.follow(audio));
    audio.begin_frame();
  }

  const std::string assets = *find_assets();
  const SoundTable sounds = *parse_sound_index({"sounds.txt",
                                                "tune music 60 sounds/die.wav\n"
                                                "jump_new effect 9 sounds/jump_new.wav\n"
                                                "landing effect 9 sounds/landing.wav\n"});
  // Built from `sounds`, so it must stay declared below it.
  Audio audio{sounds};
};

TEST_F(Speakers, FollowTheGameFromWhereverItIs) {
  audio.loop("tune"_sound);
  audio.set_gain(SoundGroup::music, 0.5);
  audio.begin_frame();
  Mixer mixer(assets, sounds);
  ASSERT_TRUE(mixer.join(audio));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  while (SDL_GetTicks() == 0) SDL_Delay(1);  // the mixer cannot tell a pause in its first millisecond from none
  audio.loop("jump_new"_sound);
  audio.pause_all();
  audio.loop("landing"_sound);
  frame(mixer);
  // Mix_Playing counts paused channels too: both loops are there, and the one begun before
  // `pause_all` is the paused one.
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Paused(-1), 1) << "a pause menu's own sounds are heard";
  EXPECT_TRUE(Mix_PausedMusic());

  audio.resume_all();
  audio.stop("jump_new"_sound);
  audio.stop_group(SoundGroup::music);
  frame(mixer);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Speakers, AnEffectWithAGainOfItsOwnKeepsItWhenItsGroupIsSilenced) {
  Mixer mixer(assets, sounds);
  audio.play_at("landing"_sound, 1);
  audio.loop("jump_new"_sound);
  audio.set_gain(SoundGroup::effects, 0);
  // The second pass looks at channels that were already playing, not just started.
  for (int frames = 0; frames < 2; ++frames) {
    frame(mixer);
    std::multiset<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_Playing(channel)) volumes.insert(Mix_Volume(channel, -1));
    }
    EXPECT_EQ(volumes, (std::multiset<int>{0, MIX_MAX_VOLUME}));
  }
}

TEST_F(Speakers, AMissingSoundIsNamedButAMissingDeviceIsOnlySilence) {
  audio.play("jump_new"_sound);
  EXPECT_THAT(Mixer("/nowhere", sounds).follow(audio).failure().reason,
              testing::StartsWith("/nowhere/sounds/jump_new.wav: "));
  // SDL has no driver of this name, so no device opens and the missing folder no longer matters.
  use_driver("none");
  EXPECT_TRUE(Mixer("/nowhere", sounds).follow(audio));
}

}  // namespace
}  // namespace tolvane
