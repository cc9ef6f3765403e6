/*
 * Advances the run in step(), in a fixed order: pellets land, a guest may enter, guests walk, pads
 * throw, and a finished wave opens the next. Results are appended to one event list and nothing is
 * paid here. Pellets remember their guest by id because indexes into the guest list shift whenever
 * one leaves. Dishes on the pads survive from run to run, while start() resets the rest. The
 * random generator is held by pointer and must outlive the field.
 */
#include "screens/DefenderField.h"

#include <algorithm>
#include <cmath>

namespace {
int64_t round_away(double x) {
  return static_cast<int64_t>(std::llround(x));
}
}  // namespace

double DefenderField::Guest::fill() const {
  // A guest with no hunger counts as full, which also avoids a division by zero.
  return need > 0 ? std::clamp(sat / need, 0.0, 1.0) : 1.0;
}

eng::Vec2 DefenderField::Pellet::at() const {
  double k = std::clamp(t / PELLET_TIME, 0.0, 1.0);
  return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
}

DefenderField::DefenderField(eng::Rng& rng, DishLookup dishes, std::vector<std::string> faces,
                             std::vector<std::string> classes)
    : rng_(&rng),
      dishes_(std::move(dishes)),
      faces_(std::move(faces)),
      classes_(std::move(classes)) {}

// Wave 1 gives 2.3 / 3, about 0.77 s. The floor of 0.8 / 3 is reached at wave 16 and holds from
// there on.
double DefenderField::gap_of(int wave) {
  return std::max(0.8, 2.4 - 0.1 * wave) / SPEED_MULT;
}

// Power 1 gives 3.5, rounded to 4; power 10 gives 35.
int DefenderField::base_power(int power) {
  return static_cast<int>(std::max<int64_t>(1, round_away(power * DEF_POWER_MULT)));
}

// Takes a power that base_power has already rounded: 35 with a factor of 1.5 gives 70.875, so 71.
int DefenderField::craved_power(int p, double match_mult) {
  return static_cast<int>(round_away(p * match_mult * 1.35));
}

double DefenderField::pad_size() const {
  return std::clamp(size_.x * 0.19, 78.0, 130.0);
}

eng::Vec2 DefenderField::slot_pos(int i) const {
  const double w = pad_size();
  const eng::Vec2 f = SLOTS[static_cast<size_t>(std::clamp(i, 0, PADS - 1))];
  // std::clamp needs lo <= hi; a tiny arena keeps the low bound.
  auto hold = [](double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); };
  return {hold(f.x * size_.x, w / 2 + 8, size_.x - w / 2 - 8),
          hold(f.y * size_.y, w / 2 + 70, size_.y - w / 2 - 8)};
}

const std::string& DefenderField::dish(int i) const {
  // Static, so that the reference answered for a bad index stays valid.
  static const std::string none;
  return i >= 0 && i < PADS ? slot_dish_[static_cast<size_t>(i)] : none;
}

void DefenderField::set_dish(int i, const std::string& id) {
  if (i < 0 || i >= PADS) return;
  slot_dish_[static_cast<size_t>(i)] = id;
}

bool DefenderField::any_armed() const {
  return std::any_of(slot_dish_.begin(), slot_dish_.end(),
                     [](const std::string& d) { return !d.empty(); });
}

std::vector<std::string> DefenderField::choice_for(int i,
                                                   const std::vector<std::string>& owned) const {
  std::vector<std::string> out;
  for (const std::string& id : owned) {
    bool elsewhere = false;
    for (int k = 0; k < PADS; ++k)
      if (k != i && slot_dish_[static_cast<size_t>(k)] == id) elsewhere = true;
    if (!elsewhere) out.push_back(id);
  }
  return out;
}

void DefenderField::start() {
  // A second call during a run changes nothing.
  if (running_) return;
  running_ = true;
  // Zero tells step() to open wave 1 itself, so the WaveStart event comes out with the first
  // step's list.
  wave_ = 0;
  lives_ = START_LIVES;
  happy_total_ = 0;
  guests_.clear();
  pellets_.clear();
  slot_cd_.fill(0);
}

void DefenderField::_next_wave(std::vector<Event>& out) {
  ++wave_;
  spawned_ = 0;
  to_spawn_ = guests_in(wave_);
  // Zero makes the first guest due at the next spawn check instead of after a full gap.
  spawn_t_ = 0;
  out.push_back({EventKind::WaveStart, {size_.x / 2, size_.y * 0.4}, 0, 0, 0, wave_});
}

void DefenderField::_spawn() {
  Guest g;
  g.id = next_id_++;
  g.pos = {size_.x / 2 + rng_->randf_range(-30, 30), 40};
  // An empty face or class list leaves the guest without one; it still walks and eats.
  if (!faces_.empty()) g.sprite = faces_[rng_->pick_index(faces_.size())];
  if (!classes_.empty()) g.crave = classes_[rng_->pick_index(classes_.size())];
  g.need = need_of(wave_);
  g.speed = speed_of(wave_);
  g.sway = rng_->randf_range(-40, 40);
  guests_.push_back(std::move(g));
}

