// Gear, the equipment slots and the workshop's forge: equipping keeps one piece in one slot and
// only owned pieces in slots, sales never strand an equipped piece, buffs act where they say,
// and the forge follows the clock (capped, never backwards) also across a save and a load.
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Clock.h"

namespace {

class GearTest : public GameTest {
 protected:
  // A game with some gear owned: whisk x1 (E, gold), ladle x3 (D, pot), cleaver x6 (B, xp).
  std::unique_ptr<Game> with_gear() {
    auto g = make();
    g->gear = {{"whisk", 1}, {"ladle", 3}, {"cleaver", 6}};
    return g;
  }
};

TEST_F(GearTest, LevelsFollowTheCopySteps) {
  auto g = make();
  // Steps 1, 3, 6, 10, 15: the next level is the first step above the copies.
  struct Case {
    int64_t copies;
    int level;
    int64_t next;  // 0: at the top ("MAX")
  };
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 3}, Case{2, 1, 3}, Case{3, 2, 6}, Case{9, 3, 10},
                        Case{15, 5, 0}, Case{400, 5, 0}}) {
    g->gear["ladle"] = c.copies;
    EXPECT_EQ(g->gear_level("ladle"), c.level) << c.copies;
    EXPECT_EQ(g->gear_next_step("ladle"), c.next) << c.copies;
  }
  EXPECT_EQ(static_cast<int>(Game::GEAR_LVL_STEPS.size()), 5);
  // The effect line grows with the level: ladle is 3 + 1 per level above 1.
  g->gear["ladle"] = 6;
  EXPECT_EQ(g->gear_buff_value("ladle"), 5);
  EXPECT_EQ(g->gear_effect_text("ladle"), "+5% pot cooking speed");
  EXPECT_EQ(g->gear_effect_text("nope"), "");
  EXPECT_FALSE(g->gear_info("nope").found());
}

TEST_F(GearTest, EquipMovesAPieceAndRefusesWhatIsNotOwned) {
  auto g = with_gear();
  EXPECT_TRUE(g->equip(0, "whisk"));
  EXPECT_TRUE(g->equip(2, "ladle"));
  EXPECT_EQ(g->equipped, (std::vector<std::string>{"whisk", "", "ladle", ""}));
  // The same piece into another slot moves it: one piece, one slot.
  EXPECT_TRUE(g->equip(3, "whisk"));
  EXPECT_EQ(g->equipped, (std::vector<std::string>{"", "", "ladle", "whisk"}));
  // A drop on a filled slot replaces its piece.
  EXPECT_TRUE(g->equip(2, "cleaver"));
  EXPECT_EQ(g->equipped_at(2), "cleaver");
  EXPECT_FALSE(g->gear_equipped("ladle"));
  // Refusals change nothing and save nothing.
  const auto before = g->equipped;
  const int64_t saves = g->saves_written();
  EXPECT_FALSE(g->equip(1, "mandoline"));  // in the catalogue, not owned
  EXPECT_FALSE(g->equip(1, "bogus"));      // not in the catalogue
  EXPECT_FALSE(g->equip(4, "ladle"));      // no such slot
  EXPECT_FALSE(g->equip(-1, "ladle"));
  EXPECT_FALSE(g->equip(1, ""));  // already empty
  EXPECT_EQ(g->equipped, before);
  EXPECT_EQ(g->saves_written(), saves);
  // Emptying a slot saves once.
  EXPECT_TRUE(g->equip(3, ""));
  EXPECT_EQ(g->equipped_at(3), "");
  EXPECT_EQ(g->saves_written(), saves + 1);
}

TEST_F(GearTest, SellingNeverTakesTheOnlyCopyOfAnEquippedPiece) {
  auto g = with_gear();
  g->equip(0, "whisk");
  g->equip(1, "ladle");
  const int64_t coins = g->coins;
  // The only copy of an equipped piece is refused; nothing changes.
  EXPECT_FALSE(g->can_sell_gear("whisk"));
  EXPECT_EQ(g->sell_gear("whisk"), 0);
  EXPECT_EQ(g->gear_count("whisk"), 1);
  EXPECT_EQ(g->coins, coins);
  // A spare copy of an equipped piece sells; the last one then stays.
  EXPECT_EQ(g->sell_gear("ladle"), g->gear_sell_value("ladle"));
  EXPECT_EQ(g->sell_gear("ladle"), 50);
  EXPECT_EQ(g->gear_count("ladle"), 1);
  EXPECT_FALSE(g->can_sell_gear("ladle"));
  EXPECT_EQ(g->coins, coins + 100);
  // Unequipped, the last copy sells and the key goes.
  g->equip(0, "");
  EXPECT_EQ(g->sell_gear("whisk"), 25);
  EXPECT_EQ(g->gear.count("whisk"), 0u);
  EXPECT_EQ(g->sell_gear("whisk"), 0);  // nothing left
  EXPECT_EQ(g->sell_gear("bogus"), 0);
}

