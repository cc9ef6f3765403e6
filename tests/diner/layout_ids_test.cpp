// Stable ids of the floor entries: what the loader gives old saves, and that delayed work (the
// table and dish pickers, the long table's tap timer) acts on the entry it was opened for, or on
// nothing once that entry has gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "diner_fixture.h"
#include "engine/Button.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "game/SaveCodec.h"

namespace {

std::vector<int64_t> ids_of(const std::vector<LayoutEntry>& lay) {
  std::vector<int64_t> out;
  for (const LayoutEntry& e : lay) out.push_back(e.id);
  return out;
}

std::vector<LayoutEntry> with_ids(const std::vector<int64_t>& ids) {
  std::vector<LayoutEntry> lay(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) lay[i].id = ids[i];
  return lay;
}

}  // namespace

TEST(LayoutIds, AssignGivesFreshIdsOnlyWhereMissingOrTaken) {
  struct Case {
    std::vector<int64_t> before, after;
    int given;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 2, 3}, 3},  // an old floor: numbered in order
      {{4, 0, 2}, {4, 5, 2}, 1},  // kept ids stay, the new one comes above the highest
      {{5, 5, 0}, {5, 6, 7}, 2},  // a clash: the later one gets a fresh id
      {{-3, 1}, {2, 1}, 1},       // a negative id counts as none
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<LayoutEntry> lay = with_ids(c.before);
    EXPECT_EQ(LayoutIds::assign(lay), c.given);
    EXPECT_EQ(ids_of(lay), c.after);
    EXPECT_EQ(LayoutIds::assign(lay), 0);  // a second pass changes nothing
  }
  std::vector<LayoutEntry> lay = with_ids({7, 3});
  EXPECT_EQ(LayoutIds::fresh(lay), 8);
  EXPECT_EQ(LayoutIds::index_of(lay, 3), 1);
  EXPECT_EQ(LayoutIds::index_of(lay, 9), -1);
  EXPECT_EQ(LayoutIds::index_of(lay, 0), -1);
  EXPECT_EQ(LayoutIds::find(lay, 7), &lay[0]);
  EXPECT_EQ(LayoutIds::find(lay, 4), nullptr);
}

TEST(LayoutIds, AnOldFormatSaveLoadsWithIdsAndKeepsThemAfterwards) {
  GameState s;
  s.layout.resize(3);
  s.layout[0].table = "roundy";
  s.layout[1].table = "picnic";
  s.layout[1].x = 0.3;
  s.layout[2].x = 0.7;
  // A save written before entries had ids: the same file without the "id" keys.
  nlohmann::json j = nlohmann::json::parse(SaveCodec::encode(s, 0.0));
  for (auto& e : j["state"]["layout"]) e.erase("id");
  ASSERT_FALSE(j["state"]["layout"][0].contains("id"));
  GameState old;
  ASSERT_EQ(SaveCodec::decode(j.dump(), old), DecodeResult::Ok);
  ASSERT_EQ(old.layout.size(), 3u);
  EXPECT_EQ(ids_of(old.layout), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(old.layout[1].table, "picnic");  // nothing else changes
  EXPECT_DOUBLE_EQ(old.layout[2].x, 0.7);
  // Written again and read back, every entry keeps its id, also after one is erased.
  old.layout.erase(old.layout.begin());
  GameState again;
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(old, 0.0), again), DecodeResult::Ok);
  EXPECT_EQ(ids_of(again.layout), (std::vector<int64_t>{2, 3}));
}

namespace {

struct DinerIds : DinerBoard {
  void SetUp() override {
    DinerBoard::SetUp();
    game->tut_seen.push_back("free_table_v79");
    for (const char* t : {"roundy", "picnic", "bistro"}) game->_add_item(t);
  }
  static LayoutEntry at(double x, double y, const std::string& table = "") {
    LayoutEntry e;
    e.x = x;
    e.y = y;
    e.table = table;
    return e;
  }
  eng::Node* picker() const { return tree->root()->find_child("ItemPicker", true); }
  /// Presses the picker's first item tile (the first choice after "— None —").
  void pick_first() {
    eng::Node* layer = picker();
    ASSERT_NE(layer, nullptr);
    auto* tile = dynamic_cast<eng::Button*>(layer->find_child("Tile", true));
    ASSERT_NE(tile, nullptr);
    tile->pressed.emit();
    frame();
  }
};

}  // namespace

TEST_F(DinerIds, APickerFillsTheEntryItWasOpenedForWhateverLeavesMeanwhile) {
  game->layout = {at(0.3, 0.4, "roundy"), at(0.5, 0.55), at(0.7, 0.4)};
  build(1080, 1920);
  const int64_t a = game->layout[1].id, c = game->layout[2].id;
  screen->editor().menu().open(1);  // the pad in the middle asks for a table
  ASSERT_NE(picker(), nullptr);
  screen->editor().evict(0);  // the roundy leaves: the pad slides to index 0
  ASSERT_EQ(game->layout.size(), 2u);
  pick_first();
  ASSERT_EQ(LayoutIds::index_of(game->layout, a), 0);
  EXPECT_FALSE(game->layout[0].table.empty());  // the pad it was opened for took the table
  EXPECT_TRUE(game->layout[1].table.empty());   // the other pad did not
  EXPECT_EQ(game->layout[1].id, c);
  // Opened for the last pad, which then leaves itself: the choice changes nothing.
  while (picker()) {
    picker()->queue_free();
    frame();
  }
  screen->editor().menu().open(1);
  ASSERT_NE(picker(), nullptr);
  const std::vector<LayoutEntry> before_erase = game->layout;
  screen->editor().evict(1);
  const std::vector<LayoutEntry> after_erase = game->layout;
  pick_first();
  EXPECT_EQ(game->layout, after_erase);
  EXPECT_EQ(game->layout.size(), before_erase.size() - 1);
}

TEST_F(DinerIds, TheLongTablesTapTimerOpensItsOwnMenuOrNothing) {
  game->layout = {at(0.3, 0.3, "roundy"), at(0.5, 0.6, "longboi")};
  build(1080, 1920);
  const int64_t long_id = game->layout[1].id;
  screen->editor().tap_piece(1);  // the first tap waits for a second one
  screen->editor().evict(0);
  frames(40);                    // past the double-tap window
  ASSERT_NE(picker(), nullptr);  // the long table's dish menu, now at index 0
  EXPECT_EQ(LayoutIds::index_of(game->layout, long_id), 0);
  while (picker()) {
    picker()->queue_free();
    frame();
  }
  // The long table itself leaves before its timer fires: no menu opens.
  eng::clock().advance(1.0);  // no double tap with the first one
  screen->editor().tap_piece(0);
  screen->editor().evict(0);
  frames(40);
  EXPECT_EQ(picker(), nullptr);
}
