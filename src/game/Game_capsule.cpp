// The capsule machine: prices, odds, machine levels, card versions with their pity count, shakers
// and the roll itself. The screen only shows what these answer.
//
// How a pull works:
// 1. A rarity is drawn from gacha_rates() (SS is never drawn: SS cards come only from the
//    "SUPER SOUVLAKI" chest). The card is a dish or table of that rarity, or of the nearest
//    lower rarity that has one.
// 2. A dish comes with a card version at finish_rate(); the pull that would make FIN_PITY
//    pulls in a row without one is made a dish that still misses a version, and gets one. The
//    version is drawn from finish_odds(); one the dish already owns is swapped for one it misses
//    (drawn by the same odds among the missing ones).
// 3. Once seasoning is open, half the pulls also give a shaker, pepper or salt alike.
// 4. Every pull is one step towards the next machine level; better levels shift the odds from
//    the common rarities towards the rare ones, up to GACHA_RATES_CAP_LVL.
#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "game/Game.h"

namespace {

// Odds per rarity rank (E .. SS) at machine level 1, and their change per level above 1. The
// changes add up to zero, so every level sums to 100. Level 1 already beats the pot's odds of a
// B card or better.
constexpr std::array<double, 7> RATE_BASE = {38.0, 28.0, 18.0, 10.0, 4.5, 1.5, 0.0};
constexpr std::array<double, 7> RATE_STEP = {-2.4, -0.6, 0.6, 1.0, 0.9, 0.5, 0.0};
// Which version a version pull gives, percent, in FINISH_ORDER.
constexpr std::array<std::pair<const char*, double>, 6> FINISH_ODDS = {{
    {"holo", 30.0},
    {"gold", 25.0},
    {"red", 15.0},
    {"purple", 15.0},
    {"ghost", 10.0},
    {"rainbow", 5.0},
}};
constexpr int64_t MAX_PULLS = 100;  // most pulls one roll takes

int rank_of(const std::string& rarity) {
  const auto& r = Game::RARITIES[rarity];
  return r.found() ? r.rank : 0;
}

// Draws one index of a list of weights (all zero: the first).
size_t draw(const std::vector<double>& w, eng::Rng& rng) {
  double total = 0;
  for (double x : w) total += std::max(0.0, x);
  if (!(total > 0)) return 0;
  double pick = rng.randf() * total;
  for (size_t i = 0; i < w.size(); ++i) {
    pick -= std::max(0.0, w[i]);
    if (pick < 0) return i;
  }
  return w.size() - 1;
}

}  // namespace

int64_t Game::capsule_cost(int64_t n) const {
  if (n <= 0) return 0;
  int64_t full = sat::mul(n, CAPSULE_GEMS);
  return n >= 10 ? full / 10 * 9 + (full % 10) * 9 / 10 : full;
}

bool Game::can_afford_capsule(int64_t n) const {
  return n > 0 && can_pay(Bundle::of_gems(capsule_cost(n)));
}

std::map<std::string, double> Game::gacha_rates_at(int64_t level) {
  const double steps = static_cast<double>(std::clamp<int64_t>(level, 1, GACHA_RATES_CAP_LVL) - 1);
  std::map<std::string, double> out;
  for (size_t r = 0; r < RARITY_ORDER.size() && r < RATE_BASE.size(); ++r)
    out[RARITY_ORDER[r]] = std::max(0.0, RATE_BASE[r] + RATE_STEP[r] * steps);
  return out;
}

std::map<std::string, double> Game::gacha_rates() const {
  return gacha_rates_at(gacha_lvl);
}

int64_t Game::gacha_need_for(int64_t level) {
  // 10 pulls for level 2, five more for each level after, never more than 60.
  return std::min<int64_t>(60, 10 + 5 * (std::max<int64_t>(level, 1) - 1));
}

std::pair<int64_t, int64_t> Game::gacha_progress() const {
  return {gacha_xp, gacha_need_for(gacha_lvl)};
}

double Game::finish_rate() const {
  // 5% at level 1, half a point more per level up to the odds' cap.
  return 0.05 +
         0.005 * static_cast<double>(std::clamp<int64_t>(gacha_lvl, 1, GACHA_RATES_CAP_LVL) - 1);
}

