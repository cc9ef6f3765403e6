// The collection card: rarity look, level, badges, stars, finish dress, silhouette, rest clock,
// shard pill and tap-versus-drag; the version shelf and its cells.
#include <cstdio>

#include "CardsFixture.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/ArtSizes.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// Builds cards and version shelves through UILib from values the tests write into the singleton,
// then reads the resulting nodes back by path and compares them with the Game tables and UILib
// constants. Look and text are mostly checked on a card that hangs in no tree, since a built card
// already carries them. Whatever needs time, layout or pointer input is first put under the screen
// and stepped through frames. State must be written before the card is built, and the helpers
// below turn a node path into a style, a text or a star count.
std::shared_ptr<eng::StyleBoxFlat> panel_style(eng::Node* card) {
  auto* panel = card->get<eng::PanelContainer>("Panel");
  if (!panel) return nullptr;
  return std::dynamic_pointer_cast<eng::StyleBoxFlat>(panel->get_theme_stylebox("panel"));
}
// A missing label yields a marker string holding the path, so a text comparison fails with the
// name of the absent node instead of dereferencing null.
std::string text_at(eng::Node* root, const char* path) {
  auto* l = root->get<eng::Label>(path);
  return l ? l->text() : "<missing " + std::string(path) + ">";
}
// How many of the card's five stars show a tier colour, and that colour.
std::pair<int, Color> lit_stars(eng::Node* card) {
  // Has to equal the card's unlit colour exactly, because each star that differs from it counts as
  // lit.
  const Color dim{0.32f, 0.30f, 0.45f, 1.0f};
  int lit = 0;
  Color c;
  for (int i = 0; i < 5; ++i) {
    auto* st = card->get<eng::TextureRect>("Panel/Area/Star" + std::to_string(i));
    EXPECT_NE(st, nullptr) << i;
    if (st && !(st->modulate() == dim)) {
      ++lit;
      c = st->modulate();
    }
  }
  return {lit, c};
}

struct CardWidget : CardsFixture {};

}  // namespace

TEST_F(CardWidget, EveryRarityShowsItsColourLetterAndLevel) {
  // Starts at 3 and grows by 6 per rarity (3, 9, 15 and so on), so a level taken from another
  // rarity's card would show up as a wrong number.
  int lvl = 3;
  for (const auto& r : Game::RARITY_ORDER) {
    const std::string id = card_of_rarity(r);
    ASSERT_FALSE(id.empty()) << r;
    game->owned[id] = 1;
    game->card_lvl[id] = lvl;
    auto card = UILib::make_card(id, game, true);
    auto style = panel_style(card.get());
    // The checks below dereference the style, so a null one has to end the test here.
    ASSERT_TRUE(style) << id;
    EXPECT_EQ(style->bg_color(), Game::RARITIES[r].color) << id;
    EXPECT_EQ(style->border_color(), UILib::INK) << id;
    // Five is the plain border; a card wearing a finish has seven.
    EXPECT_EQ(style->border_width(eng::SIDE_LEFT), 5) << id;
    EXPECT_EQ(text_at(card.get(), "Panel/Area/Rarity/Letter"), Game::RARITIES[r].label);
    EXPECT_EQ(text_at(card.get(), "Panel/Area/Level"), "Lvl " + std::to_string(lvl));
    // Dishes carry an element and a class badge, tables neither; both carry the kind badge.
    const bool dish = game->is_dish(id);
    // Comparing presence with the flag tests both directions: a dish without the badge fails, and
    // so does a table with one.
    EXPECT_EQ(card->get_node("Panel/Area/Elem") != nullptr, dish) << id;
    EXPECT_EQ(card->get_node("Panel/Area/Class") != nullptr, dish) << id;
    EXPECT_NE(card->get_node("Panel/Area/Kind"), nullptr) << id;
    EXPECT_EQ(card->get_node("Panel/Area/FinishName"), nullptr) << id;
    // The caption is rebuilt from the singleton's own shard count, so this holds for whatever
    // price the level has.
    auto [have, need] = game->shard_progress(id);
    EXPECT_EQ(text_at(card.get(), "Pill/Caption"),
              "Lv " + std::to_string(lvl) + " \u00b7 " + UILib::pct_txt(have, need));
    lvl += 6;
  }
}

