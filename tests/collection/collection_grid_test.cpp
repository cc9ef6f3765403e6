// The Collection's grid holds the cards near the view only: what the first frame shows, the rows
// that follow over the next frames, scrolling, and a filter pressed deep in the list.
#include <algorithm>
#include <set>

#include "CollectionFixture.h"
#include "engine/ScrollContainer.h"
#include "ui/LazyGrid.h"
#include "ui/UILib.h"

namespace collection_test {
namespace {

// The rows of the grid that meet the band [top - margin, bottom + margin] of the list's view.
std::set<size_t> rows_meeting(CollectionScreen* s, double margin) {
  LazyGrid* g = s->grid();
  const double top = s->scroll()->scroll_vertical() - margin;
  const double bottom = s->scroll()->scroll_vertical() + s->scroll()->page() + margin;
  std::set<size_t> out;
  for (size_t i = 0; i < g->count(); ++i) {
    const eng::Rect2 r = g->cell_rect(i);
    if (r.end().y >= top && r.position.y <= bottom) out.insert(i / g->columns());
  }
  return out;
}
std::set<size_t> built_rows(CollectionScreen* s) {
  std::set<size_t> out;
  for (size_t i : s->grid()->built()) out.insert(i / s->grid()->columns());
  return out;
}

TEST_F(ShelfTest, TheFirstFrameBuildsTheRowsOnScreenAndTheNextFramesTheRowsNearIt) {
  CollectionScreen* s = collection("bosses");
  LazyGrid* g = s->grid();
  ASSERT_GT(g->rows(), 8u);
  EXPECT_EQ(built_rows(s), rows_meeting(s, 0));
  EXPECT_TRUE(cards_match_cells(s));
  // The list is as tall as every card's row.
  const eng::Rect2 last = g->cell_rect(g->count() - 1);
  EXPECT_EQ(s->scroll()->content_height(), last.end().y);
  // Then one row a frame until the rows within the reach ahead are there.
  size_t before = built_rows(s).size();
  for (int f = 0; f < 10; ++f) {
    step(1);
    const size_t now = built_rows(s).size();
    EXPECT_LE(now, before + 1) << f;
    before = now;
  }
  EXPECT_EQ(built_rows(s), rows_meeting(s, s->grid()->ahead() * s->scroll()->page()));
  EXPECT_LT(g->built().size(), g->count() / 2);
}

TEST_F(ShelfTest, ScrollingMakesTheNextRowsAndFreesTheFarOnes) {
  CollectionScreen* s = collection("bosses");
  LazyGrid* g = s->grid();
  eng::Ref<eng::Control> top_card(g->card(0));
  const eng::Rect2 top_rect = top_card->get_rect();
  eng::ScrollContainer* sc = s->scroll();
  for (double at : {0.5, 1.0}) {
    sc->set_v_scroll(at * sc->max_v_scroll());
    step(1);
    const std::set<size_t> view = rows_meeting(s, 0), built = built_rows(s);
    for (size_t r : view) EXPECT_TRUE(built.count(r)) << at << " row " << r;
    for (size_t r : built)
      EXPECT_TRUE(rows_meeting(s, g->keep() * sc->page()).count(r)) << at << " row " << r;
    EXPECT_TRUE(cards_match_cells(s)) << at;
  }
  EXPECT_FALSE(top_card.valid());
  // Back at the top the first card is there again, where it was, and taps open its showcase.
  sc->set_v_scroll(0);
  step(1);
  ASSERT_NE(g->card(0), nullptr);
  EXPECT_EQ(g->card(0)->get_rect(), top_rect);
}

TEST_F(ShelfTest, ATapDeepInTheListOpensTheCardUnderTheFinger) {
  game->owned.clear();
  for (const std::string& id : UILib::sorted_ids(game)) game->owned[id] = 1;
  CollectionScreen* s = collection("bosses");
  s->scroll()->set_v_scroll(s->scroll()->max_v_scroll() / 2);
  step(2);
  const size_t row = *rows_meeting(s, -350).begin();  // a row well inside the view
  const size_t cell = row * static_cast<size_t>(s->grid()->columns()) + 1;
  eng::Control* card = s->grid()->card(cell);
  ASSERT_NE(card, nullptr);
  tap(centre(named(card, "Panel")));
  step(1);
  eng::Node* pop = tree->root()->find_child("CardPopup");
  ASSERT_NE(pop, nullptr);
  const std::string id = s->shown_ids()[cell];
  EXPECT_NE(label_with(pop, UILib::upper(game->item_info(id).name)), nullptr) << id;
}

TEST_F(ShelfTest, AFilterPressedDeepInTheListBuildsTheCardsOfItsOwnView) {
  struct Case {
    const char* row;
    const char* chip;
  } cases[] = {{"rarity", "ChipA"}, {"class", "Classsweet"}, {"chips", "ChipOWNED"}};
  game->owned.clear();
  game->owned["burgz"] = 2;
  game->owned["cuppy"] = 1;
  for (const Case& c : cases) {
    CollectionScreen* s = collection("bosses");
    s->scroll()->set_v_scroll(s->scroll()->max_v_scroll());
    step(1);
    eng::Node* row = std::string(c.row) == "rarity"  ? s->rarity_box()
                     : std::string(c.row) == "class" ? s->cls_box()
                                                     : s->chip_box();
    button(row, c.chip)->pressed.emit();
    step(1);
    // The grid lists exactly the cards that pass, in shelf order, with the cards of its view.
    std::vector<std::string> want;
    for (const std::string& id : s->_sorted_ids())
      if (s->filter().passes(ShelfFilter::facts_of(*game, id))) want.push_back(id);
    EXPECT_EQ(s->shown_ids(), want) << c.chip;
    EXPECT_EQ(s->grid()->count(), want.size()) << c.chip;
    EXPECT_TRUE(cards_match_cells(s)) << c.chip;
    for (size_t r : rows_meeting(s, 0)) EXPECT_TRUE(built_rows(s).count(r)) << c.chip << r;
  }
}

TEST_F(ShelfTest, TheGuestsTabSizesItsRowsByTheCardsTheyHold) {
  game->cust_seen = {"duchess", "chompa", "blobby"};
  CollectionScreen* s = collection("guests");
  LazyGrid* g = s->grid();
  step(10);
  // A row of met guests is taller than a row of unmet ones; each card fills its cell.
  ASSERT_NE(g->card(0), nullptr);
  ASSERT_NE(g->card(4), nullptr);
  EXPECT_GT(g->cell_rect(0).size.y, g->cell_rect(4).size.y);
  for (size_t i : g->built()) {
    EXPECT_EQ(g->card(i)->get_rect(), g->cell_rect(i)) << i;
    EXPECT_GE(g->cell_rect(i).size.y, g->card(i)->get_combined_minimum_size().y) << i;
  }
}

}  // namespace
}  // namespace collection_test
