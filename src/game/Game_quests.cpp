// The quest board's rules: starter quests, questlines, the daily board (login gift, daily
// quests, the play-all prize) and the achievements with their badges.
//
// The day: `_today()` is the local calendar date of eng::clock(), the date whose midnight the
// board's "Resets in" countdown (Clock::seconds_to_midnight) runs to, so the countdown and the
// rollover agree to the second. `daily` only ever holds the current day; `_ensure_daily`
// replaces it when the date moves on, which keeps the save flat however many days are played.
// A clock set back before the record's day keeps the record (nothing is granted twice), up to
// MAX_CLOCK_SKEW_DAYS; a record further ahead is dropped.
//
// Streak: taking the gift on consecutive days grows the streak by one a day up to
// GIFT_STREAK_CAP; a day without the gift starts it again at 1.
#include <algorithm>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/Game.h"

using content::QuestRec;

const std::vector<std::string> Game::DAILY_GAMES = {"sudoku",  "blockfall", "memory",
                                                    "breaker", "coinpush",  "blackjack"};

namespace {
constexpr int64_t MAX_CLOCK_SKEW_DAYS = 2;

// The streak of the day `today` that follows a record: one more when yesterday's gift was taken,
// else 1; within 1..cap.
int64_t streak_for(const GameState::DailyRecord& d, int64_t today, int64_t cap) {
  if (d.day == today) return std::clamp<int64_t>(d.streak, 1, cap);
  const bool kept_up = d.day > 0 && d.day == today - 1 && d.gift;
  return kept_up ? std::min(cap, std::max<int64_t>(1, d.streak) + 1) : 1;
}
}  // namespace

int64_t Game::_today() const {
  return eng::clock().local_day();
}

void Game::_ensure_daily() {
  const int64_t today = _today();
  // A stamp a day or two ahead is a clock set back (keep it: nothing pays twice); one further
  // ahead is a broken or edited save and is dropped, so the board never locks for good.
  if (daily_allgames_claimed > today + MAX_CLOCK_SKEW_DAYS) daily_allgames_claimed = 0;
  if (daily.day == today || (today < daily.day && daily.day - today <= MAX_CLOCK_SKEW_DAYS)) return;
  DailyRecord next;
  next.day = today;
  next.streak = streak_for(daily, today, GIFT_STREAK_CAP);
  daily = std::move(next);
  mark_dirty();
}

int64_t Game::quest_counter(std::string_view stat) const {
  if (stat == "account_level") return account_level;
  if (stat == "best_streak") return best_streak;
  if (stat == "guests_met") return static_cast<int64_t>(cust_seen.size());
  if (stat == "story_cleared") return std::max<int64_t>(0, adventure_level - 1);
  if (stat == "cards_owned") {
    int64_t n = 0;
    for (const auto& [id, copies] : owned)
      if (copies > 0 && (is_dish(id) || is_table(id))) ++n;
    return n;
  }
  auto it = stats.find(std::string(stat));
  return it == stats.end() ? 0 : std::max<int64_t>(0, it->second);
}

std::string Game::bundle_text(const Bundle& b) {
  std::string out;
  auto part = [&out](int64_t n, const char* word) {
    if (n <= 0) return;
    if (!out.empty()) out += ", ";
    out += std::to_string(n) + " " + word;
  };
  part(b.coins, "gold");
  part(b.gems, "gems");
  part(b.materials, "materials");
  part(b.essence, "essence");
  part(b.pepper, "pepper");
  part(b.salt, "salt");
  part(b.chests, "chests");
  part(b.keys, "keys");
  for (const auto& [id, n] : b.cards) {
    if (n <= 0) continue;
    const auto& rec = content::DISHES[id].found() ? content::DISHES[id] : content::TABLES[id];
    if (!out.empty()) out += ", ";
    out += std::to_string(n) + " " + (rec.found() ? rec.name : id);
  }
  return out.empty() ? "nothing" : out;
}