std::vector<std::pair<std::string, double>> Game::finish_odds(const std::string&) const {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& [fid, pct] : FINISH_ODDS)
    if (FINISHES.has(fid)) out.emplace_back(fid, pct);
  return out;
}

std::vector<std::string> Game::capsule_roll(int64_t n) {
  if (n <= 0 || n > MAX_PULLS) return {};
  if (!_take(Bundle::of_gems(capsule_cost(n)))) return {};  // refused: nothing changed

  eng::Rng& rng = eng::global_rng();
  last_pull_finishes.clear();
  last_pull_pepper = last_pull_salt = 0;

  // The card pools by rarity rank (never SS).
  std::array<std::vector<std::string>, 7> pool, dishes;
  for (const auto* t : {&DISHES, &TABLES})
    for (const auto& row : *t) {
      int r = rank_of(row.rec.rarity);
      if (r >= 6) continue;
      pool[r].push_back(row.id);
      if (t == &DISHES) dishes[r].push_back(row.id);
    }
  auto missing = [&](const std::string& id) {
    std::vector<double> w;
    for (const auto& [fid, pct] : finish_odds("")) w.push_back(has_finish(id, fid) ? 0.0 : pct);
    return w;
  };
  auto misses_any = [&](const std::string& id) {
    for (double x : missing(id))
      if (x > 0) return true;
    return false;
  };
  // The nearest rank at or below r (then above) whose list `of` passes `ok` has an entry.
  auto pick_from = [&](const std::array<std::vector<std::string>, 7>& of, int r,
                       auto ok) -> std::string {
    for (int step = 0; step < 12; ++step) {
      int rr = step <= r ? r - step : step;
      if (rr < 0 || rr >= 6) continue;
      std::vector<std::string> c;
      for (const auto& id : of[rr])
        if (ok(id)) c.push_back(id);
      if (!c.empty()) return c[rng.pick_index(c.size())];
    }
    return {};
  };

  const auto odds = finish_odds("");
  std::vector<double> rates;
  for (const auto& code : RARITY_ORDER) rates.push_back(gacha_rates()[code]);

  std::vector<std::string> rolled;
  for (int64_t i = 0; i < n; ++i) {
    const int r = static_cast<int>(draw(rates, rng));
    const bool forced = gacha_fin_pity + 1 >= FIN_PITY;
    std::string id;
    if (forced) id = pick_from(dishes, r, misses_any);
    if (id.empty()) id = pick_from(pool, r, [](const std::string&) { return true; });
    if (id.empty()) break;  // no cards at all
    _give(Bundle{.cards = {{id, 1}}});
    rolled.push_back(id);

    bool version = is_dish(id) && misses_any(id) && (forced || rng.chance(finish_rate()));
    if (version) {
      std::vector<double> w;
      for (const auto& o : odds) w.push_back(o.second);
      std::string fid = odds[draw(w, rng)].first;
      if (has_finish(id, fid)) fid = odds[draw(missing(id), rng)].first;  // swap a double
      finishes[id].push_back(fid);
      if (finish_on[id].empty()) finish_on[id] = fid;
      last_pull_finishes[id] = fid;
    }
    // A version resets the count; so does a pity pull that found nothing left to give.
    gacha_fin_pity = (version || forced) ? 0 : std::min<int64_t>(FIN_PITY, gacha_fin_pity + 1);

    if (ench_unlocked() && rng.chance(0.5)) ++(rng.chance(0.5) ? last_pull_pepper : last_pull_salt);

    gacha_xp = std::min<int64_t>(gacha_xp + 1, 1'000'000);
    while (gacha_xp >= gacha_need_for(gacha_lvl) && gacha_lvl < 1'000'000) {
      gacha_xp -= gacha_need_for(gacha_lvl);
      ++gacha_lvl;
    }
    // The odds move with the level, also inside a ten-pull.
    for (size_t k = 0; k < RARITY_ORDER.size(); ++k) rates[k] = gacha_rates()[RARITY_ORDER[k]];
  }
  _give(Bundle{.pepper = last_pull_pepper, .salt = last_pull_salt});
  ach_bump("capsule_pulls", static_cast<int64_t>(rolled.size()));
  _persist_and_signal(Persist::Save);
  return rolled;
}
