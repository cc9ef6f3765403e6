// The dossier record of guest types and bosses, and the dossier sheet.
#include "engine/TextureRect.h"
#include "shell2/Shell2Fixture.h"

namespace shell2_test {
namespace {

// The first tests read records straight from vats_info, the last opens a sheet through vats_run.
// SetUp skips the intro, which would swallow that test's taps, and sets the account level that the
// expected appetite texts are written for.
struct DossierTest : Shell2Test {
  void SetUp() override {
    Shell2Test::SetUp();
    skip_intro();
    game->account_level = 1;  // bars_capacity() answers 4
    // A fatal failure in SetUp keeps the test body from running, so a changed capacity is reported
    // here and not as a wrong appetite text.
    ASSERT_EQ(game->bars_capacity(), 4);
  }
};

TEST_F(DossierTest, AGuestTypesRecord) {
  const DossierRecord r = shell->vats_info("cust", "blobby");
  EXPECT_EQ(r.name, "Blobby");
  EXPECT_EQ(r.weak, "CUPPY");  // its favourite dish, which the game holds
  EXPECT_EQ(r.fav_tex, game->art_tex("cuppy"));
  // Story and likes are compared with the game's own table, so rewording them there needs no
  // change here; the literals around them do pin their texts.
  EXPECT_EQ(r.story, Game::CUSTOMER_TYPES["blobby"].story);
  EXPECT_EQ(r.likes, Game::CUSTOMER_TYPES["blobby"].likes);
  EXPECT_EQ(r.appetite, "APPETITE: 5 BARS × 4 BITES");
  EXPECT_EQ(r.col, eng::Color::hex("7ec96b"));
  EXPECT_EQ(r.tag, "NEW GUEST");
  EXPECT_EQ(r.bonus, "+1% SATIATION FOREVER");
  EXPECT_EQ(r.perk, "");
  // A guest fills both optionals; a boss leaves them without a value, as the next test checks.
  EXPECT_EQ(r.cls, std::optional<std::string>("sweet"));
  EXPECT_EQ(r.fav, std::optional<std::string>("cuppy"));
}

TEST_F(DossierTest, BossRecordsAndTheSweetKid) {
  struct Case {
    const char* id;
    const char* weak;
    const char* icon_class;
  };
  for (const Case& c :
       {Case{"kid", "SWEET FOOD", "sweet"}, Case{"grumbo", "THE WHOLE MENU", "mixed"},
        Case{"dragon", "THE WHOLE MENU", "mixed"}}) {
    SCOPED_TRACE(c.id);
    const DossierRecord r = shell->vats_info("boss", c.id);
    EXPECT_EQ(r.name, Game::BOSS_INFO[c.id].title);
    EXPECT_EQ(r.weak, c.weak);
    EXPECT_EQ(r.fav_tex, game->class_icon_tex(c.icon_class));
    // A guest's 4 bites times the boss factor of 3 give 12; the bar count stays at 5.
    EXPECT_EQ(r.appetite, "APPETITE: 5 BARS × 12 BITES  (BOSS ×3)");
    EXPECT_EQ(r.col, Game::BOSS_INFO[c.id].color);
    EXPECT_EQ(r.tag, "BOSS");
    EXPECT_EQ(r.bonus, "+5% SATIATION  ·  " + Game::BOSS_PERKS[c.id].desc);
    EXPECT_EQ(r.perk, Game::BOSS_PERKS[c.id].name);
    EXPECT_EQ(r.story, Game::BOSS_LORE[c.id].story);
    EXPECT_FALSE(r.cls.has_value());
    EXPECT_FALSE(r.fav.has_value());
  }
}

TEST_F(DossierTest, IdsNoTableHoldsGiveTheFallbackTexts) {
  const DossierRecord g = shell->vats_info("cust", "nobody");
  EXPECT_EQ(g.name, "Unknown");
  EXPECT_EQ(g.weak, "ANYTHING TASTY");
  EXPECT_EQ(g.fav_tex, game->class_icon_tex("mixed"));
  EXPECT_EQ(g.story, "No file on record.");
  EXPECT_EQ(g.likes, "Nobody has ever asked.");
  EXPECT_EQ(g.tex, nullptr);
  // The optional holds an empty string here, so has_value() does not tell an unknown guest from a
  // known one.
  EXPECT_EQ(g.cls, std::optional<std::string>(""));

  const DossierRecord b = shell->vats_info("boss", "nobody");
  EXPECT_EQ(b.name, "Unknown");
  EXPECT_EQ(b.likes, "Nobody has dared ask.");
  EXPECT_EQ(b.col, eng::Color::hex("f07850"));
  EXPECT_EQ(b.bonus, "+5% SATIATION  ·  house perk");
  EXPECT_EQ(b.perk, "");
  // Any kind but "boss" reads the guest tables.
  EXPECT_EQ(shell->vats_info("whatever", "blobby").name, "Blobby");
}

TEST_F(DossierTest, TheSheetFliesThePortraitOutOfTheFocusAndShowsTheFile) {
  auto* board = fake_screen(hooks(ScreenHook::VatsFreeze));
  shell->vats_run("boss", "kid", {470, 830, 140, 140});
  step(1);
  tap({30, 30});  // straight to the dossier
  eng::CanvasLayer* layer = shell->vats_layer();
  ASSERT_NE(layer, nullptr);
  auto* portrait = dynamic_cast<eng::TextureRect*>(named(layer, "Portrait"));
  ASSERT_NE(portrait, nullptr);
  // The portrait is 300 units wide at full scale, so over a focus 140 wide it starts at 140 / 300,
  // about 0.47.
  EXPECT_NEAR(portrait->scale().x, 140.0 / 300.0, 0.02);  // starts over the character
  // Half of 300 is added to the unscaled corner to get the centre, which must match the focus: 470
  // + 70 = 540 and 830 + 70 = 900.
  const eng::Vec2 start = portrait->position() + eng::Vec2{150, 150};
  EXPECT_NEAR(start.x, 540, 3);
  EXPECT_NEAR(start.y, 900, 3);
  step(frames_for(0.43));
  EXPECT_NEAR(portrait->position().x, 540 - 150, 1);
  EXPECT_NEAR(portrait->position().y, 0.16 * 1920, 1);
  EXPECT_NEAR(portrait->scale().x, 1.0, 0.02);
  EXPECT_NE(label_with(layer, "BOSS IDENTIFIED"), nullptr);
  EXPECT_NE(label_with(layer, "SUGAR KID"), nullptr);
  EXPECT_NE(label_with(layer, "FAVOURITE FOOD: SWEET FOOD"), nullptr);
  EXPECT_NE(label_with(layer, "HOUSE PERK: " + Game::BOSS_PERKS["kid"].name), nullptr);
  EXPECT_NE(label_with(layer, "FILE"), nullptr);
  EXPECT_NE(label_with(layer, "LIKES"), nullptr);
  // A second skip tap or a late scan step never builds a second sheet.
  shell->_vats_dossier(layer, "boss", "kid", shell->vats_info("boss", "kid"), {});
  int sheets = 0;
  for (auto& c : layer->children()) sheets += c->name() == "Sheet";
  EXPECT_EQ(sheets, 1);
  // A guest's sheet has no perk line.
  tap({30, 30});
  // One freeze from vats_run and one release from the tap that closed the sheet; the extra
  // _vats_dossier call added neither.
  EXPECT_EQ(board->freezes, (std::vector<bool>{true, false}));
  shell->vats_run("cust", "blobby", {470, 830, 140, 140});
  step(1);
  tap({30, 30});
  EXPECT_EQ(named(shell->vats_layer(), "Perk"), nullptr);
  EXPECT_NE(label_with(shell->vats_layer(), "NEW GUEST IDENTIFIED"), nullptr);
}

}  // namespace
}  // namespace shell2_test
