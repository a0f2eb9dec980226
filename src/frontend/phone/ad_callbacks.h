#pragma once

namespace tolvane {

class Game;
struct Answer;

// Does nothing for a social answer that is not one of the ad network's callbacks.
void take_ad_callback(Game& game, const Answer& answer);

// Lets the sound and the transition that waited for an interstitial go on.
void release_ad_hold(Game& game);

}  // namespace tolvane