TEST_F(GearTest, OnlyEquippedGearActsWhereItsTextSays) {
  auto g = with_gear();
  g->gear["chefknife"] = 1;  // A, gold +8 %
  const double pot = g->pot_interval_eff();
  const double line = g->cust_interval_eff();
  const double gold = g->incr_mult();
  EXPECT_DOUBLE_EQ(g->gear_mult("gold"), 1.0);  // owned is not enough
  g->equip(0, "whisk");                         // +2 % gold
  g->equip(1, "chefknife");                     // +8 % gold
  g->equip(2, "ladle");                         // +4 % pot (Lv 2)
  EXPECT_DOUBLE_EQ(g->gear_mult("gold"), 1.10);
  EXPECT_DOUBLE_EQ(g->incr_mult(), gold * 1.10);
  EXPECT_NEAR(g->pot_interval_eff(), pot / 1.04, 1e-9);
  EXPECT_DOUBLE_EQ(g->cust_interval_eff(), line);  // no "line" gear worn
  // Guest arrivals and the forge: the tongs (D, +3 %) and the mortar (S, +12 %).
  g->gear["tongs"] = 1;
  g->gear["mortar"] = 1;
  const double forge = g->forge_interval_eff();
  g->equip(0, "tongs");
  g->equip(1, "mortar");
  EXPECT_NEAR(g->cust_interval_eff(), line / 1.03, 1e-9);
  EXPECT_NEAR(g->forge_interval_eff(), forge / 1.12, 1e-9);
  // Experience: the cleaver (B, +10 % at Lv 3) adds its share of every gain.
  g->equip(3, "cleaver");
  g->account_level = 40;  // far from the next level: the gain stays in account_xp
  g->account_xp = 0;
  const int64_t xp = g->account_xp;
  g->add_xp(50);
  EXPECT_EQ(g->account_xp, xp + 55);
}

TEST_F(GearTest, TheForgeFillsOnTheClockCappedAndNeverBackwards) {
  auto g = make();
  g->forge_stock = 0;
  g->forge_progress = 0;
  const double iv = g->forge_interval_eff();
  const int64_t cap = g->forge_capacity();
  EXPECT_EQ(g->forge_seconds_left(), static_cast<int64_t>(iv));
  // A big jump forward (an hour away) fills to the capacity, no further.
  eng::clock().advance(iv * (cap + 5));
  g->tick();
  EXPECT_EQ(g->forge_stock, cap);
  EXPECT_EQ(g->forge_progress, 0);
  EXPECT_EQ(g->forge_seconds_left(), 0);  // full: no countdown
  // A forge from full restarts the count; the clock set back a day gains nothing.
  ASSERT_FALSE(g->smith_forge().empty());
  EXPECT_EQ(g->forge_stock, cap - 1);
  eng::clock().set_manual(eng::clock().unix_seconds() - 86400);
  g->tick();
  EXPECT_EQ(g->forge_stock, cap - 1);
  EXPECT_LT(g->forge_progress, 1.0);
  // Less than a second to go reads 0 s, and never below.
  g->forge_progress = iv - 0.4;
  EXPECT_EQ(g->forge_seconds_left(), 0);
  g->forge_progress = iv + 50;  // e.g. a faster interval took over
  EXPECT_EQ(g->forge_seconds_left(), 0);
}

TEST_F(GearTest, TheForgeCatchesUpOnLoadFromTheWallClock) {
  {
    auto g = make();
    g->forge_stock = 0;
    g->forge_progress = 0;
    ASSERT_TRUE(g->save_game());
  }
  const double iv = Game::FORGE_INTERVAL_S;
  // Away for two and a half crafts: two are ready, half of one gathered.
  eng::clock().set_manual(T0 + 2.5 * iv);
  auto g = make();
  EXPECT_EQ(g->forge_stock, 2);
  EXPECT_NEAR(g->forge_progress, 0.5 * iv, 1.0);
  ASSERT_TRUE(g->save_game());
  g.reset();
  // The clock went back past the save: nothing is gained and nothing lost.
  eng::clock().set_manual(T0);
  auto back = make();
  EXPECT_EQ(back->forge_stock, 2);
  EXPECT_NEAR(back->forge_progress, 0.5 * iv, 1.0);
}

TEST_F(GearTest, ForgingSpendsACraftGrantsWhatItMadeAndSavesOnce) {
  auto g = make();
  g->forge_stock = 40;  // more than the capacity is fine to spend in a test
  int gear_made = 0, tables_made = 0;
  for (int i = 0; i < 40; ++i) {
    const int64_t stock = g->forge_stock, saves = g->saves_written();
    const std::map<std::string, int64_t> gear = g->gear;
    const int64_t cards = [&] {
      int64_t n = 0;
      for (const auto& [id, c] : g->owned) n += c;
      return n;
    }();
    const Game::ForgeResult r = g->smith_forge();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(g->forge_stock, stock - 1);
    EXPECT_EQ(g->saves_written(), saves + 1);
    if (!r.table.empty()) {
      ++tables_made;
      EXPECT_TRUE(g->is_table(r.table));
      int64_t now = 0;
      for (const auto& [id, c] : g->owned) now += c;
      EXPECT_EQ(now, cards + 1);
    } else {
      ++gear_made;
      EXPECT_TRUE(g->gear_info(r.key).found());
      EXPECT_EQ(g->gear_count(r.key), (gear.count(r.key) ? gear.at(r.key) : 0) + 1);
    }
  }
  EXPECT_GT(gear_made, 0);
  EXPECT_EQ(g->smith_forges, 40);
  EXPECT_GT(g->smith_level(), 1);
  // Out of crafts: refused, nothing changes.
  g->forge_stock = 0;
  g->forge_progress = 0;
  const int64_t saves = g->saves_written();
  EXPECT_TRUE(g->smith_forge().empty());
  EXPECT_EQ(g->saves_written(), saves);
  EXPECT_EQ(g->smith_forges, 40);
}