void Game::_quest_grant(const Bundle& b) {
  if (!b.empty()) {
    grant(b);  // saves once and emits state_changed
    return;
  }
  save_game();
  state_changed.emit();
}

// ===== Starter quests ===========================================================================

int64_t Game::starter_stat(const QuestRec& q) const {
  return quest_counter(q.stat);
}

bool Game::starter_ready(const QuestRec& q) const {
  return q.found() && !starter_claimed.count(q.id) &&
         starter_stat(q) >= std::max<int64_t>(1, q.need);
}

std::string Game::starter_reward_text(const QuestRec& q) const {
  return bundle_text(q.reward);
}

bool Game::starter_claim(const std::string& key) {
  _ensure_daily();
  const QuestRec& q = STARTER_QUESTS[key];
  if (!starter_ready(q)) return false;
  starter_claimed.insert(key);
  _quest_grant(q.reward);  // saves once and emits state_changed
  return true;
}

// ===== Questlines ===============================================================================

int64_t Game::qline_tier(std::string_view id) const {
  auto it = quest_tier.find(std::string(id));
  return it == quest_tier.end() ? 0 : std::clamp<int64_t>(it->second, 0, 1000);
}

int64_t Game::qline_stat(std::string_view id) const {
  const auto& l = QUESTLINES[id];
  return l.found() ? quest_counter(l.stat) : 0;
}

int64_t Game::qline_goal(std::string_view id) const {
  const auto& l = QUESTLINES[id];
  if (!l.found()) return 1;
  return std::max<int64_t>(1, sat::grow(std::max<int64_t>(1, l.base), std::max(1.0, l.growth),
                                        qline_tier(id), CURRENCY_CAP));
}

bool Game::qline_ready(std::string_view id) const {
  return QUESTLINES[id].found() && qline_stat(id) >= qline_goal(id);
}

Bundle Game::qline_reward(std::string_view id) const {
  const auto& l = QUESTLINES[id];
  if (!l.found()) return {};
  const int64_t n = qline_tier(id) + 1;
  Bundle b = l.reward;
  b.coins = sat::mul(b.coins, n);
  b.gems = sat::mul(b.gems, n);
  b.materials = sat::mul(b.materials, n);
  b.essence = sat::mul(b.essence, n);
  return b;
}

std::string Game::qline_reward_text(std::string_view id) const {
  return "Tier " + std::to_string(qline_tier(id) + 1) + " reward: " + bundle_text(qline_reward(id));
}

bool Game::qline_claim(const std::string& id) {
  _ensure_daily();
  if (!qline_ready(id) || qline_tier(id) >= 1000) return false;
  const Bundle b = qline_reward(id);
  quest_tier[id] = qline_tier(id) + 1;
  _quest_grant(b);
  return true;
}

// ===== Daily quests =============================================================================

std::vector<QuestRec> Game::daily_defs(bool advanced) const {
  std::vector<QuestRec> out;
  for (const auto& row : DAILY_QUESTS) {
    const QuestRec& q = row.rec;
    if (!advanced && q.mode.empty()) out.push_back(q);
    if (advanced && !q.mode.empty() && !mode_locked(q.mode) && !mode_disabled(q.mode))
      out.push_back(q);
  }
  return out;
}

int64_t Game::daily_progress(std::string_view key) const {
  if (daily.day != _today()) return 0;
  auto it = daily.progress.find(std::string(key));
  return it == daily.progress.end() ? 0 : std::max<int64_t>(0, it->second);
}

bool Game::daily_claimed(std::string_view key) const {
  const int64_t t = _today();
  // A record from a later day (the clock was set back) counts as claimed: nothing pays twice.
  return t < daily.day || (t == daily.day && daily.claimed.count(std::string(key)) > 0);
}

std::string Game::daily_reward_text(const QuestRec& q) const {
  return bundle_text(q.reward);
}

void Game::_daily_bump(const std::string& stat, int64_t n) {
  if (n <= 0) return;
  _ensure_daily();
  for (const auto& row : DAILY_QUESTS) {
    if (row.rec.stat != stat) continue;
    int64_t& v = daily.progress[row.id];
    v = std::clamp<int64_t>(sat::add(v, n), 0, CURRENCY_CAP);
  }
}

