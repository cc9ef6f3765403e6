// The card detail popup (browsing, lines, skins, the upgrade key and its refusals) and the pull
// reveal (stack places, the tag and the tap that asks the host to skip).
#include "CardsFixture.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "ui/UILib.h"

using eng::Vec2;

namespace {

// Popups hang under the window root, not under `screen`, so the helpers look there and reach the
// parts by node name.
struct CardPopup : CardsFixture {
  // Runs one frame before the lookup. The result is null when no live popup exists or the node is
  // not a Control.
  eng::Control* open(const std::string& id) {
    UILib::show_card_popup(screen, game, id);
    frames(1);
    return dynamic_cast<eng::Control*>(last_root_child("CardPopup"));
  }
  static eng::Node* find(eng::Node* root, const char* name) { return root->find_child(name, true); }
  // The "<missing>" text makes a comparison fail readably when the label is absent, and keeps an
  // absent label distinct from an empty one.
  static std::string text(eng::Node* root, const char* name) {
    auto* l = dynamic_cast<eng::Label*>(find(root, name));
    return l ? l->text() : "<missing>";
  }
  static eng::Button* key(eng::Node* root, const char* name) {
    return dynamic_cast<eng::Button*>(find(root, name));
  }
  // A closed popup can stay among the root's children until its deletion is carried out, so queued
  // ones are not counted.
  int popups() const {
    int n = 0;
    for (const auto& c : tree.root()->children())
      if (c->name() == "CardPopup" && !c->is_queued_for_deletion()) ++n;
    return n;
  }
};

}  // namespace

TEST_F(CardPopup, BrowseKeysFollowTheOwnedCardsAndWrap) {
  game->owned["nana"] = 1;
  auto* p = open("nana");
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(key(p, "PrevKey")->visible());
  EXPECT_FALSE(key(p, "NextKey")->visible());
  // Freed at once, so that the later count of one popup covers only those made by browsing.
  p->free_now();

  game->owned["wagyo"] = 1;
  game->owned["pizzo"] = 1;
  const auto order = UILib::_browse_ids(game);  // nana (E), pizzo (D), wagyo (S)
  ASSERT_EQ(order, (std::vector<std::string>{"nana", "pizzo", "wagyo"}));
  p = open("wagyo");
  ASSERT_TRUE(key(p, "NextKey")->visible());
  key(p, "NextKey")->pressed.emit();  // past the last: back to the first
  frames(1);
  EXPECT_EQ(popups(), 1);
  // Looked up again after each browse key, because the earlier pointer may no longer be the popup
  // on show.
  p = dynamic_cast<eng::Control*>(last_root_child("CardPopup"));
  EXPECT_EQ(text(p, "Text"), "NANA");
  key(p, "PrevKey")->pressed.emit();  // before the first: the last
  frames(1);
  p = dynamic_cast<eng::Control*>(last_root_child("CardPopup"));
  EXPECT_EQ(text(p, "Text"), "WAGYO");
  key(p, "BackKey")->pressed.emit();
  frames(1);
  EXPECT_EQ(popups(), 0);
}

TEST_F(CardPopup, NotOwnedShowsANamelessSilhouette) {
  game->owned["nana"] = 1;
  game->owned["pizzo"] = 1;
  // Two cards are owned, so browsing would be possible from either of them. The key is hidden
  // because lobsto itself is not in the owned list.
  auto* p = open("lobsto");
  EXPECT_EQ(text(p, "Text"), "???");
  EXPECT_FALSE(key(p, "NextKey")->visible());
  // These parts must not exist at all; an empty label would fail here.
  EXPECT_EQ(find(p, "VersionShelf"), nullptr);
  EXPECT_EQ(find(p, "SuperLine"), nullptr);
  EXPECT_TRUE(key(p, "UpgradeKey")->disabled());
}

TEST_F(CardPopup, TableShowsNoDishLines) {
  game->owned["roundy"] = 1;
  auto* p = open("roundy");
  const std::string kind = text(p, "KindLine");
  // Checks the table wording only, leaving whatever stands before the dot open.
  EXPECT_NE(kind.find(" \u00b7 Table (bumper base)"), std::string::npos) << kind;
  EXPECT_EQ(kind.find("Sweets"), std::string::npos);
  for (const char* n : {"EffectLine", "RestLine", "Skins", "VersionShelf", "SeasonLine"})
    EXPECT_EQ(find(p, n), nullptr) << n;
}

TEST_F(CardPopup, UnknownCardShowsDefaultsWithoutCrashing) {
  auto* p = open("no-such-card");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(text(p, "Text"), "???");
  // With no record to read, the card gets the kind "Plain" and is worded as a table.
  EXPECT_EQ(text(p, "KindLine"), "Plain \u00b7 Table (bumper base)");
}

