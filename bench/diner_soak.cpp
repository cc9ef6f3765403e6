// The Dinner soak run and scene runner: the whole game (Game, then Main) with a few extra script
// actions, a watcher that samples the live tree once a game minute, and checks at the end.
//
//   diner_soak --headless --frames 216000 --draw-every 1000000 --save-dir DIR --soak
//   diner_soak --headless --script FILE --frames N --save-dir DIR     (scenes for screenshots)
//
// Every flag of the game executable works (see README.md). Extra flags:
//   --soak       from frame 2: account level 12, auto-play and idle service on; at the end print
//                one JSON line of figures and answer 1 when a check fails
// Extra script actions: `level N` (account level), `gold N`, `autoplay` (switch auto-play on the
// Dinner), `idle` (switch idle service), `adventure N` (start Story Road level N on the Dinner),
// `showcase` (a furnished floor of eight tables with dishes and every guest type and boss
// already logged, before the Dinner is built anew),
// `boss ID` (drop an adventure boss on the Dinner now), `serve` (every guest on the Dinner is
// fed past its need, so it leaves happy), `screen KEY`.
//
// Checks of --soak: no live node or body count grows past its first steady state (the largest
// count of the first 10 game minutes, plus a margin of the board's own churn: guests, hands,
// floaters), no table spot overlaps another, gold never went negative, and the save written at
// the end loads back.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Font.h"
#include "engine/PhysicsBody.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "shell/Main.h"

namespace {

struct Counts {
  int64_t nodes = 0, bodies = 0;
};

void count_tree(const eng::Node* n, Counts& c) {
  ++c.nodes;
  if (dynamic_cast<const eng::PhysicsBody*>(n)) ++c.bodies;
  for (const auto& ch : n->children()) count_tree(ch.get(), c);
}

BattleScreen* dinner(Main* m) {
  return m ? dynamic_cast<BattleScreen*>(m->current_screen()) : nullptr;
}

/// Samples the tree once per game minute and keeps the figures the checks need.
class SoakWatch : public eng::Node {
 public:
  SoakWatch() : Node("SoakWatch") { set_process(true); }
  std::vector<Counts> samples;
  int64_t min_coins = INT64_MAX;
  int64_t overlaps = 0;
  int64_t frames = 0;
  bool soak = false;
  eng::Ref<Main> shell;
  eng::Ref<Game> game;

 protected:
  void _process(double) override {
    ++frames;
    Game* g = game.get();
    if (!g) return;
    min_coins = std::min(min_coins, g->coins.value());
    if (soak && frames == 2) {
      g->account_level = std::max(g->account_level, 12);
      g->auto_on = true;
      if (BattleScreen* b = dinner(shell.get()); b && !b->autoplay().on()) b->_toggle_autoplay();
    }
    if (soak && frames % 600 == 0)
      if (BattleScreen* b = dinner(shell.get()); b && !b->autoplay().on()) b->_toggle_autoplay();
    if (frames % 3600 == 0) {
      Counts c;
      count_tree(tree()->root(), c);
      samples.push_back(c);
      if (BattleScreen* b = dinner(shell.get()); b && b->built) {
        for (int i = 0; i < static_cast<int>(g->layout.size()); ++i)
          overlaps += static_cast<int64_t>(
              b->editor().rules().overlaps(i, b->_entry_pos(g->layout[i])).size());
      }
    }
  }
};

bool int_arg(const std::vector<std::string>& a, long& out) {
  if (a.size() != 1 || a[0].empty()) return false;
  char* end = nullptr;
  out = std::strtol(a[0].c_str(), &end, 10);
  return *end == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --soak is this tool's own flag; every other one is the game's.
  bool soak = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--soak")
      soak = true;
    else
      args.push_back(argv[i]);
  }
  eng::AppOptions opts;
  std::string error;
  if (!eng::parse_app_options(static_cast<int>(args.size()), args.data(), opts, error)) {
    std::fprintf(stderr, "diner_soak: %s\n", error.c_str());
    return 2;
  }
  eng::App app(opts);
  if (!app.init(error)) {
    std::fprintf(stderr, "diner_soak: %s\n", error.c_str());
    return 1;
  }
  eng::install_fallback_fonts();
  auto* game = app.tree().root()->add<Game>(app.save_dir());
  auto* shell = app.tree().root()->add<Main>();
  auto* watch = app.tree().root()->add<SoakWatch>();
  watch->soak = soak;
  watch->game = eng::Ref<Game>(game);
  const eng::Ref<Game> gref(game);
  watch->shell = eng::Ref<Main>(shell);
  eng::Ref<Main> sref(shell);

