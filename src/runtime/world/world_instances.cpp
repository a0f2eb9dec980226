// How instances come, sleep, wake and go.

#include <algorithm>
#include <utility>

#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "runtime/world/world.h"

namespace tolvane {

// A room without content stands in until the first enter_room(), so room() has something to refer
// to. The rolls have one entry for each kind and one more at the end for everybody.
World::World(const Kinds& kinds, const Content& content, Host host, std::uint64_t seed)
    : own_{&kinds, &content, host, Random(seed), Audio(content.sounds)} {
  static const Room nowhere;
  own_.room = &nowhere;
  own_.room_size = nowhere.size;
  own_.view = Box::at({}, gui_size);
  population_.rolls.resize(kinds.size() + 1);
}

// The copied instances have to be pointed at this world, or they would go on acting on the one
// they were copied from.
World::World(const World& other) : own_(other.own_), population_(other.population_) {
  for (Instance* instance : everybody().living) instance->world_ = this;
}

World::~World() = default;

// An unknown kind gets an empty roll, so callers can loop over the result without a test.
const World::Roll& World::roll_of(ObjectKind id) const {
  static const Roll nobody;
  const Kind* kind = kinds().find(id);
  return kind ? population_.rolls[kind->index] : nobody;
}

// Slots are used again, so the whole id must match: once slot 5 has passed from serial 40 to
// serial 90, the old id finds nobody. An instance removed but not yet swept is not found either.
Instance* World::find_instance(InstanceId id) const {
  Instance* found = id.slot < population_.slots.size() ? population_.slots[id.slot].get() : nullptr;
  return found && found->id_ == id && found->alive() ? found : nullptr;
}

template <class Visit>
void World::visit_rolls_of(const Instance& instance, Visit visit) {
  for (int index : instance.kind_->lineage) visit(population_.rolls[index]);
  visit(population_.rolls.back());
}

Instance* World::living_single(const Kind& kind) const { return kind.is_single ? every(kind.id).first() : nullptr; }

// Gives the instance its slot, serial and place on the rolls but does not call create(); that is
// left to the caller, who may prepare it first. Serials only grow, so adding at the end keeps each
// living list sorted by age, which the search in sweep() relies on.
Instance& World::admit(const Kind& kind, Vec at) {
  if (population_.free_slots.empty()) {
    population_.free_slots.push_back(population_.slots.size());
    population_.slots.emplace_back();
  }
  const std::uint32_t slot = population_.free_slots.back();
  population_.free_slots.pop_back();

  Instance& instance = *(population_.slots[slot] = kind.make());
  instance.world_ = this;
  instance.kind_ = &kind;
  instance.id_ = {slot, ++population_.last_serial};
  instance.move_to(instance.start = at);
  instance.listed_as_running_ = !kind.is_fixture;
  visit_rolls_of(instance, [&](Roll& roll) {
    roll.living.push_back(&instance);
    roll.fixtures += kind.is_fixture;
    if (!kind.is_fixture) roll.running.push_back(&instance);
  });
  // Indexed at the next sweep, by which time create() and the room's placing may have moved it.
  if (kind.is_fixture) population_.new_fixtures.push_back(&instance);
  return instance;
}

// Returns null for a kind that is unknown or cannot be made. For a single kind already living it
// returns that instance, neither moved nor created again. Start and velocity are taken from the
// predecessor before create(), which can thus read or replace them.
Instance* World::spawn_prepared(ObjectKind id, Vec at, const Instance* predecessor) {
  const Kind* kind = kinds().find(id);
  if (!kind || !kind->make) return nullptr;
  if (Instance* existing = living_single(*kind)) return existing;

  Instance& instance = admit(*kind, at);
  if (predecessor) {
    instance.start = predecessor->start;
    instance.set_velocity(predecessor->velocity());
  }
  instance.create();
  return &instance;
}

// Only marks and lists the instance. It stays allocated until the sweep, so references held during
// the phase remain good, while the indexes forget its slot at once.
void World::take_out(Instance& instance) {
  instance.removed_ = true;
  if (instance.culled_) population_.culled.erase(instance.id_.slot);
  if (instance.kind_->is_fixture) population_.fixtures.erase(instance.id_.slot);
  population_.leavers.push_back(&instance);
}

void World::see_off(Instance& instance) {
  // Comparing this counter before and after destroy() shows whether the instance asked for a room
  // as it went. If so, a copy stays behind for the last picture of the old room.
  const std::uint64_t requests = own_.room_requests;
  instance.destroy();
  if (own_.room_requests != requests && instance.visible && instance.kind_->copy) {
    own_.parting_guests.push_back(instance.kind_->copy(instance));
  }
}

void World::remove_every(ObjectKind kind) {
  for (Instance& instance : every(kind)) instance.remove();
}

// Culling and freezing are separate causes, so lifting one wakes an instance only if no other
// keeps it asleep. A sleeper stays on the running lists until the sweep; one woken before then is
// still listed, and the flag keeps it from being added twice. Fixtures are not on those lists and
// need only the mark.
void World::set_asleep(Instance& instance, bool Instance::*cause, bool asleep) {
  instance.*cause = asleep;
  if (instance.kind_->is_fixture) return;
  if (asleep) {
    population_.leavers.push_back(&instance);
  } else if (instance.awake() && !std::exchange(instance.listed_as_running_, true)) {
    visit_rolls_of(instance, [&](Roll& roll) { roll.running.push_back(&instance); });
    population_.leavers.push_back(&instance);  // so that the sweep puts it back in its place by age
  }
}

void World::cull(ObjectKind kind, const Box& keep_within) {
  for (Instance& instance : InstanceRange<Instance>(roll_of(kind).running, false)) {
    const Box box = instance.box();
    if (box.overlaps(keep_within)) continue;
    // Stored with the box it fell asleep in, which is what wake_culled() searches by.
    population_.culled.insert(instance.id_.slot, box);
    set_asleep(instance, &Instance::culled_, true);
  }
}

void World::wake_culled(const Box& within) {
  // Collected first, because erasing during the visit would change the index while it is being
  // read.
  std::vector<std::uint32_t> slots;
  population_.culled.visit(within, [&](std::uint32_t slot) { slots.push_back(slot); });
  for (std::uint32_t slot : slots) {
    population_.culled.erase(slot);
    set_asleep(*population_.slots[slot], &Instance::culled_, false);
  }
}

void World::freeze_all_but(const Instance& spared) {
  for (Instance& instance : InstanceRange<Instance>(everybody().living, true)) {
    if (&instance != &spared) set_asleep(instance, &Instance::frozen_, true);
  }
}

void World::thaw(ObjectKind kind) {
  for (Instance& instance : every(kind)) set_asleep(instance, &Instance::frozen_, false);
}

// Lifts freezing only; instances that are culled as well sleep on.
void World::thaw_all() {
  for (Instance* instance : everybody().living) set_asleep(*instance, &Instance::frozen_, false);
}

void World::sweep() {
  Population& all = population_;
  // The running lists may shift below, which would spoil the grid's count of how many it covers.
  all.crowd.searched = all.crowd.gridded = 0;
  for (Instance* fixture : all.new_fixtures) {
    if (fixture->alive()) all.fixtures.insert(fixture->id_.slot, fixture->box());
  }
  all.new_fixtures.clear();
  if (all.leavers.empty()) return;

  const auto by_age = [](const Instance* instance) { return instance->id_.serial; };
  std::ranges::sort(all.leavers, {}, by_age);
  // One instance can be listed several times, say for falling asleep and then being removed. A
  // second entry would take somebody else off the living list. Sorting first brings equal entries
  // together for unique().
  all.leavers.erase(std::unique(all.leavers.begin(), all.leavers.end()), all.leavers.end());

  for (Instance* leaver : all.leavers) {
    leaver->listed_as_running_ = leaver->awake();
    visit_rolls_of(*leaver, [&](Roll& roll) {
      // Each roll is noted once, however many leavers it has, so its running list is filtered in a
      // single pass.
      if (!std::exchange(roll.needs_sweep, true)) all.unswept_rolls.push_back(&roll - all.rolls.data());
      if (leaver->alive()) return;
      // Sought by age, so that walls and sleepers are not looked through.
      roll.living.erase(std::ranges::lower_bound(roll.living, leaver->id_.serial, {}, by_age));
      roll.fixtures -= leaver->kind_->is_fixture;
    });
  }
  for (int index : all.unswept_rolls) {
    Roll& roll = all.rolls[index];
    roll.needs_sweep = false;
    std::erase_if(roll.running, [](const Instance* instance) { return !instance->awake(); });
    // Woken instances were added at the end, so the order by age may need restoring.
    if (!std::ranges::is_sorted(roll.running, {}, by_age)) std::ranges::sort(roll.running, {}, by_age);
  }
  // Freed last, because the steps above still read serials and kinds through these pointers.
  for (Instance* leaver : all.leavers) {
    if (leaver->alive()) continue;
    all.free_slots.push_back(leaver->id_.slot);
    all.slots[leaver->id_.slot].reset();
  }
  all.unswept_rolls.clear();
  all.leavers.clear();
}

}  // namespace tolvane
