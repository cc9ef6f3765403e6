// The economy core: every price is paid whole or not at all, every gain is granted whole, and
// each operation writes the save at most once. Screens build their purchases on pay and grant
// instead of touching the currency fields, so a refused price never leaves half a charge behind.
#include <algorithm>
#include <array>
#include <utility>

#include "game/Game.h"

namespace {
// The fungible parts of a bundle, paired with the state field each one moves.
using Field = Currency GameState::*;
using Part = int64_t Bundle::*;
struct Slot {
  Part part;
  Field field;
  const char* name;  // the word a shortfall text uses
};
constexpr std::array<Slot, 8> SLOTS{{
    {&Bundle::coins, &GameState::coins, "gold"},
    {&Bundle::gems, &GameState::gems, "gems"},
    {&Bundle::materials, &GameState::materials, "materials"},
    {&Bundle::essence, &GameState::essence, "essence"},
    {&Bundle::pepper, &GameState::pepper, "pepper"},
    {&Bundle::salt, &GameState::salt, "salt"},
    {&Bundle::chests, &GameState::chests, "chests"},
    {&Bundle::keys, &GameState::keys, "keys"},
}};
}  // namespace

bool Game::can_pay(const Bundle& cost) const {
  if (cost.has_negative()) return false;
  const GameState& s = *this;
  for (const Slot& sl : SLOTS)
    if (s.*(sl.field) < cost.*(sl.part)) return false;
  for (const auto& [id, n] : cost.cards)
    if (n > 0 && owned_count(id) < n) return false;
  return true;
}

bool Game::pay(const Bundle& cost, Persist persist) {
  if (!_take(cost)) return false;
  if (!cost.empty()) _persist_and_signal(persist);
  return true;
}

void Game::grant(const Bundle& gain, Persist persist) {
  if (_give(gain)) _persist_and_signal(persist);
}

void Game::refund(const Bundle& back, Persist persist) {
  if (_give(back, false)) _persist_and_signal(persist);
}

void Game::debug_set(GameState& s, Currency GameState::*field, int64_t value) {
  s.*field = _cap(value);
}

void Game::debug_set(Currency GameState::*field, int64_t value) {
  debug_set(state(), field, value);
  mark_dirty();
  state_changed.emit();
}

bool Game::_take(const Bundle& cost) {
  if (!can_pay(cost)) return false;
  if (cost.empty()) return true;
  GameState& s = *this;
  for (const Slot& sl : SLOTS) s.*(sl.field) -= cost.*(sl.part);
  for (const auto& [id, n] : cost.cards) {
    if (n <= 0) continue;
    auto it = owned.find(id);
    it->second -= n;  // can_pay proved the copies are held
  }
  return true;
}

bool Game::_give(const Bundle& gain, bool earned) {
  bool changed = false;
  GameState& s = *this;
  for (const Slot& sl : SLOTS) {
    int64_t n = gain.*(sl.part);
    if (n <= 0) continue;
    s.*(sl.field) = _cap(sat::add(s.*(sl.field), std::min(n, CURRENCY_CAP)));
    changed = true;
  }
  for (const auto& [id, n] : gain.cards)
    if (n > 0 && _add_item_quiet(id, n)) changed = true;
  if (changed && earned && gain.coins > 0) {
    ach_bump("gold_earned", gain.coins);
    reward.emit("gold", gain.coins);
  }
  return changed;
}

void Game::_persist_and_signal(Persist persist) {
  if (persist == Persist::Save)
    save_game();
  else
    mark_dirty();
  state_changed.emit();
}

std::string Game::shortfall_text(const Bundle& cost) const {
  if (cost.has_negative()) return "Not a valid price";
  const GameState& s = *this;
  for (const Slot& sl : SLOTS) {
    int64_t lack = cost.*(sl.part) - s.*(sl.field);
    if (lack > 0) return "Need " + std::to_string(lack) + " more " + sl.name;
  }
  for (const auto& [id, n] : cost.cards) {
    int64_t lack = n - owned_count(id);
    if (lack > 0) {
      const auto info = item_info(id);
      const std::string& name = info.found() ? info.name : id;
      return "Need " + std::to_string(lack) + " more " + name;
    }
  }
  return "";
}
