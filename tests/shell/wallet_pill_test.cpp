// The top bar's pills follow every change of the wallet at once, whichever screen made it: the
// currencies change only through Game's economy core, which emits state_changed each time.
#include "ShellFixture.h"
#include "screens/BattleScreen.h"
#include "screens/DinnerRules.h"
#include "ui/UILib.h"

using namespace shell_test;

namespace {

std::string pill(Main* shell, const char* name) {
  auto* l = shell->get<eng::Label>(std::string("Root/TopBar/Pills/") + name + "/H/Value");
  return l ? l->text() : "(no pill)";
}

// The Dinner rebuilt on one worn-out roundy table, with `coins` gold.
BattleScreen* dinner_with_broken_table(ShellTest& t, int64_t coins) {
  LayoutEntry e;
  e.table = "roundy";
  e.broken = true;
  e.wear = DinnerRules::TABLE_HP;
  t.game->layout = {e};
  t.game->tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};  // no first-visit tips
  Game::debug_set(*t.game, &GameState::coins, coins);
  t.shell->show_screen("battle");
  auto* d = dynamic_cast<BattleScreen*>(t.shell->current_screen());
  for (int i = 0; i < 30 && d && !d->built; ++i) t.step(1);  // the board builds a frame later
  return d && d->built ? d : nullptr;
}

// One change made by a screen or the core, and the gold it leaves.
struct PillCase {
  const char* name;
  void (*act)(ShellTest& t, BattleScreen* dinner);
  int64_t coins_after;  // from 1000
};

const PillCase CASES[] = {
    {"table_repair",
     [](ShellTest&, BattleScreen* d) {
       d->editor().toggle_edit();  // guests may be on the board; the floor editor repairs meanwhile
       d->editor().menu().open(0);
     },
     1000 - BattleScreen::TABLE_FIX_COST},
    {"dinner_upgrade",
     [](ShellTest& t, BattleScreen* d) {
       Game::debug_set(*t.game, &GameState::coins, t.game->dinner_up_cost() + 1000);
       d->_upgrade_dinner();
     },
     1000},
    {"grant", [](ShellTest& t, BattleScreen*) { t.game->grant(Bundle::of_coins(234)); }, 1234},
    {"refund", [](ShellTest& t, BattleScreen*) { t.game->refund(Bundle::of_coins(66)); }, 1066},
};

class WalletPill : public ShellTest, public ::testing::WithParamInterface<PillCase> {};

TEST_P(WalletPill, FollowsTheChangeWithoutAFrame) {
  BattleScreen* d = dinner_with_broken_table(*this, 1000);
  ASSERT_NE(d, nullptr);
  GetParam().act(*this, d);
  EXPECT_EQ(game->coins, GetParam().coins_after);
  EXPECT_EQ(pill(shell, "CoinPill"), UILib::amt_txt(GetParam().coins_after));
}

INSTANTIATE_TEST_SUITE_P(Table, WalletPill, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