TEST_F(CardPopup, VersionAndSeasonLines) {
  game->owned["parfy"] = 1;
  for (const char* f : {"holo", "gold", "red"}) game->add_finish("parfy", f);
  auto* p = open("parfy");
  // Names are shown here, not ids: the finish added as "red" reads SPICY.
  EXPECT_EQ(text(p, "SuperLine"), "SUPER CARD  \u00b7  HOLO + GOLD + SPICY");
  int lines = 0;
  // Counts direct children of the column only, one line per finish.
  for (const auto& c : find(p, "Column")->children())
    if (c->name() == "VersionLine") ++lines;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(find(p, "SeasonLine"), nullptr);  // 0 pepper, 0 salt
  EXPECT_NE(find(p, "VersionShelf"), nullptr);
  p->free_now();

  game->add_finish("parfy", "ghost");  // four versions: no per-version lines
  // Pepper comes first, then salt. A single pepper is enough for the season line, which 0 and 0
  // left out above.
  game->ench["parfy"] = {1, 0};
  p = open("parfy");
  lines = 0;
  for (const auto& c : find(p, "Column")->children())
    if (c->name() == "VersionLine") ++lines;
  EXPECT_EQ(lines, 0);
  EXPECT_NE(find(p, "SuperLine"), nullptr);
  EXPECT_NE(text(p, "SeasonLine").find("1 pepper, 0 salt"), std::string::npos);
}

TEST_F(CardPopup, RestLineCountsDownAndEmpties) {
  game->owned["sushio"] = 1;
  game->dish_rest["sushio"] = 1.0;
  auto* p = open("sushio");
  // Only the start is compared, so the last digit of the seconds stays open: a frame has already
  // passed since the rest was set to 1.0.
  EXPECT_EQ(text(p, "RestLine").rfind("RESTING - back in 0:0", 0), 0u) << text(p, "RestLine");
  // 1.6 s makes 96 frames, well past the one second of rest. The label stays in place and only its
  // text empties.
  wait(1.6);
  EXPECT_EQ(text(p, "RestLine"), "");
}

TEST_F(CardPopup, SkinKeysSetTheSkinAndSave) {
  game->owned["cuppy"] = 1;
  game->dish_skins["cuppy"] = {"chosen", "blue"};
  auto* p = open("cuppy");
  auto* row = find(p, "Skins");
  ASSERT_NE(row, nullptr);
  std::vector<std::string> names;
  for (const auto& c : row->children()) names.push_back(c->name());
  // The skins were stored as chosen, blue but are listed the other way round, with the "none" key
  // in front. The row does not follow the stored order.
  EXPECT_EQ(names, (std::vector<std::string>{"Skin_none", "Skin_blue", "Skin_chosen"}));
  key(p, "Skin_chosen")->pressed.emit();
  EXPECT_EQ(game->dish_skin_on["cuppy"], "chosen");
  EXPECT_NE(p->find_child("Floater"), nullptr);
  key(p, "Skin_none")->pressed.emit();
  // Taking the skin off is stored as an empty string.
  EXPECT_EQ(game->dish_skin_on["cuppy"], "");
}

TEST_F(CardPopup, UpgradeChargesOnceAndRefusalChangesNothing) {
  game->owned["pizzo"] = 1;
  // The exact price leaves 0 coins after one upgrade, so a second charge could not go unnoticed
  // and the key has to turn to its refusal text.
  Game::debug_set(*game, &GameState::coins,
                  game->upgrade_req("pizzo").coins);  // exactly one upgrade's worth
  auto* p = open("pizzo");
  auto* k = key(p, "UpgradeKey");
  ASSERT_FALSE(k->disabled());
  EXPECT_EQ(k->text(), "UPGRADE!  (" + UILib::_card_price_txt(game->upgrade_req("pizzo")) + ")");
  k->pressed.emit();
  // A card without a stored level starts at 1, so one press gives 2.
  EXPECT_EQ(game->level_of("pizzo"), 2);
  EXPECT_EQ(game->coins, 0);
  EXPECT_TRUE(k->disabled()) << "refreshed from the singleton: short of gold now";
  EXPECT_EQ(k->text(), game->upgrade_block("pizzo"));
  EXPECT_NE(text(p, "StatText").find("Lvl 2 "), std::string::npos);

  // A refused upgrade (pressed anyway, e.g. by a stale key): nothing moves, the reason floats.
  const GameState before = game->state();
  // Calls the handler directly, since the key is disabled by now. Comparing the whole state would
  // also reveal a partial charge or a changed level.
  EXPECT_FALSE(UILib::_popup_upgrade(p, game, "pizzo"));
  EXPECT_TRUE(game->state() == before);
  EXPECT_NE(p->find_child("Floater"), nullptr);
}