  app.add_script_action("screen", [sref](const std::vector<std::string>& a) {
    if (a.size() != 1) return false;
    if (Main* m = sref.get()) m->show_screen(a[0]);
    return true;
  });
  app.add_script_action("level", [gref](const std::vector<std::string>& a) {
    long n = 0;
    if (!int_arg(a, n) || !gref.get()) return false;
    gref.get()->account_level = static_cast<int>(std::clamp<long>(n, 1, Game::MAX_LEVEL));
    gref.get()->state_changed.emit();
    return true;
  });
  app.add_script_action("gold", [gref](const std::vector<std::string>& a) {
    long n = 0;
    if (!int_arg(a, n) || !gref.get()) return false;
    gref.get()->debug_set(&GameState::coins, n);  // capped into range, emits state_changed
    return true;
  });
  app.add_script_action("autoplay", [sref](const std::vector<std::string>&) {
    if (BattleScreen* b = dinner(sref.get())) b->_toggle_autoplay();
    return true;
  });
  app.add_script_action("idle", [sref](const std::vector<std::string>&) {
    if (BattleScreen* b = dinner(sref.get())) b->_toggle_auto();
    return true;
  });
  app.add_script_action("showcase", [gref](const std::vector<std::string>&) {
    Game* g = gref.get();
    if (!g) return false;
    struct Spot {
      double x, y;
      const char *table, *dish;
    };
    static const Spot SPOTS[] = {
        {0.50, 0.30, "royal", "matchi"}, {0.24, 0.40, "roundy", "sushio"},
        {0.76, 0.40, "bistro", "cuppy"}, {0.40, 0.52, "glassy", "boba"},
        {0.66, 0.60, "marble", "ramo"},  {0.22, 0.66, "picnic", "pizzo"},
        {0.48, 0.74, "neon", "macaro"},  {0.78, 0.78, "desko", "lobsto"},
    };
    g->layout.clear();
    for (const Spot& sp : SPOTS) {
      g->_add_item(sp.table);
      g->_add_item(sp.dish);
      LayoutEntry e;
      e.x = sp.x;
      e.y = sp.y;
      e.table = sp.table;
      e.dish = sp.dish;
      g->layout.push_back(e);
    }
    g->spaces_owned = static_cast<int64_t>(g->layout.size());
    // Every guest type and boss already met: no scanner holds the board in a scene.
    for (const auto& row : Game::CUSTOMER_TYPES) g->cust_seen.insert(row.id);
    for (const auto& row : Game::BOSS_INFO) g->boss_seen.insert(row.id);
    g->new_item_queue.clear();
    g->save_game();
    return true;
  });
  app.add_script_action("boss", [sref](const std::vector<std::string>& a) {
    if (a.size() != 1) return false;
    if (BattleScreen* b = dinner(sref.get())) b->bosses().spawn(a[0]);
    return true;
  });
  app.add_script_action("serve", [sref, gref](const std::vector<std::string>&) {
    BattleScreen* b = dinner(sref.get());
    Game* g = gref.get();
    if (!b || !g) return true;
    for (eng::RigidBody* ball : b->_balls())
      if (GuestRecord* rec = b->service().guest(ball))
        rec->sat = 3.0 * g->sat_need() * rec->needmult;
    return true;
  });
  app.add_script_action("adventure", [sref, gref](const std::vector<std::string>& a) {
    long n = 0;
    Game* g = gref.get();
    if (!int_arg(a, n) || !g) return false;
    g->adv_fail();
    g->adventure_level = std::max<long>(1, n);
    g->adv_start();
    if (Main* m = sref.get()) m->show_screen("battle");
    return true;
  });

  const int rc = app.run();
  if (!soak) return rc;

  // --- Figures and checks --------------------------------------------------------------------
  game->save_game();
  bool ok = rc == 0;
  const auto& s = watch->samples;
  Counts first_max, last_max, overall_max;
  const size_t head = std::min<size_t>(10, s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    Counts& bucket = i < head ? first_max : last_max;
    bucket.nodes = std::max(bucket.nodes, s[i].nodes);
    bucket.bodies = std::max(bucket.bodies, s[i].bodies);
    overall_max.nodes = std::max(overall_max.nodes, s[i].nodes);
    overall_max.bodies = std::max(overall_max.bodies, s[i].bodies);
  }
  // The board's churn: at most a full board of guests (with their trails, HUDs and floaters).
  const int64_t seats = game->cust_capacity();
  const bool nodes_ok = last_max.nodes <= first_max.nodes + 60 * seats;
  const bool bodies_ok = last_max.bodies <= first_max.bodies + 2 * seats;
  const bool coins_ok = watch->min_coins >= 0;
  const bool layout_ok = watch->overlaps == 0;
  bool save_ok = false;
  int64_t saved_coins = -1;
  if (!app.save_dir().empty()) {
    // The running game still holds the folder, so the second reader reads without claiming it.
    Game reread(app.save_dir());
    save_ok = reread.load_outcome() == LoadOutcome::Busy && !reread.saving_enabled();
    saved_coins = reread.coins;
  }
  ok = ok && nodes_ok && bodies_ok && coins_ok && layout_ok && save_ok;
  std::printf(
      "{\"soak_frames\":%lld,\"game_minutes\":%.1f,\"samples\":%zu,"
      "\"nodes_first10_max\":%lld,\"nodes_last_max\":%lld,\"nodes_max\":%lld,"
      "\"bodies_first10_max\":%lld,\"bodies_last_max\":%lld,\"bodies_max\":%lld,"
      "\"min_coins\":%lld,\"coins\":%lld,\"saved_coins\":%lld,\"layout_spots\":%zu,"
      "\"overlaps\":%lld,\"account_level\":%d,\"dinner_lvl\":%lld,\"save_loads\":%s,\"ok\":%s}\n",
      static_cast<long long>(watch->frames), watch->frames / 3600.0, s.size(),
      static_cast<long long>(first_max.nodes), static_cast<long long>(last_max.nodes),
      static_cast<long long>(overall_max.nodes), static_cast<long long>(first_max.bodies),
      static_cast<long long>(last_max.bodies), static_cast<long long>(overall_max.bodies),
      static_cast<long long>(watch->min_coins), static_cast<long long>(game->coins),
      static_cast<long long>(saved_coins), game->layout.size(),
      static_cast<long long>(watch->overlaps), game->account_level,
      static_cast<long long>(game->dinner_lvl), save_ok ? "true" : "false", ok ? "true" : "false");
  return ok ? 0 : 1;
}
