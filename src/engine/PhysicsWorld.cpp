/*
 * Steps a Box2D world and turns its fixture-level contact callbacks into enter and exit events
 * between bodies. While Box2D is stepping, the callbacks only update pair records and queue their
 * keys; once the poses are written back, _deliver takes the queue and _evaluate calls the
 * handlers. Pairs are passed around by key and looked up again after each handler, because a
 * handler may cause a record to be erased. Bodies that leave become null slots in bodies_, which
 * are squeezed out in the next _pre_step.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include "engine/PhysicsB2.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsMaterial.h"
#include "engine/SceneTree.h"

namespace eng {

using b2conv::m;

namespace {

PhysicsBody* body_of(b2Fixture* f) {
  return reinterpret_cast<PhysicsBody*>(f->GetUserData().pointer);
}

/// A body that may still hear about and be named in contact events.
bool alive(const PhysicsBody* b) {
  return b->in_simulation() && !b->is_queued_for_deletion();
}

/// The Box2D hooks: our layer rule, the contact log, and the material mix on every contact.
/// They run inside the Box2D step and only touch the world's own records, never game code.
}  // namespace

class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Callbacks(PhysicsWorld* w) : w_(w) {}

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    PhysicsBody* a = body_of(fa);
    PhysicsBody* b = body_of(fb);
    // Refusing untagged fixtures here means Box2D makes no contact for them, which is why PreSolve
    // can use both bodies without a null check.
    if (!a || !b || a == b) return false;
    if (a->body_kind() == BodyKind::Area && b->body_kind() == BodyKind::Area) return false;
    return a->can_collide_with(*b);
  }
  void BeginContact(b2Contact* c) override {
    w_->_contact_changed(body_of(c->GetFixtureA()), body_of(c->GetFixtureB()), +1);
  }
  void EndContact(b2Contact* c) override {
    w_->_contact_changed(body_of(c->GetFixtureA()), body_of(c->GetFixtureB()), -1);
  }
  // Box2D calls this on each step for a touching solid contact, before solving it. The values set
  // here replace those stored when the contact was made, so an edited material also reaches
  // contacts that already exist.
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    const PhysicsBody* a = body_of(c->GetFixtureA());
    const PhysicsBody* b = body_of(c->GetFixtureB());
    MixedMaterial mix = mix_materials(a->_material_ptr(), b->_material_ptr());
    c->SetRestitution(static_cast<float>(mix.bounce));
    c->SetFriction(static_cast<float>(mix.friction));
  }

 private:
  PhysicsWorld* w_;
};

PhysicsWorld::PhysicsWorld(std::string name)
    : Node2D(std::move(name)),
      b2_(std::make_unique<b2World>(m(DEFAULT_GRAVITY))),
      callbacks_(std::make_unique<Callbacks>(this)) {
  _add_trait(TRAIT_PHYSICS_WORLD);
  b2_->SetContactListener(callbacks_.get());
  b2_->SetContactFilter(callbacks_.get());
  b2_->SetAllowSleeping(true);
  b2_->SetContinuousPhysics(true);
}

PhysicsWorld::~PhysicsWorld() {
  // Bodies normally leave when they exit the tree, before we go; any left over (a subtree
  // deleted without exiting) just forget us, then the simulation goes with everything in it.
  for (PhysicsBody* b : bodies_)
    if (b) b->_detach_from_world();
  bodies_.clear();
  pairs_.clear();
  // callbacks_ is declared after b2_ and would be destroyed first; the explicit reset ends the
  // simulation while its listener and filter still exist.
  b2_.reset();
}

void PhysicsWorld::_enter_tree() {
  Node2D::_enter_tree();
  SceneTree* t = tree();
  // Coming back into the tree we last registered with reuses that registration, so the world is
  // not stepped twice.
  if (!t || stepper_tree_ == t) return;
  stepper_tree_ = t;
  t->add_physics_stepper(this, [this, t](double dt) {
    // The callback may still be held by a tree this world has left; the check makes it do nothing
    // there.
    if (tree() == t) step(dt);
  });
}

void PhysicsWorld::set_gravity(Vec2 g) {
  gravity_ = g;
  b2_->SetGravity(m(g));
  // Box2D does not integrate sleeping bodies, so a resting ball would ignore the new gravity until
  // something touched it.
  for (PhysicsBody* b : bodies_)
    if (b && b->_b2() && b->_b2()->GetType() == b2_dynamicBody) b->_b2()->SetAwake(true);
}

void PhysicsWorld::set_solver_iterations(int velocity_iterations, int position_iterations) {
  velocity_iterations_ = std::max(1, velocity_iterations);
  position_iterations_ = std::max(1, position_iterations);
}

bool PhysicsWorld::_locked() const {
  return b2_->IsLocked();
}

void PhysicsWorld::_register(PhysicsBody* b) {
  b->_world_index = bodies_.size();
  bodies_.push_back(b);
}

void PhysicsWorld::_unregister(PhysicsBody* b) {
  // Goes first, while the body can still be reached through its pairs. The slot is then nulled,
  // not erased, so the other bodies keep their indices and a running index loop is not upset.
  _forget_pairs_of(b);
  size_t i = b->_world_index;
  if (i < bodies_.size() && bodies_[i] == b) {
    bodies_[i] = nullptr;
    ++holes_;
  }
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
  std::vector<PhysicsBody*> out;
  out.reserve(bodies_.size());
  for (PhysicsBody* b : bodies_)
    if (b && !b->is_queued_for_deletion()) out.push_back(b);
  return out;
}

void PhysicsWorld::step(double dt) {
  // The delivering_ test turns away a handler that calls step(), since _deliver is still walking
  // its batch.
  if (paused_ || dt <= 0 || is_queued_for_deletion() || delivering_) return;
  auto t0 = std::chrono::steady_clock::now();
  _pre_step(dt);
  b2_->Step(static_cast<float>(dt), velocity_iterations_, position_iterations_);
  ++steps_;
  _post_step();
  _deliver();
  last_step_us_ =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void PhysicsWorld::_pre_step(double dt) {
  // Bodies that joined during this pass are looked at too (the loop re-reads the size).
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (PhysicsBody* b = bodies_[i]) b->_pre_step(dt);
  }
  // Waits until the loop above is done so that no slot shifts under it. [A, null, C] becomes [A,
  // C] and C's index goes from 2 to 1; _unregister relies on that index being current.
  if (holes_ > 0) {
    size_t w = 0;
    for (size_t r = 0; r < bodies_.size(); ++r) {
      if (!bodies_[r]) continue;
      bodies_[w] = bodies_[r];
      bodies_[w]->_world_index = w;
      ++w;
    }
    bodies_.resize(w);
    holes_ = 0;
  }
}

void PhysicsWorld::_post_step() {
  for (PhysicsBody* b : bodies_)
    if (b) b->_post_step();
}

// --- Contact bookkeeping -------------------------------------------------------------------------

PhysicsWorld::PairKey PhysicsWorld::_key(const PhysicsBody* a, const PhysicsBody* b) {
  // Sorting the ids gives both argument orders the same record: 7 and 3 yield {3, 7} either way.
  uint64_t ia = a->id(), ib = b->id();
  return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

void PhysicsWorld::_mark_dirty(const PairKey& k, Pair& p) {
  if (p.queued) return;
  p.queued = true;
  dirty_.push_back(k);
}

void PhysicsWorld::_contact_changed(PhysicsBody* a, PhysicsBody* b, int delta) {
  if (!a || !b || a == b) return;
  bool wants_a = a->_reports() && b->body_kind() != BodyKind::Area;
  bool wants_b = b->_reports() && a->body_kind() != BodyKind::Area;
  PairKey k = _key(a, b);
  auto it = pairs_.find(k);
  if (it == pairs_.end()) {
    // A pair nobody listens to gets no record. An end without a record is ignored, as happens for
    // a pair that _forget_pairs_of has already erased.
    if ((!wants_a && !wants_b) || delta < 0) return;
    Pair p;
    p.a = a->id() < b->id() ? a : b;
    p.b = a->id() < b->id() ? b : a;
    it = pairs_.emplace(k, p).first;
  }
  Pair& p = it->second;
  // Counts fixture contacts, not bodies: with two fixtures touching, losing one goes from 2 to 1
  // and the pair still touches. The floor at 0 covers records made after some contacts had already
  // begun, whose ends would otherwise drive the count negative.
  p.touching = std::max(0, p.touching + delta);
  if (delta > 0) {
    p.began = true;
    p.freeze_hold = false;  // touching for real again: from now on its contacts tell the truth
  }
  _mark_dirty(k, p);
}

void PhysicsWorld::_hold_pairs(const PhysicsBody* b) {
  uint64_t id = b->id();
  for (auto& [k, p] : pairs_) {
    if ((k.a != id && k.b != id) || (p.touching == 0 && p.grace <= 0)) continue;
    bool was_held = p.grace > 0;
    p.grace = HOLD_STEPS;
    // A pair with grace left is already listed in held_; a second entry would count it down twice
    // per delivery.
    if (!was_held) held_.push_back(k);
  }
}

// Freezing marks the pairs that are touching or held, so they survive for as long as the freeze
// lasts. Releasing swaps that mark for an ordinary timed hold, which gives the contacts a few
// deliveries to form again before an exit is reported.
void PhysicsWorld::_freeze_pairs(const PhysicsBody* b, bool frozen) {
  uint64_t id = b->id();
  for (auto& [k, p] : pairs_) {
    if (k.a != id && k.b != id) continue;
    if (frozen) {
      if (p.touching > 0 || p.grace > 0) p.freeze_hold = true;
    } else if (p.freeze_hold) {
      const PhysicsBody* other = k.a == id ? p.b : p.a;
      // With both bodies frozen, the first release leaves the mark in place and the second one
      // clears it.
      if (other->_is_frozen()) continue;
      p.freeze_hold = false;
      bool was_held = p.grace > 0;
      p.grace = HOLD_STEPS;
      if (!was_held) held_.push_back(k);
    }
  }
}

// Keys of erased pairs may remain in dirty_ and held_; _deliver skips those it no longer finds.
void PhysicsWorld::_forget_pairs_of(const PhysicsBody* b) {
  uint64_t id = b->id();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const PairKey& k = it->first;
    if (k.a != id && k.b != id) {
      ++it;
      continue;
    }
    Pair& p = it->second;
    // The other side loses a reported body without an exit event: this one is gone.
    if (k.a == id && p.reported_b) p.b->_add_reported(-1);
    if (k.b == id && p.reported_a) p.a->_add_reported(-1);
    it = pairs_.erase(it);
  }
}

std::vector<PhysicsBody*> PhysicsWorld::_reported_others(const PhysicsBody* b) const {
  std::vector<PhysicsBody*> out;
  uint64_t id = b->id();
  for (auto& [k, p] : pairs_) {
    if (k.a == id && p.reported_a && alive(p.b)) out.push_back(p.b);
    if (k.b == id && p.reported_b && alive(p.a)) out.push_back(p.a);
  }
  // Stable order for callers: by id (the order bodies were made).
  std::sort(out.begin(), out.end(),
            [](const PhysicsBody* l, const PhysicsBody* r) { return l->id() < r->id(); });
  return out;
}

void PhysicsWorld::_deliver() {
  delivering_ = true;
  std::vector<PairKey> batch;
  // Swapping leaves dirty_ empty for the handlers, so pairs they queue wait for the next delivery.
  batch.swap(dirty_);
  // Held pairs count one delivery down; those whose hold ran out are looked at again.
  std::vector<PairKey> held;
  held.swap(held_);
  for (const PairKey& k : held) {
    auto it = pairs_.find(k);
    if (it == pairs_.end() || it->second.grace <= 0) continue;
    Pair& p = it->second;
    // A fresh hold of 3 reads 2, 1 and 0 over three deliveries; on the third, a pair that is still
    // apart gets its exit.
    if (--p.grace > 0) held_.push_back(k);
    if (!p.queued) {
      p.queued = true;
      batch.push_back(k);
    }
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    auto it = pairs_.find(batch[i]);
    if (it == pairs_.end()) continue;
    // Cleared before the handlers run, so that a change they make can queue this pair again.
    it->second.queued = false;
    _evaluate(batch[i]);
    if (is_queued_for_deletion()) break;  // the board was freed by a handler: stop talking
  }
  delivering_ = false;
}

void PhysicsWorld::_evaluate(const PairKey& k) {
  for (int side = 0; side < 2; ++side) {
    auto it = pairs_.find(k);
    if (it == pairs_.end()) return;
    Pair* p = &it->second;
    PhysicsBody* x = side == 0 ? p->a : p->b;
    PhysicsBody* y = side == 0 ? p->b : p->a;
    if (!alive(x) || !alive(y)) continue;  // dropped when it leaves the simulation
    bool reported = side == 0 ? p->reported_a : p->reported_b;
    if (!reported) {
      // Grace and freeze_hold do not count here: a hold keeps an earlier report alive but never
      // starts one.
      bool fresh = p->touching > 0 || p->began;
      if (!fresh || !x->_reports() || y->body_kind() == BodyKind::Area || x->_is_frozen() ||
          x->_reported_count() >= x->_max_reported())
        continue;
      (side == 0 ? p->reported_a : p->reported_b) = true;
      x->_add_reported(1);
      ++entered_count_;
      x->_emit_entered(y);
      it = pairs_.find(k);
      if (it == pairs_.end()) return;
      p = &it->second;
      if (!alive(x) || !alive(y)) continue;
    }
    // A new entry falls through to this test. If a contact began and ended within one step,
    // touching is 0 but began is true, so the body hears its enter and then its exit in the same
    // delivery.
    bool holds = p->touching > 0 || p->grace > 0 || p->freeze_hold;
    if (holds) continue;
    (side == 0 ? p->reported_a : p->reported_b) = false;
    x->_add_reported(-1);
    ++exited_count_;
    x->_emit_exited(y);
  }
  auto it = pairs_.find(k);
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  // A side refused above for being frozen or at its limit can be told later only if the pair is
  // evaluated again while touching.
  p.began = false;
  // A queued record must stay, because its key is waiting in dirty_ for the next delivery.
  if (p.touching == 0 && p.grace <= 0 && !p.freeze_hold && !p.reported_a && !p.reported_b &&
      !p.queued)
    pairs_.erase(it);
}

}  // namespace eng
