/*
 * Reads the state of a room and works out what the hero still has to do in it. One private list
 * holds what comes before leaving, and the way out is offered when that list is empty, so both
 * public questions about leaving agree. Nothing is remembered between calls: the list is made
 * afresh from the game.
 */
#include "autoplay/errands.h"

#include <cmath>

#include "frame/contracts.h"
#include "frame/fades/fades.h"
#include "frame/run/camera.h"

namespace tolvane {
namespace {

constexpr ObjectKind monster_kinds[] = {"Enemy"_kind, "BookIdle"_kind, "GhostIdle"_kind};
constexpr ObjectKind kinds_worth_a_dagger[] = {kind_of<Foe>, "Secretgem"_kind, "BookIdle"_kind, "GhostIdle"_kind};
constexpr double throwing_distance = 260;
constexpr double throwing_spread = 56;

bool has_key(const GlobalState& state) { return state.got_key || state.door_open; }

// The totals are counted a second into the room; until then every monster is wanted.
bool needs_kills(const Game& game) {
  if (is_boss_room(game.room_id())) return false;
  return game.state.total_monsters == 0 || game.state.monster_count < game.state.total_monsters;
}

void add_every(const Game& game, ObjectKind kind, Goal::Deed deed, std::vector<Errand>& errands) {
  for (const Instance& target : game.every(kind)) {
    // The navigator shrinks the box by 3 for a touch, so an empty one is grown first to leave
    // something to aim at.
    const Box box = target.box().empty() ? target.box().grown(16) : target.box();
    errands.push_back({target.id(), {deed, box}});
  }
}

std::vector<Errand> errands_before_leaving(const Game& game) {
  std::vector<Errand> errands;
  add_every(game, "Boss"_kind, Goal::Deed::hit, errands);
  if (is_level_room(game.room_id())) add_every(game, "Secretgem"_kind, Goal::Deed::hit, errands);
  if (needs_kills(game)) {
    for (ObjectKind kind : monster_kinds) add_every(game, kind, Goal::Deed::hit, errands);
  }
  if (!has_key(game.state)) {
    add_every(game, "Key"_kind, Goal::Deed::touch, errands);
    // The chest is wanted when no boss, gem, monster or loose key is on the list.
    if (errands.empty()) add_every(game, "ChestBig"_kind, Goal::Deed::touch, errands);
  }
  return errands;
}

}  // namespace

std::vector<Errand> errands_in(const Game& game, WayOut way_out) {
  std::vector<Errand> errands = errands_before_leaving(game);
  if (!errands.empty()) return errands;
  add_every(game, way_out == WayOut::door ? "Door"_kind : "EndingTreasure"_kind, Goal::Deed::touch, errands);
  // A room with neither kind of way out gives an empty list.
  if (errands.empty()) add_every(game, "DoorLast"_kind, Goal::Deed::touch, errands);
  return errands;
}

bool only_the_way_out_is_left(const Game& game) { return errands_before_leaving(game).empty(); }

bool is_won(const Game& game, WayOut way_out) {
  if (way_out == WayOut::treasure)
    return game.exists<ScreenShake>() && !game.exists("Boss"_kind) && has_key(game.state);
  return game.exists<FadeInStage>() || game.exists("FadeInToStart"_kind);
}

bool is_worth_throwing(const Game& game, const Body& body) {
  // The box starts at the hero and reaches 260 pixels the way he faces: at x 100, facing right, it
  // spans 100 to 360.
  const double reach = body.at.x + body.facing * throwing_distance, height = body.at.y + 18;
  const Box ahead{std::min(body.at.x, reach), height - throwing_spread, std::max(body.at.x, reach),
                  height + throwing_spread};
  for (ObjectKind kind : kinds_worth_a_dagger) {
    if (game.first_in(kind, ahead)) return true;
  }
  return false;
}

Tally tally_of(const Game& game) {
  const bool boss_room = is_boss_room(game.room_id());
  // The key counts as one feat: 3 kills, 1 gem and the key make 5. Kills are left out in a boss
  // room.
  Tally tally{.feats = (boss_room ? 0 : game.state.monster_count) + game.state.gem_count + has_key(game.state),
              .bosses = game.count("Boss"_kind)};
  for (const Instance& foe : game.all(boss_room ? "Boss"_kind : "Enemy"_kind)) {
    // A foe hit below zero counts as zero, or it would hide hit points that others still have.
    tally.hit_points_left += std::max(static_cast<const Foe&>(foe).enemy_hp, 0);
  }
  return tally;
}

}  // namespace tolvane
