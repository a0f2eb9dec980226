// A best-first search over beats. A move is ranked, before it is tried, by how far the navigator expects it to leave
// the hero from his errand, less what has been achieved on the way to it. Moves that die are simply dead ends. Tolls on
// places and moments that have been tried often keep it moving: around an obstacle, or forward in time until one
// passes.

#include "autoplay/search.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "frame/run/game_control.h"
#include "hero/player/player.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

// Worths and tolls, in frames of walking.
constexpr float hit_worth = 40;
constexpr float feat_worth = 4000;
constexpr float place_toll = 2;
constexpr float moment_toll = 3;
constexpr float unmeetable_toll = 5000;

constexpr int most_tries = 120'000;
constexpr int patience = 2000;    // tries without getting anywhere, before going back and taking up another errand
constexpr int first_retreat = 4;  // beats; it doubles each time that the search is stuck no farther on

// Games are large. Only the newest and every so many are kept, and the rest are replayed from those when wanted.
constexpr std::size_t recent_games = 300;
constexpr int milestone_beats = 16;

constexpr int nobody = -1;

Body body_of(const Player& hero, Hands hands) {
  return {hero.position(), hero.hsp, hero.vsp, hero.facing, hero.grounded, hero.djump, hands.jump};
}

std::uint64_t key_of(std::initializer_list<double> parts) {
  std::uint64_t key = 0;
  for (double part : parts) key = (key + static_cast<std::uint64_t>(std::llround(part))) * 0x9E3779B97F4A7C15 + 1;
  return key;
}

std::string describe(const Instance& instance) {
  return std::string(instance.kind().name) + " at column " + std::to_string(static_cast<int>(instance.x) / 32) +
         " row " + std::to_string(static_cast<int>(instance.y) / 32);
}

class Search {
 public:
  Search(const Game& game, WayOut way_out)
      : way_out_(way_out), lives_(game.state.kelm_life), navigator_(game, body_of(*game.first<Player>(), {})) {
    nodes_.push_back({.tally = tally_of(game), .game = std::make_unique<Game>(game)});
  }

  Route run() {
    branch(0);
    for (int tries = 0; tries < most_tries; ++tries) {
      if (moves_.empty() || ++tries_since_gain_ > patience) retreat();
      if (moves_.empty()) break;
      const int node = try_best_move();
      if (node == nobody) continue;
      if (is_won(*nodes_[node].game, way_out_)) return {beats_to(node), true};
      branch(node);
    }
    return {beats_to(farthest_), false, obstacle()};
  }

 private:
  struct Node {
    int parent = nobody;
    int beat = 0;
    Hands hands;
    InstanceId errand;
    Tally tally;
    float achieved = 0;
    std::unique_ptr<Game> game;
  };
  struct Move {
    float rank;  // the least is tried first
    float promise;
    int from;
    Hands hands;
    std::uint64_t place;

    bool operator<(const Move& other) const { return rank != other.rank ? rank > other.rank : from < other.from; }
  };

  static void play(Game& game, Hands hands) {
    const Controls controls = hands.controls();
    for (int frame = 0; frame < frames_per_beat; ++frame) game.advance(controls);
  }

  const Game& game_at(int node) {
    if (nodes_[node].game) return *nodes_[node].game;
    auto game = std::make_unique<Game>(game_at(nodes_[node].parent));
    play(*game, nodes_[node].hands);
    return keep(node, std::move(game));
  }

  const Game& keep(int node, std::unique_ptr<Game> game) {
    const bool milestone = nodes_[node].beat % milestone_beats == 0;
    std::deque<int>& kept = milestone ? milestones_ : recent_;
    kept.push_back(node);
    if (kept.size() > recent_games) {
      nodes_[kept.front()].game.reset();
      kept.pop_front();
    }
    return *(nodes_[node].game = std::move(game));
  }

  float rank_of(const Move& move) {
    return move.promise + place_toll * place_tries_[move.place] + moment_toll * moment_tries_[nodes_[move.from].beat];
  }

  Move take_best_move() {
    for (;;) {
      Move move = moves_.top();
      moves_.pop();
      // Its tolls may have risen since it was queued.
      move.rank = rank_of(move);
      if (moves_.empty() || move.rank <= moves_.top().rank) return move;
      moves_.push(move);
    }
  }

  bool is_lost(const Game& game) const {
    const auto* control = game.single<GameControl>();
    return !game.exists<Player>() || game.state.kelm_life < lives_ || (control && control->knifefall);
  }

  int try_best_move() {
    const Move move = take_best_move();
    ++place_tries_[move.place];
    ++moment_tries_[nodes_[move.from].beat];

    auto game = std::make_unique<Game>(game_at(move.from));
    play(*game, move.hands);
    if (is_lost(*game)) return nobody;

    const Node& parent = nodes_[move.from];
    const Tally tally = tally_of(*game);
    const int feats = std::max(tally.feats - parent.tally.feats, 0) + (tally.bosses < parent.tally.bosses);
    const int hits = std::max(parent.tally.hit_points_left - tally.hit_points_left, 0);
    nodes_.push_back({move.from, parent.beat + 1, move.hands, feats > 0 ? InstanceId{} : parent.errand, tally,
                      parent.achieved + feats * feat_worth + hits * hit_worth});
    const int node = static_cast<int>(nodes_.size()) - 1;
    keep(node, std::move(game));

    if (move.promise < best_promise_ - 1) {
      best_promise_ = move.promise;
      best_ = node;
      tries_since_gain_ = 0;
    }
    if (nodes_[node].achieved > nodes_[farthest_].achieved) {
      farthest_ = node;
      retreat_beats_ = first_retreat;
    }
    return node;
  }

