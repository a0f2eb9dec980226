#pragma once

// The layers of a room, from the back to the front. The ground lies between `wall_decoration` and `object`.
namespace tolvane::depths {

inline constexpr int sky = 1000;
inline constexpr int wall_decoration = 100;  // torches, portraits, doors
inline constexpr int object = 20;            // vases, chests, traps
inline constexpr int monster = 10;
inline constexpr int pickup = 5;
inline constexpr int hero = 0;
inline constexpr int missile = -10;
inline constexpr int effect = -20;
inline constexpr int darkness = -1000;
inline constexpr int particles = -2000;
inline constexpr int confetti = -5002;
inline constexpr int label = -6000;
inline constexpr int hud = -7000;
inline constexpr int speech = -8000;
inline constexpr int card = -9000;
inline constexpr int fade = -10000;

}  // namespace tolvane::depths
