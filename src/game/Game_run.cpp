// Story run: the saved record, the level rules and the three ends of a level.
//
// The record (`run_state`) lives in the save; the per-level play (score, customers in play, the
// plate) lives on RunScreen and is never saved, so a level that is left restarts from scratch.
// Every end of a level is paid here, once: a run start and a run end each change the session
// serial `run_token_`, and a clear remembers the level it paid, so a delayed callback of a run
// that was given up (or a second press) finds its token stale and changes nothing.
//
// A damaged record cannot hang or overflow the game: the loader clamps "lv" and `run_cp` to
// 1..RUN_MAX_LEVEL, quotas and pay are 64-bit and saturating, and the starter kit's offer rolls
// stop at KIT_MAX_PICKS however high the level.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "game/Game.h"

namespace {

// The starter kit never rolls more than this many picks (reached at level 151); beyond it the
// board's free slots run out long before anyway.
constexpr int64_t KIT_MAX_PICKS = 62;

template <class M>
int64_t count_or_zero(const M& m, std::string_view key) {
  auto it = m.find(std::string(key));
  return it == m.end() ? 0 : it->second;
}

// FNV-1a, 32 bits: the same id gives the same curse on every build and platform.
uint32_t stable_hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

int64_t clamp_level(int64_t l) {
  return std::clamp<int64_t>(l, 1, Game::RUN_MAX_LEVEL);
}

}  // namespace

int64_t Game::run_level() const {
  return clamp_level(run_state.lv);
}

int64_t Game::run_quota(int64_t level) {
  const int64_t l = clamp_level(level);
  double q = 20.0 * std::pow(1.2, static_cast<double>(l - 1)) + 10.0 * static_cast<double>(l - 1);
  if (l % 10 == 0) q *= 1.4;
  if (!(q < static_cast<double>(CURRENCY_CAP))) return CURRENCY_CAP;
  return std::min<int64_t>(CURRENCY_CAP, std::llround(q / 5.0) * 5);
}

std::string Game::run_curse_of_boss(std::string_view boss) {
  if (boss.empty()) return {};
  static const std::pair<std::string_view, const char*> NAMED[] = {{"kid", "short"},
                                                                   {"drunk", "wind"},
                                                                   {"cook", "slow"},
                                                                   {"fat", "heavy"},
                                                                   {"criticiser", "stingy"}};
  for (const auto& [id, curse] : NAMED)
    if (id == boss) return curse;
  return CURSES.row(stable_hash(boss) % CURSES.size()).id;
}

std::string Game::run_curse_for(int64_t level) const {
  const auto bosses = adv_bosses_for(level);
  return bosses.empty() ? std::string{} : run_curse_of_boss(bosses.front());
}

int64_t Game::run_mod_count(std::string_view mod) const {
  if (!run_state.active) return 0;
  return std::max<int64_t>(0, count_or_zero(run_state.mods, mod));
}

int Game::run_foodie_bites(std::string_view dish) const {
  const auto& rec = DISHES[dish];
  const std::string rarity = rec.found() ? rec.rarity : "E";
  const auto& ladder = RARITY_ORDER;
  const auto it = std::find(ladder.begin(), ladder.end(), rarity);
  const int r = it == ladder.end() ? 0 : static_cast<int>(it - ladder.begin());
  int64_t bites = 2 + r + (rarity == "SS" ? 1 : 0);
  if (rec.found() && owned_count(dish) > 0) bites += level_of(dish) / 5;
  bites = sat::add(bites, sat::mul(2, run_mod_count("food_plus")));
  return static_cast<int>(std::min<int64_t>(bites, 1'000'000));
}

std::vector<std::string> Game::run_best_owned_dishes() const {
  std::vector<std::string> out;
  for (const auto& row : DISHES)
    if (owned_count(row.id) > 0) out.push_back(row.id);
  if (out.empty()) out = {"sippy", "nana"};
  // Stable, so dishes of one value keep the table's order (the same kit for the same seed).
  std::stable_sort(out.begin(), out.end(), [this](const std::string& a, const std::string& b) {
    return run_foodie_bites(a) > run_foodie_bites(b);
  });
  return out;
}

int64_t Game::run_kit_picks(int64_t level) {
  const int64_t l = clamp_level(level);
  return std::min(KIT_MAX_PICKS, 2 + 4 * ((l - 1) / 10));
}

std::vector<int> Game::run_free_slots(int grid_n) const {
  std::vector<int> out;
  for (int i = 0; i < grid_n; ++i)
    if (!run_state.pieces.count(std::to_string(i))) out.push_back(i);
  return out;
}

int Game::run_prune_pieces() {
  int gone = 0;
  for (auto it = run_state.pieces.begin(); it != run_state.pieces.end();) {
    if (!PIECES.has(it->second.t)) {
      it = run_state.pieces.erase(it);
      ++gone;
    } else {
      ++it;
    }
  }
  return gone;
}