TEST_F(CardPopup, StarUpOpensTheTakeOver) {
  // Ten copies and large balances leave nothing to block the upgrade, and a level equal to
  // LEVELS_PER_STAR makes the next step a star-up.
  game->owned["pizzo"] = 10;
  game->card_lvl["pizzo"] = Game::LEVELS_PER_STAR;
  Game::debug_set(*game, &GameState::coins, 1'000'000);
  Game::debug_set(*game, &GameState::materials, 1'000'000);
  Game::debug_set(*game, &GameState::essence, 1'000'000);
  auto* p = open("pizzo");
  ASSERT_TRUE(game->is_star_up("pizzo"));
  // rfind with position 0 can match only at the start, so this is a prefix test; the price after
  // it is left open.
  EXPECT_EQ(key(p, "UpgradeKey")->text().rfind("\u2605 STAR UP!  (", 0), 0u);
  key(p, "UpgradeKey")->pressed.emit();
  EXPECT_EQ(game->stars_for("pizzo"), 2);
  // The layer is looked for inside the popup, so the take-over has to be built under it.
  EXPECT_NE(p->find_child("SkipLayer"), nullptr);
}

// --- The pull reveal ----------------------------------------------------------------------

namespace {
// The newest revealed card on a host (sparkles come after it).
eng::Control* newest_card(eng::Node* host) {
  for (int i = host->child_count() - 1; i >= 0; --i)
    if (host->child(i)->name() == "Reveal") return dynamic_cast<eng::Control*>(host->child(i));
  return nullptr;
}
// A control that also implements the toolkit's skip hook. It only counts the calls, which shows
// how many taps reached the host.
struct SkipHost : eng::Control, UILib::ClaimAnimHost {
  int skips = 0;
  SkipHost() : eng::Control("Host") {}
  void skip_claim_anim() override { ++skips; }
};
}  // namespace

TEST_F(CardPopup, RevealStacksSixPlacesAndCountsTheTag) {
  auto* host = screen;
  frames(1);
  std::vector<Vec2> pos;
  // Seven cards are one more than the six places, so the last one shows the repeat.
  for (int i = 0; i < 7; ++i) {
    UILib::reveal_card(host, game, "nana", true);
    pos.push_back(newest_card(host)->position());
  }
  // The counter on the host runs on to 7; the places repeat, not the count.
  EXPECT_EQ(host->get_meta("pull_stack").as_int(), 7);
  // Comes to (442, 522.8) on the 1080 x 1920 canvas, which puts the first card at (407, 500.8) and
  // the sixth at (477, 545.8).
  const Vec2 centre{1080 / 2.0 - 98, 0.34 * 1920 - 130};
  EXPECT_EQ(pos[0], centre + Vec2(-35, -22));
  EXPECT_EQ(pos[5], centre + Vec2(35, 23));
  EXPECT_EQ(pos[6], pos[0]);        // the seventh takes the first card's place
  host->set_meta("pull_stack", 0);  // the host resets it, the toolkit never does
  UILib::reveal_card(host, game, "nana", true);
  EXPECT_EQ(newest_card(host)->position(), pos[0]);
}

TEST_F(CardPopup, TapOnARevealedCardEndsItsPopInAndAsksTheHost) {
  auto* host = screen->add<SkipHost>();
  host->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  frames(1);
  UILib::reveal_card(host, game, "pizzo", true);
  auto* card = newest_card(host);
  frames(3);
  // Three frames are 0.05 s, so the card is still growing. Without this check, a pop-in that had
  // already ended would make the scale test after the tap meaningless.
  ASSERT_LT(card->scale().x, 1.0);
  const Vec2 at = card->get_global_rect().center();
  pointer(eng::InputType::PointerDown, at, true);
  pointer(eng::InputType::PointerUp, at, false);
  EXPECT_EQ(card->scale(), Vec2(1, 1));
  // Pressing and releasing make one request, not two.
  EXPECT_EQ(host->skips, 1);
  // Half a second more: a pop-in still running would write its own scale again, so a steady 1
  // shows that the tap ended it.
  frames(30);
  EXPECT_EQ(card->scale(), Vec2(1, 1));
  pointer(eng::InputType::PointerDown, at, true);  // every later tap asks again
  EXPECT_EQ(host->skips, 2);

  // A host without the hook: the tap only ends the pop-in.
  UILib::reveal_card(screen, game, "nana", true);
  // newest_card looks at direct children only, so the card under the SkipHost, itself a child of
  // `screen`, is not picked up here.
  auto* plain = newest_card(screen);
  frames(2);
  pointer(eng::InputType::PointerDown, plain->get_global_rect().center(), true);
  EXPECT_EQ(plain->scale(), Vec2(1, 1));
}
