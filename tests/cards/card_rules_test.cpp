// Card rules without controls: listing and browse order, star tiers, finish loops, the shelf's
// name cut, the padlock, the popup's price, key and stat texts, upgrades and the reveal stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Texture.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

namespace {

// Place in RARITY_ORDER, lowest rarity first. An unknown rarity gives -1 and so ranks before all
// the known ones.
int rank_of(const std::string& r) {
  const auto& l = Game::RARITY_ORDER;
  auto it = std::find(l.begin(), l.end(), r);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

// A fresh game that owns exactly the given cards (one copy each).
struct Owning {
  Game g;
  // Clears first, so that no card a new game may start with slips into the browse lists.
  explicit Owning(std::initializer_list<const char*> ids) {
    g.owned.clear();
    for (const char* id : ids) g.owned[id] = 1;
  }
};

}  // namespace

TEST(CardOrder, EveryDishAndTableOnceByRarityThenName) {
  Game g;
  auto ids = UILib::sorted_ids(&g);
  ASSERT_EQ(ids.size(), Game::DISHES.size() + Game::TABLES.size());
  // The size check alone would miss one id listed twice in place of another; counting distinct ids
  // closes that gap.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  // Comparing neighbours is enough, as an order that holds for each pair holds for the whole list.
  for (size_t i = 1; i < ids.size(); ++i) {
    const auto& a = g.item_info(ids[i - 1]);
    const auto& b = g.item_info(ids[i]);
    ASSERT_LE(rank_of(a.rarity), rank_of(b.rarity)) << a.id << " before " << b.id;
    if (a.rarity == b.rarity) {
      // Names matter only within one rarity, and equal names are allowed.
      EXPECT_LE(a.name, b.name) << a.id << " before " << b.id;
    }
  }
  // Tables mix in among the dishes by rarity.
  EXPECT_EQ(g.item_info(ids.front()).rarity, "E");
  EXPECT_EQ(g.item_info(ids.back()).rarity, "SS");
  // A null game gives an empty list, not a crash.
  EXPECT_TRUE(UILib::sorted_ids(nullptr).empty());
}

TEST(CardOrder, BrowseFollowsSortedOwnedIdsAndWraps) {
  Owning one{"sushio"};
  EXPECT_EQ(UILib::_browse_ids(&one.g), std::vector<std::string>{"sushio"});
  // With a single card there is nowhere to go, so both directions give "" and not the card itself.
  EXPECT_EQ(UILib::_browse_step(&one.g, "sushio", 1), "");
  EXPECT_EQ(UILib::_browse_step(&one.g, "sushio", -1), "");

  Owning two{"wagyo", "nana"};
  // With two cards, forward and back lead to the same neighbour.
  EXPECT_EQ(UILib::_browse_step(&two.g, "nana", 1), "wagyo");
  EXPECT_EQ(UILib::_browse_step(&two.g, "nana", -1), "wagyo");
  EXPECT_EQ(UILib::_browse_step(&two.g, "wagyo", 1), "nana");
  // A card that is not owned is not in the list: no browsing from it.
  EXPECT_EQ(UILib::_browse_step(&two.g, "sushio", 1), "");

  Owning many{"nana", "roundy", "pizzo", "grandy", "wagyo"};
  auto all = UILib::sorted_ids(&many.g);
  std::vector<std::string> want;
  // The expected list is the full sorted order filtered by ownership, so it mixes dishes and
  // tables and needs no change when rarities do.
  for (const auto& id : all)
    if (many.g.owned_count(id) > 0) want.push_back(id);
  ASSERT_EQ(UILib::_browse_ids(&many.g), want);
  // Forward through the whole list comes back to the start; past the last wraps to the first.
  std::string at = want.front();
  // Writing `i + 1 < size` stops before the wrap, which is checked separately below.
  for (size_t i = 0; i + 1 < want.size(); ++i) {
    at = UILib::_browse_step(&many.g, at, 1);
    EXPECT_EQ(at, want[i + 1]);
  }
  EXPECT_EQ(UILib::_browse_step(&many.g, want.back(), 1), want.front());
  EXPECT_EQ(UILib::_browse_step(&many.g, want.front(), -1), want.back());
}

TEST(CardFinish, LoopStepsOfEveryKind) {
  content::FinishRec f;
  f.tint = Color(0.5f, 0.6f, 0.8f, 1.0f);
  struct Case {
    const char* fx;
    std::vector<double> secs;
  };
  // Seconds of each step in one pass of the loop; the number of entries is also the expected
  // number of steps.
  const Case cases[] = {{"rainbow", {0.4, 0.4, 0.4, 0.4, 0.4, 0.4}},
                        {"glow", {0.55, 0.55}},
                        {"ghost", {0.70, 0.70}},
                        {"flame", {0.16, 0.26, 0.18}},
                        {"shine", {0.12, 0.42, 0.9}},
                        {"pulse", {0.5, 0.5}}};
  for (const auto& c : cases) {
    // The same record is reused with only `fx` changed, so the tint above applies to all the
    // effects.
    f.fx = c.fx;
    auto steps = UILib::_finish_steps(f);
    // Fatal, because the loop below indexes `c.secs` by the number of steps.
    ASSERT_EQ(steps.size(), c.secs.size()) << c.fx;
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_DOUBLE_EQ(steps[i].secs, c.secs[i]) << c.fx;
  }
  f.fx = "glow";
  auto glow = UILib::_finish_steps(f);
  // 1.30 x 0.5 = 0.65 for red. Blue would be 1.30 x 0.8 = 1.04, a case above 1.
  EXPECT_NEAR(glow[0].to.r, 0.65, 1e-6);  // 1.30 x the tint: above 1 gets the additive pass
  EXPECT_EQ(glow[1].to, f.tint);
  f.fx = "ghost";
  EXPECT_FLOAT_EQ(UILib::_finish_steps(f)[0].to.a, 0.42f);
  f.fx = "shine";
  auto shine = UILib::_finish_steps(f);
  EXPECT_TRUE(shine[2].pause);
  // Blue goes above 1 here, so step colours must not be clamped to the 0..1 range.
  EXPECT_NEAR(shine[0].to.b, 1.28, 1e-6);
  f.fx = "rainbow";
  auto rb = UILib::_finish_steps(f);
  EXPECT_NEAR(rb[0].to.r, 1.35, 1e-5);  // hue 0: full red channel, pushed to 1.35
  // Green comes to 0.783, well below red, so the colour keeps some paleness even at hue 0.
  EXPECT_NEAR(rb[0].to.g, 0.58 * 1.35, 1e-5);
}

// The limit and the length after a cut differ: nine characters stay whole, while the twelve of
// "Shimmerglow!" are cut to eight, not nine.
TEST(CardFinish, ShelfNamesCutAfterNine) {
  EXPECT_EQ(UILib::_shelf_name("Holo"), "HOLO");
  EXPECT_EQ(UILib::_shelf_name("Sparkling"), "SPARKLING");    // exactly 9 stays whole
  EXPECT_EQ(UILib::_shelf_name("Shimmerglow!"), "SHIMMERG");  // 12: the first 8
}

TEST(CardLock, PadlockShape) {
  eng::Image img = UILib::_draw_lock();
  ASSERT_EQ(img.width(), 64);
  ASSERT_EQ(img.height(), 84);
  // Points are in image pixels with y running down, so changing the padlock's size or layout means
  // choosing new sample points.
  auto at = [&](int x, int y) { return img.get_pixel(x, y); };
  EXPECT_EQ(at(0, 0).a, 0.0f);                                  // corner: clear
  EXPECT_EQ(at(32, 25).a, 0.0f);                                // inside the shackle: clear
  // Compared as six-digit colour text, which leaves out alpha and tiny float differences.
  EXPECT_EQ(UILib::hex6(at(32, 79)), UILib::hex6(UILib::INK));  // body's bottom edge: ink
  EXPECT_EQ(UILib::hex6(at(32, 55)), "2c2740");                 // keyhole
  EXPECT_EQ(at(14, 40).a, 1.0f);                                // body face
  // Light upper left, shade lower right.
  EXPECT_GT(UILib::luminance(at(14, 40)), UILib::luminance(at(49, 74)));
  EXPECT_EQ(UILib::lock_tex(), UILib::lock_tex());  // drawn once, shared
}

TEST(CardPopupText, PriceNamesEachPart) {
  struct Case {
    UpgradeReq q;
    const char* want;
  };
  // The values are coins, dupes, materials, essence and the star flag. Gold is named even at 0,
  // while the other parts appear only when needed. "dupe" has a singular form; "mats" does not,
  // hence "1 mats".
  const Case cases[] = {
      {{120, 0, 0, 0, false}, "120 gold"},
      {{0, 0, 0, 0, false}, "0 gold"},
      {{500, 1, 0, 0, true}, "500 gold, 1 dupe"},
      {{500, 2, 8, 0, true}, "500 gold, 2 dupes, 8 mats"},
      {{900, 3, 12, 2, true}, "900 gold, 3 dupes, 12 mats, 2 essence"},
      {{70, 0, 1, 0, false}, "70 gold, 1 mats"},
  };
  for (const auto& c : cases) EXPECT_EQ(UILib::_card_price_txt(c.q), c.want);
}

TEST(CardPopupText, KeyFollowsTheBlock) {
  Game g;
  g.owned.clear();
  g.owned["nana"] = 1;
  Game::debug_set(g, &GameState::coins, 1'000'000);
  // The key is a snapshot of the game at the time of the call, so it is fetched again after each
  // change below.
  auto k = UILib::_card_key(&g, "nana");
  EXPECT_FALSE(k.disabled);
  EXPECT_EQ(k.text, "UPGRADE!  (" + UILib::_card_price_txt(g.upgrade_req("nana")) + ")");

  Game::debug_set(g, &GameState::coins, 0);  // a reason: shown as is, key disabled
  k = UILib::_card_key(&g, "nana");
  EXPECT_TRUE(k.disabled);
  EXPECT_EQ(k.text, g.upgrade_block("nana"));

  g.card_lvl["nana"] = Game::LEVELS_PER_STAR;  // the next upgrade is a star-up, short of dupes
  ASSERT_TRUE(g.is_star_up("nana"));
  k = UILib::_card_key(&g, "nana");
  EXPECT_TRUE(k.disabled);
  // A blocked star-up keeps its star label in front of the reason, unlike an ordinary blocked
  // upgrade, which shows the reason alone.
  EXPECT_EQ(k.text, "\u2605 STAR UP \u00b7 " + g.upgrade_block("nana"));
  // Fifty copies and large balances lift every shortage, so the same level now gives an enabled
  // key.
  g.owned["nana"] = 50;
  Game::debug_set(g, &GameState::coins, 1'000'000);
  Game::debug_set(g, &GameState::materials, 1'000'000);
  Game::debug_set(g, &GameState::essence, 1'000'000);
  k = UILib::_card_key(&g, "nana");
  EXPECT_FALSE(k.disabled);
  EXPECT_EQ(k.text.rfind("\u2605 STAR UP!  (", 0), 0u);

  // The balances are still ample, so the maximum level alone disables the key.
  g.card_lvl["nana"] = Game::CARD_MAX_LEVEL;
  k = UILib::_card_key(&g, "nana");
  EXPECT_TRUE(k.disabled);
  EXPECT_EQ(k.text, "MAX LEVEL");
}

TEST(CardPopupText, StatTextOfDishAndTable) {
  Game g;
  g.owned.clear();
  g.owned["sushio"] = 3;
  // A star spans five levels: 1 to 5 belong to the first and 6 opens the second. Level 7 is one
  // step into the second, hence "1/4" and 2 stars in total.
  g.card_lvl["sushio"] = 7;  // 2 stars, Silver
  std::string s = UILib::_card_stat_txt(&g, "sushio");
  EXPECT_EQ(s.rfind("Lvl 7 \u00b7 Silver Stars (tier 1/5, 2 total)\nATK ", 0), 0u) << s;
  EXPECT_NE(s.find(" bounces\nOwned x3 \u00b7 1/4 levels to the next STAR"), std::string::npos)
      << s;
  EXPECT_EQ(s.find("RESTING"), std::string::npos);
  // 125 s is 2 minutes and 5 seconds, with the seconds padded to two digits.
  g.dish_rest["sushio"] = 125;
  s = UILib::_card_stat_txt(&g, "sushio");
  EXPECT_NE(s.find("  \u00b7  RESTING 2:05 (a duplicate draw refreshes it!)"), std::string::npos);

  g.owned["roundy"] = 1;
  // The full text is compared, so a table must have neither the ATK line nor the bounces of a
  // dish.
  s = UILib::_card_stat_txt(&g, "roundy");
  EXPECT_EQ(s,
            "Lvl 1 \u00b7 Silver Stars (tier 1/5, 1 total)\nOwned x1 \u00b7 0/4 levels to the "
            "next STAR");
  // Part seconds are cut off, not rounded, so 59.9 does not become 1:00; negative times show as
  // zero.
  EXPECT_EQ(UILib::_mmss(59.9), "0:59");
  EXPECT_EQ(UILib::_mmss(-4), "0:00");
}

TEST(CardUpgrade, ChargesTheRequirementOnceAndRefusesWhenShort) {
  Game g;
  g.owned.clear();
  g.owned["pizzo"] = 2;
  g.card_lvl["pizzo"] = Game::LEVELS_PER_STAR;  // a star-up: gold, a dupe, materials
  // Taken before the upgrade, because the requirement depends on the level and would differ
  // afterwards.
  const UpgradeReq q = g.upgrade_req("pizzo");
  ASSERT_TRUE(q.star);
  ASSERT_GT(q.dupes, 0);
  // The stocks exceed the price by 5 coins, 1 material and 0 essence, so the amounts left show
  // that each part was charged exactly once.
  Game::debug_set(g, &GameState::coins, q.coins + 5);
  Game::debug_set(g, &GameState::materials, q.materials + 1);
  Game::debug_set(g, &GameState::essence, q.essence);
  // Replaces the 2 set earlier: one copy to keep plus those the star-up uses up, so a single copy
  // remains.
  g.owned["pizzo"] = 1 + q.dupes;
  ASSERT_TRUE(g.upgrade("pizzo"));
  EXPECT_EQ(g.coins, 5);
  EXPECT_EQ(g.materials, 1);
  EXPECT_EQ(g.essence, 0);
  EXPECT_EQ(g.owned_count("pizzo"), 1);
  EXPECT_EQ(g.level_of("pizzo"), Game::LEVELS_PER_STAR + 1);

  // Short of gold now: refused, nothing moves.
  const GameState before = g.state();
  EXPECT_FALSE(g.upgrade("pizzo"));
  EXPECT_TRUE(g.state() == before);
  // An unknown id is refused as well, and the state check after it shows that no entry was created
  // for it.
  EXPECT_FALSE(g.upgrade("no-such-card"));
  EXPECT_TRUE(g.state() == before);
}

TEST(CardReveal, StackOffsetsRepeatEverySix) {
  // Steps of 14 across and 9 down from (-35, -22): for n = 3, -35 + 42 = 7 and -22 + 27 = 5.
  const eng::Vec2 want[] = {{-35, -22}, {-21, -13}, {-7, -4}, {7, 5}, {21, 14}, {35, 23}};
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(UILib::_reveal_offset(n).x, want[n].x);
    EXPECT_EQ(UILib::_reveal_offset(n).y, want[n].y);
  }
  EXPECT_EQ(UILib::_reveal_offset(6).x, want[0].x);  // the seventh takes the first's place
  EXPECT_EQ(UILib::_reveal_offset(6).y, want[0].y);
}

TEST(CardRecords, UnknownRarityFallsBackToTheLowest) {
  Game g;
  // Neither an unknown nor an empty rarity is an error; both give the record of E. The SS check
  // shows that known ids are not caught by the fallback.
  EXPECT_EQ(UILib::_rarity_of(&g, "ZZ").id, "E");
  EXPECT_EQ(UILib::_rarity_of(&g, "").id, "E");
  EXPECT_EQ(UILib::_rarity_of(&g, "SS").id, "SS");
}