int DefenderField::target_for(int pad) const {
  const eng::Vec2 c = slot_pos(pad);
  int best = -1;
  for (size_t k = 0; k < guests_.size(); ++k) {
    const Guest& g = guests_[k];
    double dx = g.pos.x - c.x, dy = g.pos.y - c.y;
    // Compares squares, which spares the root; a guest exactly at RANGE still counts as in reach.
    if (dx * dx + dy * dy > RANGE * RANGE) continue;
    // Strictly further down wins, so of equals the first that came in stays.
    if (best < 0 || g.pos.y > guests_[static_cast<size_t>(best)].pos.y) best = static_cast<int>(k);
  }
  return best;
}

void DefenderField::_fire(int pad, int guest, std::vector<Event>&) {
  Pellet p;
  p.from = slot_pos(pad);
  p.to = guests_[static_cast<size_t>(guest)].pos;
  p.guest = guests_[static_cast<size_t>(guest)].id;
  p.dish = slot_dish_[static_cast<size_t>(pad)];
  p.angle = rng_->randf_range(0, 3.14159);
  pellets_.push_back(std::move(p));
}

void DefenderField::_land(const Pellet& p, std::vector<Event>& out) {
  auto it =
      std::find_if(guests_.begin(), guests_.end(), [&](const Guest& g) { return g.id == p.guest; });
  if (it == guests_.end()) return;  // fed already, escaped, or the run is over
  const DishStats st = dishes_ ? dishes_(p.dish) : DishStats{};
  // The order fixes the rounding: power 10 becomes 35, a craved class at 1.5 makes it 71, and a
  // crit then doubles that to 142.
  int power = base_power(st.power);
  if (!st.cls.empty() && st.cls == it->crave) {
    power = craved_power(power, match_mult);
    out.push_back({EventKind::Craved, it->pos});
  }
  if (st.elem == "fire" && rng_->chance(CRIT_CHANCE)) {
    power *= 2;
    out.push_back({EventKind::Crit, it->pos});
  }
  it->sat += power;
  if (it->sat >= it->need) {
    ++happy_total_;
    // The event has to copy the position before the erase below ends the guest.
    out.push_back({EventKind::Fed, it->pos, fed_gold(wave_), 0, 0, wave_});
    guests_.erase(it);
  }
}

std::vector<DefenderField::Event> DefenderField::step(double d) {
  std::vector<Event> out;
  if (!running_) return out;
  if (wave_ == 0) _next_wave(out);
  d = std::max(d, 0.0);

  // Pellets thrown in earlier frames fly on and land.
  std::vector<Pellet> landed;
  for (auto it = pellets_.begin(); it != pellets_.end();) {
    it->t += d;
    if (it->t >= PELLET_TIME) {
      landed.push_back(*it);
      it = pellets_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pellet& p : landed) _land(p, out);

  // Sending guests.
  if (spawned_ < to_spawn_) {
    // At most one guest enters per step, however large d is.
    spawn_t_ -= d;
    if (spawn_t_ <= 0) {
      spawn_t_ = gap_of(wave_);
      ++spawned_;
      _spawn();
    }
  }

  // Walking, newest first; the fifth escape ends the run at once.
  for (size_t k = guests_.size(); k-- > 0;) {
    Guest& g = guests_[k];
    g.pos.y += g.speed * d;
    g.pos.x += std::sin(g.pos.y / 60.0) * g.sway * d * 0.4;
    if (g.pos.y > size_.y + 30) {
      // Copied before the erase, after which g no longer refers to this guest.
      eng::Vec2 at{g.pos.x, size_.y - 60};
      guests_.erase(guests_.begin() + static_cast<std::ptrdiff_t>(k));
      --lives_;
      out.push_back({EventKind::Escaped, at});
      if (lives_ <= 0) {
        // end_run() empties the guest list, so the step has to return here, before throwing or the
        // wave check.
        out.push_back(end_run());
        return out;
      }
    }
  }

  // Throwing, pads in turn; an empty pad's clock stands still.
  for (int i = 0; i < PADS; ++i) {
    if (slot_dish_[static_cast<size_t>(i)].empty()) continue;
    double& cd = slot_cd_[static_cast<size_t>(i)];
    cd -= d;
    if (cd > 0) continue;
    int t = target_for(i);
    // Without a target the clock stays run down, so the pad throws in the first step that finds a
    // guest in reach.
    if (t < 0) continue;
    cd = FIRE_CD;
    _fire(i, t, out);
  }

  // The wave is over once all of it came in and none is left, fed or escaped.
  if (spawned_ >= to_spawn_ && guests_.empty()) {
    // Wave 3 pays 44 gold and 2 materials; wave 4 pays 52 gold and none.
    Event e{EventKind::WaveCleared, {size_.x / 2, size_.y * 0.4}, wave_gold(wave_)};
    e.materials = wave_ % 3 == 0 ? 2 : 0;
    e.wave = wave_;
    out.push_back(e);
    _next_wave(out);
  }
  return out;
}

// Wave, lives and the fed count are kept until the next start(), so the caller can still report
// them. Ending in wave 7 gives 140 gold and 2 essence.
DefenderField::Event DefenderField::end_run() {
  running_ = false;
  guests_.clear();
  pellets_.clear();
  Event e{EventKind::RunOver, {size_.x / 2, size_.y / 2}, end_gold(wave_)};
  e.essence = end_essence(wave_);
  e.wave = wave_;
  return e;
}
