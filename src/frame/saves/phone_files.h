#pragma once

// The phone's three small files: the gift timer, the rating counters and the ad consent.

namespace tolvane {

class Game;

// Records a claim of the bonus room, schedules the reminder and restarts the countdown.
void save_gift_time(Game& game);
// Sets the countdown by the time since the last claim. True if the gift is ready.
bool load_gift_time(Game& game);

void save_rating(Game& game);
void load_rating(Game& game);

void save_consent(Game& game);
// Consent is unknown unless an answer is stored.
void load_consent(Game& game);

}  // namespace tolvane