bool Game::quest_claim(const std::string& key) {
  _ensure_daily();
  const QuestRec& q = DAILY_QUESTS[key];
  if (!q.found() || daily_claimed(key)) return false;
  if (!q.mode.empty() && (mode_locked(q.mode) || mode_disabled(q.mode))) return false;
  if (daily_progress(key) < std::max<int64_t>(1, q.need)) return false;
  daily.claimed.insert(key);
  _quest_grant(q.reward);
  return true;
}

// ===== Login gift ===============================================================================

int64_t Game::gift_streak() const {
  const int64_t t = _today();
  return t < daily.day ? std::clamp<int64_t>(daily.streak, 1, GIFT_STREAK_CAP)
                       : streak_for(daily, t, GIFT_STREAK_CAP);
}

bool Game::gift_taken() const {
  const int64_t t = _today();
  return t < daily.day || (t == daily.day && daily.gift);
}

Bundle Game::gift_for(int64_t streak) {
  streak = std::clamp<int64_t>(streak, 1, GIFT_STREAK_CAP);
  return Bundle{.coins = 50 * streak, .gems = 5 * streak, .materials = 1 + streak / 2};
}

bool Game::gift_claim() {
  _ensure_daily();
  if (gift_taken()) return false;
  daily.gift = true;
  _quest_grant(gift_for(gift_streak()));
  return true;
}

// ===== Play-all prize ===========================================================================

void Game::quest_note_game(const std::string& key) {
  if (key.empty()) return;
  _ensure_daily();
  ach_bump("minigames");
  if (std::find(DAILY_GAMES.begin(), DAILY_GAMES.end(), key) != DAILY_GAMES.end())
    daily.games.insert(key);
}

int Game::daily_allgames_progress() const {
  if (daily.day != _today()) return 0;
  int n = 0;
  for (const std::string& k : DAILY_GAMES) n += daily.games.count(k) ? 1 : 0;
  return std::min(n, DAILY_GAMES_GOAL);
}

bool Game::daily_allgames_claimed_today() const {
  return daily_allgames_claimed >= _today();  // later stamps: the clock was set back
}

bool Game::daily_allgames_ready() const {
  return !daily_allgames_claimed_today() && daily_allgames_progress() >= DAILY_GAMES_GOAL;
}

bool Game::daily_allgames_claim() {
  _ensure_daily();
  if (!daily_allgames_ready()) return false;
  std::vector<std::string> pool;
  for (const auto& row : TABLES) pool.push_back(row.id);
  daily_allgames_claimed = _today();
  Bundle b;
  if (!pool.empty())
    b.cards[pool[eng::global_rng().pick_index(pool.size())]] = 1;
  else
    b.gems = 20;  // a build without tables still pays something
  _quest_grant(b);
  return true;
}

// ===== Achievements =============================================================================

bool Game::ach_done(std::string_view key) const {
  return ach_claimed.count(std::string(key)) > 0;
}

bool Game::ach_ready(std::string_view key) const {
  const auto& a = ACHIEVEMENTS[key];
  return a.found() && !ach_done(key) && quest_counter(a.stat) >= std::max<int64_t>(1, a.need);
}

std::string Game::ach_reward_text(std::string_view key) const {
  const auto& a = ACHIEVEMENTS[key];
  if (!a.found()) return {};
  return bundle_text(a.reward) + " + a badge";
}

bool Game::ach_claim(const std::string& key) {
  _ensure_daily();
  if (!ach_ready(key)) return false;
  ach_claimed.insert(key);
  _quest_grant(ACHIEVEMENTS[key].reward);
  return true;
}

int64_t Game::badge_count() const {
  int64_t n = 0;
  for (const std::string& k : ach_claimed) n += ACHIEVEMENTS.has(k) ? 1 : 0;
  return n;
}

double Game::badge_power_mult() const {
  return 1.0 + static_cast<double>(badge_count()) / 100.0;
}