void Game::run_put_piece(int slot, const RunPiece& piece) {
  if (!run_state.active || slot < 0 || !PIECES.has(piece.t)) return;
  RunPiece p = piece;
  if (p.t != "foodie") p.id.clear();
  run_state.pieces[std::to_string(slot)] = std::move(p);
  mark_dirty();
}

void Game::run_start_new() {
  run_count = std::min(CURRENCY_CAP, sat::add(run_count, 1));
  RunRecord r;
  r.active = true;
  r.lv = clamp_level(run_cp);
  r.seed = eng::global_rng().randi_range(0, 2'147'483'647);
  r.picks = 0;
  r.starter = true;
  run_state = std::move(r);
  ++run_token_;
  run_paid_lvl_ = 0;
  save_game();
}

Game::RunLevel Game::run_begin_level(int grid_n, const RunOfferRoll& roll) {
  if (!run_state.active) run_start_new();
  RunLevel L;
  L.lvl = run_level();
  run_state.lv = L.lvl;
  L.quota = run_quota(L.lvl);
  const auto bosses = adv_bosses_for(L.lvl);
  L.boss = bosses.empty() ? std::string{} : bosses.front();
  L.curse = L.boss.empty() ? std::string{} : run_curse_of_boss(L.boss);
  L.balls = std::min<int64_t>(1000, sat::add(3, run_mod_count("extra_ball")));
  L.nudges = run_has_mod("tilt") ? 3 : 0;
  if (run_state.starter) {
    run_state.starter = false;
    L.kit_given = true;
    std::vector<int> free = run_free_slots(std::max(0, grid_n));
    eng::global_rng().shuffle(free);
    auto take = [&free](int& slot) {
      if (free.empty()) return false;
      slot = free.back();
      free.pop_back();
      return true;
    };
    const auto best = run_best_owned_dishes();
    for (size_t i = 0; i < best.size() && i < 2; ++i) {
      int slot = 0;
      if (!take(slot)) break;
      run_state.pieces[std::to_string(slot)] = {"foodie", best[i]};
    }
    const int64_t rolls = run_kit_picks(L.lvl) - 2;
    for (int64_t k = 0; k < rolls && roll; ++k) {
      const RunOffer o = roll();
      if (o.kind == RunOffer::Kind::Mod && !o.id.empty()) {
        int64_t& n = run_state.mods[o.id];
        n = std::min<int64_t>(1000, n + 1);
      } else if (o.kind == RunOffer::Kind::Piece && PIECES.has(o.id)) {
        const int copies = o.id == "portal" ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
          int slot = 0;
          if (!take(slot)) break;  // a piece that finds no free slot is dropped
          run_state.pieces[std::to_string(slot)] = {o.id, o.id == "foodie" ? o.dish : ""};
        }
      }
    }
  }
  run_prune_pieces();
  run_paid_lvl_ = 0;
  save_game();
  return L;
}

Game::RunPay Game::run_clear_level(uint64_t token, int64_t lvl) {
  RunPay pay;
  if (!run_state.active || token != run_token_ || lvl != run_level() || run_paid_lvl_ == lvl)
    return pay;
  run_paid_lvl_ = lvl;
  pay.paid = true;
  pay.gold = sat::mul(run_has_mod("gold_rush") ? 18 : 12, lvl);
  Bundle gain = Bundle::of_coins(pay.gold);
  if (!adv_bosses_for(lvl).empty()) {
    pay.gems = 25;
    gain.gems = pay.gems;
    run_cp = std::max(run_cp, clamp_level(lvl + 1));
    auto best = run_best_owned_dishes();
    best.resize(std::min<size_t>(best.size(), 5));
    pay.dish = best[eng::global_rng().pick_index(best.size())];
    gain.cards[pay.dish] = 1;
  }
  run_best = std::max(run_best, lvl);
  adventure_level = std::max(adventure_level, clamp_level(lvl + 1));
  add_xp(1.0 + 0.3 * static_cast<double>(lvl));
  grant(gain);  // one save, one state_changed
  return pay;
}

bool Game::run_next_level(uint64_t token, int64_t lvl) {
  if (!run_state.active || token != run_token_ || lvl != run_level()) return false;
  run_state.lv = clamp_level(lvl + 1);
  mark_dirty();
  return true;
}

Game::RunPay Game::run_over(uint64_t token, int64_t lvl) {
  RunPay pay;
  if (!run_state.active || token != run_token_) return pay;
  pay.paid = true;
  const int64_t reached = clamp_level(lvl);
  run_best = std::max(run_best, reached - 1);
  pay.gems = std::max<int64_t>(0, (reached - 1) / 2);
  run_state = RunRecord{};
  ++run_token_;
  run_paid_lvl_ = 0;
  if (pay.gems > 0) {
    grant(Bundle::of_gems(pay.gems));  // saves once
  } else {
    save_game();
    state_changed.emit();
  }
  return pay;
}