TEST_F(CardWidget, EveryFinishDressesTheCard) {
  for (const auto& fid : Game::FINISH_ORDER) {
    const auto& f = Game::FINISHES[fid];
    game->owned["sushio"] = 1;
    // The same singleton serves each round. Both maps are emptied so that the finish added next is
    // the only one the card can wear.
    game->finishes.clear();
    game->finish_on.clear();
    // Nothing is written to finish_on here, so the checks below also require a newly added finish
    // to be worn at once.
    ASSERT_TRUE(game->add_finish("sushio", fid));
    auto card = UILib::make_card("sushio", game, true);
    auto style = panel_style(card.get());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->border_color(), f.col) << fid;
    EXPECT_EQ(style->border_width(eng::SIDE_TOP), 7) << fid;
    EXPECT_EQ(style->shadow_size(), 9) << fid;
    EXPECT_EQ(text_at(card.get(), "Panel/Area/FinishName"), UILib::upper(f.name)) << fid;
    auto* art = card->get<eng::TextureRect>("Panel/Area/Art");
    ASSERT_NE(art, nullptr);
    // Holds only while the card is outside the tree; the same comparison is reversed after the
    // frames below.
    EXPECT_EQ(art->modulate(), f.tint) << fid;
    auto* sheen = card->get<eng::ColorRect>("Panel/Area/Sheen");
    ASSERT_NE(sheen, nullptr) << fid;
    EXPECT_FLOAT_EQ(sheen->color().a, 0.30f);
    // Built out of the tree, the loop and the sweep start once the card joins it.
    auto* placed = UILib::put(screen, std::move(card));
    frames(20);
    EXPECT_FALSE(art->modulate() == f.tint) << fid << ": the colour loop runs";
    EXPECT_GT(sheen->position().x, -110.0) << fid << ": the sheen sweeps";
    // Takes the card off the screen before the next finish is tried. The art and sheen pointers
    // die with it.
    placed->free_now();
  }
}

// A long shelf holds hundreds of cards: each keeps its picture at the size it shows it, and its
// gradient backdrop as one shared-corner mesh rather than six corners per quad.
TEST_F(CardWidget, HoldsItsPictureAndBackdropSmall) {
  // Two ids are tried, and each card stays outside the tree because only its contents are
  // measured.
  for (const char* id : {"sushio", "boba"}) {
    auto card = UILib::make_card(id, game, true);
    auto* art = card->get<eng::TextureRect>("Panel/Area/Art");
    ASSERT_NE(art, nullptr) << id;
    ASSERT_TRUE(art->texture()) << id;
    EXPECT_EQ(art->texture()->width(), art_px::CARD) << id;
    auto* back = card->get<eng::Control>("Panel/Area/Backdrop");
    ASSERT_NE(back, nullptr) << id;
    // No frame runs here to refresh the drawing, so the command list is brought up to date by hand
    // before it is read.
    back->update_draw_commands();
    ASSERT_EQ(back->draw_commands().size(), 1u) << id;
    const auto& cmd = back->draw_commands()[0];
    // 18 rings have 19 edges and 48 segments have 49, the seam column being stored twice: 19 x 49
    // = 931 vertices. With six separate corners per quad it would be 18 x 48 x 6 = 5184.
    EXPECT_EQ(cmd.verts.size(), 19u * 49u) << id;  // 18 rings of 48 segments, corners shared
    EXPECT_EQ(cmd.indices.size(), 18u * 48u * 6u) << id;
  }
}

TEST_F(CardWidget, NotOwnedIsASilhouetteWithoutDress) {
  // The finish and the rest below are stored for a dish that is not owned, so the missing dress
  // must come from the card being built as not owned and not from empty data.
  game->owned["boba"] = 0;
  game->card_lvl["boba"] = 12;  // the level shows from the singleton all the same
  game->finishes["boba"] = {"gold"};
  game->dish_rest["boba"] = 100;
  auto card = UILib::make_card("boba", game, false);
  auto* art = card->get<eng::TextureRect>("Panel/Area/Art");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->modulate(), Color(0.28f, 0.26f, 0.36f, 0.9f));
  EXPECT_EQ(text_at(card.get(), "Panel/Area/Level"), "Lvl 12");
  EXPECT_EQ(card->get_node("Panel/Area/FinishName"), nullptr);
  EXPECT_EQ(card->get_node("Panel/Area/UpgradeMark"), nullptr);
  EXPECT_EQ(card->get_node("Panel/Area/RestClock"), nullptr);
  // Level 12 would earn 1 + 11 / 5 = 3 stars, yet a silhouette lights none.
  EXPECT_EQ(lit_stars(card.get()).first, 0);
  // The pill does not follow the level badge: with 12 stored it still reads level 1 and no
  // progress.
  EXPECT_EQ(text_at(card.get(), "Pill/Caption"), "Lv 1 \u00b7 0%");
  EXPECT_EQ(panel_style(card.get())->border_color(), UILib::INK);
}