  // The errand in hand, or else the nearest; with nothing to do, staying put.
  Goal goal_at(Node& node, const Game& game, const Body& body) {
    const std::vector<Errand> errands = errands_in(game, way_out_);
    if (errands.empty()) return {Goal::Deed::touch, body.box()};
    auto errand = std::ranges::find(errands, node.errand, &Errand::target);
    if (errand == errands.end()) {
      errand = std::ranges::min_element(errands, {}, [&](const Errand& candidate) {
        return navigator_.frames_to(candidate.goal, body) + (navigator_.can_meet(candidate.goal) ? 0 : unmeetable_toll);
      });
    }
    node.errand = errand->target;
    return errand->goal;
  }

  void branch(int index) {
    const Game& game = game_at(index);
    Node& node = nodes_[index];
    const Player& hero = *game.first<Player>();
    const Body body = body_of(hero, node.hands);
    const Goal goal = goal_at(node, game, body);
    const bool leave = hero.can_complete && !node.hands.up && only_the_way_out_is_left(game);

    for (signed char side : {0, -1, 1}) {
      for (bool jump : {false, true}) {
        if (jump && !body.can_jump()) continue;
        Body next = body;
        if (!navigator_.terrain().play_beat(next, side, jump)) continue;
        const float frames = navigator_.frames_to(goal, next);
        if (frames >= Navigator::never) continue;

        const bool attack = !node.hands.attack && is_worth_throwing(game, next) && !random_.chance(hesitancy_, 10);
        const std::uint64_t place =
            key_of({next.at.x / 12, next.at.y / 12, next.vsp / 6, 1.0 * next.djump, node.achieved});
        const std::uint64_t state = key_of({next.at.x / 3, next.at.y / 3, next.vsp, next.hsp, 1.0 * next.facing,
                                            1.0 * next.djump + 2 * jump + 4 * attack, node.achieved, 1.0 * node.beat});
        if (!seen_.insert(state).second) continue;

        Move move{0, frames - node.achieved + (jump ? 1 : 0), index, {side, jump, attack, leave}, place};
        move.rank = rank_of(move);
        moves_.push(move);
      }
    }
  }

  // Drops all that is queued, and goes on from some way back with an errand picked by lot.
  void retreat() {
    int node = best_;
    for (int beats = retreat_beats_; beats > 0 && node != 0; --beats) node = nodes_[node].parent;
    retreat_beats_ = node == 0 ? first_retreat : retreat_beats_ * 2;

    const std::vector<Errand> errands = errands_in(game_at(node), way_out_);
    if (!errands.empty()) nodes_[node].errand = random_.pick(errands).target;
    hesitancy_ = random_.pick({0, 0, 3});
    moves_ = {};
    seen_.clear();
    place_tries_.clear();
    moment_tries_.clear();
    best_ = node;
    best_promise_ = Navigator::never;
    tries_since_gain_ = 0;
    branch(node);
  }

  std::vector<Hands> beats_to(int node) const {
    std::vector<Hands> beats;
    for (; node != 0; node = nodes_[node].parent) beats.push_back(nodes_[node].hands);
    std::ranges::reverse(beats);
    return beats;
  }

  std::string obstacle() {
    const Game& game = game_at(farthest_);
    const Body body = body_of(*game.first<Player>(), {});
    std::string text = "got as far as " + describe(*game.first<Player>()) + "; left:";
    for (const Errand& errand : errands_in(game, way_out_)) {
      text += " " + describe(*game.find(errand.target));
      if (!navigator_.can_meet(errand.goal)) text += " (out of reach from anywhere)";
      if (navigator_.frames_to(errand.goal, body) >= Navigator::never) text += " (no way there from here)";
      text += ";";
    }
    return text;
  }

  WayOut way_out_;
  int lives_;
  Navigator navigator_;
  Random random_{1};
  int hesitancy_ = 0;  // throws left out, in ten

  std::deque<Node> nodes_;
  std::deque<int> recent_;
  std::deque<int> milestones_;
  std::priority_queue<Move> moves_;
  std::unordered_set<std::uint64_t> seen_;
  std::unordered_map<std::uint64_t, int> place_tries_;
  std::unordered_map<int, int> moment_tries_;

  int best_ = 0;  // since the last retreat
  float best_promise_ = Navigator::never;
  int tries_since_gain_ = 0;
  int farthest_ = 0;
  int retreat_beats_ = first_retreat;
};

}  // namespace

Route find_route(const Game& game, WayOut way_out) {
  if (!game.exists<Player>()) return {.obstacle = "there is no hero"};
  return Search(game, way_out).run();
}

}  // namespace tolvane
