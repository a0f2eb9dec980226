#pragma once

#include <array>
#include <string_view>

// The way of a gem pack: it is bought, then consumed, and only then are its gems credited.

namespace tolvane {

class Game;
struct Answer;

struct GemPack {
  std::string_view ios_product;
  std::string_view product;  // in the other stores
  int gems;
  int gems_flying_in;  // over the hub, once it is credited
};

inline constexpr int gem_pack_count = 6;
using GemPackTable = std::array<GemPack, gem_pack_count>;

// In the order of the store's picture sheet.
inline constexpr GemPackTable gem_packs{{
    {"ios500gems", "500gems", 500, 20},
    {"ios1200gems", "1200gems", 1200, 35},
    {"ios3000gems", "3000gems", 3000, 50},
    {"ios6250gems", "6250gems", 6250, 70},
    {"ios14000gems", "14000gems", 14000, 80},
    {"ios30000gems", "30000gems", 30000, 100},
}};

void register_gem_packs(Game& game);
// Starts a purchase if the store is ready for one.
void buygems(Game& game, int index);
// Consumes whatever was bought but never credited.
void recover_gem_packs(Game& game);
void take_purchase_answer(Game& game, const Answer& answer);

}  // namespace tolvane
