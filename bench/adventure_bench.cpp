// The adventure bench: Story Road levels 1 to 10 played out on the Dinner board, ten seeds each,
// by a fixed floor that a level-5 account can own, with no player input (the level's guests fall
// in on their own; auto-play stands still during a level). Headless and deterministic: every run
// gets a fresh singleton saving into a temporary folder, a manual clock and a seeded generator.
//
//   adventure_bench [--levels N] [--seeds N] [--account L] [--trace] [--full]
//
// --full plays the same levels on a late account's eight-table floor instead, for comparison.
// --trace also prints every guest as it leaves (satisfaction, need, bounces, bars).
//
// Prints one line per level:
//   level=N wins=W of=S avg_happy=H.H guests=G target=T avg_end_s=E.E judged=J fed=F avg_fill=R
// (judged: guests that left before the level ended, over all seeds; fed: of them, those that
// ate at all; avg_fill: their mean satisfaction / need at the exit, the middle hole included)
// and a last line with the total win rate.
//
// The floor: the three spots a level-5 account has bought (the free one, then the ones that
// open at account levels 2 and 4), furnished with the starter tables and one common dish of
// three different food classes, every card at level 2.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

namespace {

struct Spot {
  double x, y;
  const char* table;
  const char* dish;
};

/// A level-5 floor: three spots, starter tables, common dishes of three classes.
constexpr Spot FLOOR[] = {
    {0.50, 0.42, "roundy", "burgz"},
    {0.28, 0.62, "picnic", "cuppy"},
    {0.72, 0.62, "bistro", "sippy"},
};

/// For comparison (--full): the eight-table floor of a late account, tables and dishes up to S.
constexpr Spot FULL_FLOOR[] = {
    {0.50, 0.30, "royal", "matchi"}, {0.24, 0.40, "roundy", "sushio"},
    {0.76, 0.40, "bistro", "cuppy"}, {0.40, 0.52, "glassy", "boba"},
    {0.66, 0.60, "marble", "ramo"},  {0.22, 0.66, "picnic", "pizzo"},
    {0.48, 0.74, "neon", "macaro"},  {0.78, 0.78, "desko", "lobsto"},
};
bool g_full = false;

struct RunResult {
  bool won = false;
  int64_t happy = 0, total = 0, target = 0;
  int left = 0;      ///< guests that left the board (judged)
  int fed = 0;       ///< of them, guests that ate at all (satisfaction above 0)
  double ratio = 0;  ///< sum of their satisfaction / need at the exit
  double end_s = 0;
};

bool g_trace = false;

RunResult play_level(int level, uint64_t seed, int account) {
  RunResult out;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("adventure_bench_" + std::to_string(::getpid()) + "_" + std::to_string(level) +
                    "_" + std::to_string(seed));
  std::filesystem::remove_all(dir);
  eng::clock().set_manual(1'760'000'000.0);
  eng::global_rng().set_seed(seed);
  {
    auto tree = std::make_unique<eng::SceneTree>();
    tree->set_canvas_size({1080, 1920});
    auto* g = tree->root()->add<Game>(dir.string());
    g->tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};
    g->account_level = account;
    g->layout.clear();
    const Spot* floor = g_full ? FULL_FLOOR : FLOOR;
    const size_t spots = g_full ? std::size(FULL_FLOOR) : std::size(FLOOR);
    for (size_t i = 0; i < spots; ++i) {
      const Spot& s = floor[i];
      g->_add_item(s.table);
      g->_add_item(s.dish);
      g->card_lvl[s.table] = 2;
      g->card_lvl[s.dish] = 2;
      LayoutEntry e;
      e.x = s.x;
      e.y = s.y;
      e.table = s.table;
      e.dish = s.dish;
      g->layout.push_back(e);
    }
    g->spaces_owned = static_cast<int64_t>(g->layout.size());
    // Every guest type and boss already met: no first-sighting scan holds the board.
    for (const auto& row : Game::CUSTOMER_TYPES) g->cust_seen.insert(row.id);
    for (const auto& row : Game::BOSS_INFO) g->boss_seen.insert(row.id);
    g->adventure_level = level;
    g->adv_start();
    out.total = g->adv_total;
    out.target = g->adv_target;
    auto* screen = tree->root()->add<BattleScreen>(*g);
    std::map<uint64_t, bool> told;
    // At most three game minutes a level; the level ends long before.
    const int max_frames = 60 * 180;
    int f = 0;
    for (; f < max_frames && g->adv_active; ++f) {
      eng::clock().advance(1.0 / 60.0);
      tree->iteration(1.0 / 60.0);
      for (eng::RigidBody* b : screen->_balls()) {
        GuestRecord* rec = screen->service().guest(b);
        if (!rec || !screen->service().marks().left(b) || told[b->id()] || !g->adv_active) continue;
        told[b->id()] = true;
        const double need = g->sat_need() * (rec->needmult > 0 ? rec->needmult : 1.0);
        ++out.left;
        out.fed += rec->sat > 0 ? 1 : 0;
        out.ratio += need > 0 ? rec->sat / need : 0;
        if (!g_trace) continue;
        std::printf("  t=%.1f guest sat=%.1f need=%.1f bounces=%d bars=%d crave=%s\n", f / 60.0,
                    rec->sat, g->sat_need() * rec->needmult, rec->bounces, rec->bars,
                    rec->crave.c_str());
      }
    }
    out.end_s = f / 60.0;
    out.happy = g->adv_prog;
    out.won = !g->adv_active && g->adventure_level > level;
  }
  std::filesystem::remove_all(dir);
  return out;
}

int arg_int(int argc, char** argv, const char* name, int def) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return def;
}

}  // namespace

int main(int argc, char** argv) {
  const int levels = std::clamp(arg_int(argc, argv, "--levels", 10), 1, 100);
  const int seeds = std::clamp(arg_int(argc, argv, "--seeds", 10), 1, 1000);
  const int account = std::clamp(arg_int(argc, argv, "--account", 5), 1, Game::MAX_LEVEL);
  for (int i = 1; i < argc; ++i) {
    g_trace = g_trace || std::strcmp(argv[i], "--trace") == 0;
    g_full = g_full || std::strcmp(argv[i], "--full") == 0;
  }
  int all_wins = 0;
  for (int level = 1; level <= levels; ++level) {
    int wins = 0, left = 0, fed = 0;
    double happy = 0, end_s = 0, ratio = 0;
    int64_t total = 0, target = 0;
    for (int s = 0; s < seeds; ++s) {
      const RunResult r = play_level(level, 1000 + 17 * static_cast<uint64_t>(s), account);
      wins += r.won ? 1 : 0;
      happy += static_cast<double>(r.happy);
      end_s += r.end_s;
      left += r.left;
      fed += r.fed;
      ratio += r.ratio;
      total = r.total;
      target = r.target;
    }
    all_wins += wins;
    std::printf(
        "level=%d wins=%d of=%d avg_happy=%.1f guests=%lld target=%lld avg_end_s=%.1f "
        "judged=%d fed=%d avg_fill=%.2f\n",
        level, wins, seeds, happy / seeds, static_cast<long long>(total),
        static_cast<long long>(target), end_s / seeds, left, fed, left > 0 ? ratio / left : 0.0);
    std::fflush(stdout);
  }
  std::printf("total wins=%d of=%d account_level=%d\n", all_wins, levels * seeds, account);
  eng::clock().set_real();
  return 0;
}