TEST_F(GearTest, WorkshopLevelsAndRates) {
  auto g = make();
  struct Case {
    int64_t forges;
    int level;
    int64_t have, need;
  };
  // Level 1 needs 3 forges, level 2 needs 5, level 3 needs 7 ...
  for (const Case& c : {Case{0, 1, 0, 3}, Case{2, 1, 2, 3}, Case{3, 2, 0, 5}, Case{9, 3, 1, 7}}) {
    g->smith_forges = c.forges;
    EXPECT_EQ(g->smith_level(), c.level) << c.forges;
    EXPECT_EQ(g->smith_level_progress(), std::make_pair(c.have, c.need)) << c.forges;
  }
  g->smith_forges = Game::CURRENCY_CAP;
  EXPECT_EQ(g->smith_level(), Game::SMITH_MAX_LEVEL);
  EXPECT_EQ(g->smith_level_progress(), std::make_pair(int64_t{0}, int64_t{0}));
  // The odds add up to 100 % at every level, and rarer gear grows likelier with the level.
  double low_ss = 0;
  for (int64_t forges : {int64_t{0}, Game::CURRENCY_CAP}) {
    g->smith_forges = forges;
    double sum = 0;
    const auto rates = g->workshop_rates();
    ASSERT_EQ(rates.size(), 8u);
    for (const auto& r : rates) {
      sum += r.pct;
      EXPECT_TRUE(Game::RARITIES[r.rarity].found()) << r.rarity;
    }
    EXPECT_NEAR(sum, 100.0, 1e-9);
    EXPECT_EQ(rates.back().name, "Table");
    if (forges == 0)
      low_ss = rates[6].pct;
    else
      EXPECT_GT(rates[6].pct, low_ss);
  }
}

TEST_F(GearTest, MarketUnlockFollowsThePlazaLock) {
  auto g = make();
  // The plaza ("town") has no level lock: selling is open from the start, and the hint's level
  // and market_unlocked() read the same lock.
  EXPECT_FALSE(Game::MODE_LOCKS["town"].found());
  EXPECT_EQ(g->market_unlocked(), !g->mode_locked("town"));
  EXPECT_TRUE(g->market_unlocked());
}

TEST_F(GearTest, GearSurvivesASaveAndAHandEditedSaveIsBroughtIntoLine) {
  {
    auto g = with_gear();
    g->equip(0, "ladle");
    g->equip(1, "whisk");
    g->smith_forges = 7;
    g->forge_stock = 2;
    ASSERT_TRUE(g->save_game());
  }
  {
    auto g = make();
    EXPECT_EQ(g->gear_count("cleaver"), 6);
    EXPECT_EQ(g->equipped, (std::vector<std::string>{"ladle", "whisk", "", ""}));
    EXPECT_EQ(g->smith_forges, 7);
    EXPECT_EQ(g->forge_stock, 2);
  }
  // Edited: a doubled piece, a piece not owned, an unknown key, a zero count, seven slots and a
  // stock far over the capacity.
  auto j = nlohmann::json::parse(read_file(main_file()));
  auto& st = j["state"];
  st["gear"] = {{"ladle", 2}, {"whisk", 0}, {"mystery", 3}};
  st["equipped"] = {"ladle", "ladle", "whisk", "mystery", "cleaver", "x", "y"};
  st["forge_stock"] = 999;
  write_file(main_file(), j.dump());
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::Loaded);
  EXPECT_EQ(g->equipped, (std::vector<std::string>{"ladle", "", "", ""}));
  EXPECT_EQ(g->gear.count("whisk"), 0u);
  EXPECT_EQ(g->gear_count("mystery"), 3);  // kept, but it has no record and no slot
  EXPECT_EQ(g->forge_stock, g->forge_capacity());
  // An old save without any gear fields loads with the defaults.
  auto old = nlohmann::json::parse(read_file(main_file()));
  for (const char* k : {"gear", "equipped", "forge_stock", "forge_progress", "smith_forges"})
    old["state"].erase(k);
  write_file(main_file(), old.dump());
  g.reset();
  auto fresh = make();
  EXPECT_EQ(fresh->load_outcome(), LoadOutcome::Loaded);
  EXPECT_TRUE(fresh->gear.empty());
  EXPECT_EQ(fresh->equipped, (std::vector<std::string>(4, "")));
  EXPECT_EQ(fresh->forge_stock, 1);
}

}  // namespace
