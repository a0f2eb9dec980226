/*
 * Pairs a hit sound with a death sound under one name, for monsters' traits to copy whole or in
 * part. A change to a pair is heard in every kind that uses it: the scorpion pair, for one, also
 * serves the mummy. The hit sound comes first in each.
 */
#pragma once

#include "hero/target.h"

// The hit and death sounds that several kinds share.
namespace tolvane::voices {

inline constexpr FoeSounds slime{"slime_hit"_sound, "slime_death"_sound};
inline constexpr FoeSounds scorpion{"scorpion_hit"_sound, "scorpion_death"_sound};
inline constexpr FoeSounds crab{"crab_hit"_sound, "crab_death"_sound};
inline constexpr FoeSounds wraith{"wraith_hit"_sound, "wraith_death"_sound};
inline constexpr FoeSounds worm{"worm_hit"_sound, "worm_death"_sound};
inline constexpr FoeSounds skeleton{"skeleton_hit"_sound, "skeleton_death"_sound};
inline constexpr FoeSounds tome{"tome_hit"_sound, "tome_death"_sound};
inline constexpr FoeSounds ghost{"ghost_hit"_sound, "ghost_death"_sound};
inline constexpr FoeSounds crow{"crow_hit"_sound, "crow_death"_sound};
inline constexpr FoeSounds bat{"bat_hit"_sound, "bat_death"_sound};
inline constexpr FoeSounds eye{"eye_hit"_sound, "eye_death"_sound};
inline constexpr FoeSounds mech{"mech_hit"_sound, "mech_death"_sound};

}  // namespace tolvane::voices
