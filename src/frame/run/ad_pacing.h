#pragma once

#include "frame/entity.h"

namespace tolvane {

// How long anything waits for an ad's callback before it goes on without, in frames.
inline constexpr int ad_patience = 60 * frames_per_second;

// A tally, a quit from the pause menu and a game over are each one chance.
inline void count_ad_chance(Game& game) { ++game.state.ad_count; }

enum class AdShownOn { every_system, ios_only };

// After every third chance. On iOS the ad silences the game and sets `showing_video`, and the transition that showed it
// waits while that is set. The phone services instance clears it.
void show_interstitial_if_due(Game& game, AdShownOn systems = AdShownOn::every_system);

// There an ad holds the game up; elsewhere play goes on behind it.
bool runs_on_ios(const Game& game);

}  // namespace tolvane