TEST_F(CardWidget, StarsLightByTier) {
  struct Case {
    // lit counts the stars in the highest tier reached and tier indexes STAR_TIERS. Level 26 has 1
    // + 25 / 5 = 6 stars, shown as one star of tier 1 with the other four dim.
    int level, lit, tier;
  };
  // stars = 1 + (level - 1) / 5: level 1 one star, 21 five, 26 six (one gold), 46 ten.
  const Case cases[] = {{1, 1, 0}, {21, 5, 0}, {26, 1, 1}, {46, 5, 1}};
  for (const auto& c : cases) {
    game->owned["nana"] = 1;
    game->card_lvl["nana"] = c.level;
    auto card = UILib::make_card("nana", game, true);
    auto [lit, col] = lit_stars(card.get());
    EXPECT_EQ(lit, c.lit) << c.level;
    // Each case lights at least one star, so the colour compared here was really read from a star.
    EXPECT_EQ(col, UILib::STAR_TIERS[static_cast<size_t>(c.tier)].color) << c.level;
  }
}

TEST_F(CardWidget, UpgradeMarkAndRestClock) {
  game->owned["nana"] = 1;
  // Plenty for the next level, so coins cannot be what keeps the mark away. They drop to zero
  // below.
  Game::debug_set(*game, &GameState::coins, 1'000'000);
  auto card = UILib::make_card("nana", game, true);
  EXPECT_NE(card->get_node("Panel/Area/UpgradeMark"), nullptr);
  Game::debug_set(*game, &GameState::coins, 0);
  // The card is built again after the coins change; the test does not expect a card already built
  // to follow them.
  card = UILib::make_card("nana", game, true);
  EXPECT_EQ(card->get_node("Panel/Area/UpgradeMark"), nullptr);

  game->owned["burgz"] = 1;
  game->dish_rest["burgz"] = 2.0;
  auto* placed = UILib::put(screen, UILib::make_card("burgz", game, true));
  auto* clock = placed->get<eng::Control>("Panel/Area/RestClock");
  ASSERT_NE(clock, nullptr);
  // Two frames into the rest the label still has to show the full two seconds.
  frames(2);
  auto* left = clock->get<eng::Label>("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->visible());
  EXPECT_EQ(left->text(), "0:02");
  // Waits 0.6 s longer than the rest of 2.0 s, so the end of the countdown does not hang on a
  // single frame.
  wait(2.6);  // the rest runs out while shown: the card stays, the count goes
  EXPECT_EQ(game->dish_standby("burgz"), 0.0);
  EXPECT_FALSE(left->visible());
  // Only the label hides at the end; the clock node itself stays on the card.
  EXPECT_NE(placed->get_node("Panel/Area/RestClock"), nullptr);
}

TEST_F(CardWidget, TapCallsBackButADragDoesNot) {
  game->owned["nana"] = 1;
  // Declared before the card because the callback holds a reference to it.
  std::vector<std::string> taps;
  auto* card = UILib::put(
      screen, UILib::make_card(
                  "nana", game, true, [&](const std::string& id) { taps.push_back(id); }, false));
  card->set_position({100, 100});
  // The panel's global rectangle is read next, so the new position has to be laid out first.
  frames(1);
  const Vec2 c = card->get<eng::Control>("Panel")->get_global_rect().center();
  struct Case {
    double dx;
    bool tap;
  };
  // The limit is inclusive: a pointer that moved 10 is still a tap, and at 11 it has become a
  // drag.
  for (const Case k : {Case{0, true}, Case{10, true}, Case{11, false}}) {
    taps.clear();
    pointer(eng::InputType::PointerDown, c, true);
    // Move and release share one point, so the distance travelled is exactly dx.
    pointer(eng::InputType::PointerMove, c + Vec2{k.dx, 0}, true);
    pointer(eng::InputType::PointerUp, c + Vec2{k.dx, 0}, false);
    EXPECT_EQ(taps.size(), k.tap ? 1u : 0u) << k.dx;
    // Guards the index below, since a failed EXPECT on the count does not stop the test.
    if (k.tap && !taps.empty()) {
      EXPECT_EQ(taps[0], "nana");
    }
  }
  // Without a callback the card takes no pointer at all.
  auto* still = UILib::put(screen, UILib::make_card("nana", game, true, {}, false));
  EXPECT_EQ(still->mouse_filter(), eng::MouseFilter::Ignore);
  EXPECT_EQ(still->get<eng::Control>("Panel")->mouse_filter(), eng::MouseFilter::Ignore);
}

TEST_F(CardWidget, RecordsWithMissingFieldsShowDefaults) {
  // No such id: the lowest rarity's look, no element badge, no crash.
  auto card = UILib::make_card("no-such-card", game, true);
  EXPECT_EQ(text_at(card.get(), "Panel/Area/Rarity/Letter"), "E");
  EXPECT_EQ(card->get_node("Panel/Area/Elem"), nullptr);
  // The colour comes from the same entry as the letter, so an unknown id takes one whole rarity
  // look.
  EXPECT_EQ(panel_style(card.get())->bg_color(), Game::RARITIES["E"].color);
  // No singleton: an empty column.
  EXPECT_EQ(UILib::make_card("nana", nullptr, true)->child_count(), 0);
}

TEST_F(CardWidget, VersionShelfListsEveryFinishInOrder) {
  game->owned["parfy"] = 1;
  // Two different finishes make the 2 in the header expected below.
  game->add_finish("parfy", "gold");
  game->add_finish("parfy", "rainbow");
  auto shelf = UILib::version_shelf(game, "parfy");
  char want[160];
  // The total is taken from FINISH_ORDER, so adding a finish to the table does not break the
  // expected text.
  std::snprintf(want, sizeof want,
                "CARD VERSIONS  2 / %d  \u00b7  tap one \u00b7 pull them from the capsule machine",
                static_cast<int>(Game::FINISH_ORDER.size()));
  EXPECT_EQ(text_at(shelf.get(), "Col/Header"), want);
  auto* row = shelf->get_node("Col/Row");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->child_count(), static_cast<int>(Game::FINISH_ORDER.size()));
  for (int i = 0; i < row->child_count(); ++i) {
    const std::string& fid = Game::FINISH_ORDER[static_cast<size_t>(i)];
    eng::Node* cell = row->child(i);
    EXPECT_EQ(cell->name(), "Cell_" + fid);
    const bool owned = game->has_finish("parfy", fid);
    // A cell has a lock exactly when its finish is not owned: gold and rainbow go without, the
    // others must have one.
    EXPECT_EQ(cell->get_node("Col/Holder/Lock") == nullptr, owned) << fid;
    auto* name = cell->get<eng::Label>("Col/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), UILib::_shelf_name(Game::FINISHES[fid].name));
  }
}

TEST_F(CardWidget, ShelfCellOpensItsStatCard) {
  // The dish is owned but no finish is added, which is why the holo cell opens a card marked as
  // locked.
  game->owned["parfy"] = 1;
  auto* shelf = UILib::put(screen, UILib::version_shelf(game, "parfy"));
  // Gives the cells their places; the pointer events below aim at the centre of one.
  frames(1);
  auto* cell = shelf->get<eng::Control>("Col/Row/Cell_holo");
  ASSERT_NE(cell, nullptr);
  pointer(eng::InputType::PointerDown, cell->get_global_rect().center(), true);
  pointer(eng::InputType::PointerUp, cell->get_global_rect().center(), false);
  // Searched under the cell with no frame in between, so the release itself must have opened the
  // layer there.
  eng::Node* layer = cell->find_child("SkipLayer");
  ASSERT_NE(layer, nullptr);
  auto* title = dynamic_cast<eng::Label*>(layer->find_child("Title", true));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "HOLO CARD  (LOCKED)");
}
