// Content tables: every id that one table names exists in the table it names, the ids the
// game's screens name exist, and every art path is in the art manifest.
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "game/ItemDB.h"

namespace {

// Kept by hand. The mode locks and the disabled modes are checked against this list, so a screen
// named in either of them must be listed here too.
const std::vector<std::string> SCREEN_KEYS = {
    "home",     "battle",   "pot",      "gacha",       "cards",        "codex",
    "boss",     "daily",    "smith",    "adventure",   "run",          "mine",
    "town",     "deepmine", "chests",   "sudoku",      "blockfall",    "memory",
    "breaker",  "friends",  "kitchen",  "minikitchen", "defender",     "inventory",
    "resto",    "settings", "utensils", "market",      "achievements", "scribble",
    "coinpush", "help",     "powerups", "jackpot",     "blackjack",    "ingredients"};

bool in(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// One manifest line per art file: family, id, display name, visual hint.
struct ArtLine {
  // family and id are cut from the art path, while name and hint come from the table record.
  std::string family, id, name, hint;
};

// Every art path the tables reference, with its manifest line.
std::map<std::string, ArtLine> referenced_art() {
  // Keyed by path, so shared art gives one line and the manifest comes out in a stable, sorted
  // order.
  std::map<std::string, ArtLine> out;
  // Splits a path into its manifest columns: in "assets/customers/grumbo.svg" the search from
  // position 7 finds the slash at 16, giving the family "customers" and the id "grumbo". Records
  // without art are skipped.
  auto add = [&](const std::string& path, const std::string& name, const std::string& hint) {
    if (path.empty()) return;
    auto slash = path.find('/', 7);  // after "assets/"
    std::string family = path.substr(7, slash - 7);
    std::string file = path.substr(slash + 1);
    std::string id = file.substr(0, file.rfind('.'));
    // emplace keeps the first entry, so when records share a file the one added first supplies the
    // name and hint. Reordering the loops below can therefore change the manifest text.
    out.emplace(path, ArtLine{family, id, name, hint});
  };
  for (const auto* t : {&Game::DISHES, &Game::TABLES, &Game::OBJECTS, &Game::PU_ITEMS})
    for (const auto& r : *t) add(r.rec.art, r.rec.name, r.rec.hint);
  for (const auto& r : Game::CUSTOMER_TYPES) add(r.rec.art, r.rec.name, r.rec.hint);
  for (const auto& r : Game::BOSS_INFO) add(r.rec.art, r.rec.title, r.rec.hint);
  for (const auto& r : Game::CLASSES) add(r.rec.icon, r.rec.name, r.rec.hint);
  // This icon belongs to no row of CLASSES, so it is added by hand.
  add(content::MIXED_CLASS_ICON, "Any Food", "a plate with mixed food");
  for (const auto& r : Game::ELEMENTS) add(r.rec.badge, r.rec.name, r.rec.hint);
  for (const auto& r : Game::SKINS) add(r.rec.overlay, r.rec.name, r.rec.hint);
  for (const auto& r : ItemDB::KITCHEN) {
    // Drops the first word of the name, so "Old Spoon" would become "Spoon". A name without a
    // space stays whole, because npos + 1 wraps round to 0.
    std::string kind = r.rec.name.substr(r.rec.name.find(' ') + 1);
    add(r.rec.art, kind, r.rec.hint);
  }
  return out;
}

std::string manifest_path() {
  // Points into the source tree, so regenerating updates the manifest kept with the code.
  return std::string(GLIMMY_SOURCE_DIR) + "/src/game/content/art_manifest.tsv";
}

}  // namespace

TEST(Content, EveryReferenceResolves) {
  for (const auto* t : {&Game::DISHES, &Game::TABLES, &Game::OBJECTS, &Game::PU_ITEMS}) {
    for (const auto& r : *t) {
      EXPECT_TRUE(Game::RARITIES.has(r.rec.rarity)) << r.id;
      EXPECT_TRUE(Game::ELEMENTS.has(r.rec.elem)) << r.id;
      EXPECT_FALSE(r.rec.name.empty()) << r.id;
    }
  }
  for (const auto& r : Game::DISHES) EXPECT_TRUE(Game::CLASSES.has(r.rec.cls)) << r.id;
  for (const auto& r : Game::CUSTOMER_TYPES) {
    EXPECT_TRUE(Game::CLASSES.has(r.rec.cls)) << r.id;
    EXPECT_TRUE(Game::DISHES.has(r.rec.fav)) << r.id;
    EXPECT_GE(r.rec.lvl, 1) << r.id;
    EXPECT_LE(r.rec.lvl, Game::MAX_LEVEL) << r.id;
  }
  ASSERT_FALSE(Game::CUSTOMERS.empty());
  // Checked one way only: lore and perks must belong to a known boss, but a boss may have neither.
  for (const auto& r : Game::BOSS_LORE) EXPECT_TRUE(Game::BOSS_INFO.has(r.id)) << r.id;
  for (const auto& r : Game::BOSS_PERKS) EXPECT_TRUE(Game::BOSS_INFO.has(r.id)) << r.id;
  // Compares the order as well as the members, so a new finish must go in the same place in both.
  // The rarities below follow the same rule.
  EXPECT_EQ(Game::FINISH_ORDER, Game::FINISHES.keys());
  for (const auto& r : Game::MODE_LOCKS) EXPECT_TRUE(in(SCREEN_KEYS, r.id)) << r.id;
  for (const auto& k : content::DISABLED_MODES) EXPECT_TRUE(in(SCREEN_KEYS, k)) << k;
  for (const auto& d : Game::HIDDEN_ART) EXPECT_TRUE(Game::DISHES.has(d)) << d;
  EXPECT_EQ(Game::RARITIES.keys(), Game::RARITY_ORDER);
  for (const auto& r : ItemDB::KITCHEN) EXPECT_TRUE(Game::RARITIES.has(r.rec.rarity)) << r.id;
  // Everyone guest-facing exists at level 1.
  Game g;
  EXPECT_TRUE(g.table_unlocked(Game::TABLES.row(0).id));
}

// These ids and numbers are spelled out here, so renaming or removing one in the tables fails this
// test even when the tables still agree with each other.
TEST(Content, IdsAndNumbersTheScreensRelyOn) {
  for (const char* d : {"sushio", "skewy", "pizzo", "donette", "cuppy", "avoca", "sippy", "nana",
                        "burgz", "steaky"})
    EXPECT_TRUE(Game::DISHES.has(d)) << d;
  for (const char* t : {"roundy", "picnic", "bistro", "desko", "glassy", "neon", "longboi",
                        "marble", "royal", "grandy"})
    EXPECT_TRUE(Game::TABLES.has(t)) << t;
  EXPECT_EQ(Game::TABLES["longboi"].seats, 3);
  for (const char* o : {"coffee", "teapot", "arcadecab", "radio", "artframe", "plant"})
    EXPECT_TRUE(Game::OBJECTS.has(o)) << o;
  for (const char* p : {"chair", "saltpepper", "waterlemon", "arcade"})
    EXPECT_TRUE(Game::PU_ITEMS.has(p)) << p;
  for (const char* b : {"kid", "cook", "drunk", "fat", "robot", "family", "yeti", "dragon",
                        "bramblo", "quibbo", "grumbo"})
    EXPECT_TRUE(Game::BOSS_INFO.has(b)) << b;
  // The file is named differently from the boss id, so the path cannot be built from the id.
  EXPECT_EQ(Game::BOSS_INFO["dragon"].art, "assets/customers/dragoni.svg");
  EXPECT_EQ(Game::BOSS_INFO["grumbo"].art, "assets/customers/grumbo.svg");
  for (const char* e : {"fire", "water", "leaf", "bolt", "heart"})
    EXPECT_TRUE(Game::ELEMENTS.has(e));
  for (const char* s : {"blue", "cool", "smart", "chosen"}) EXPECT_TRUE(Game::SKINS.has(s)) << s;
  EXPECT_TRUE(Game::CLASSES.has("sweet"));
  EXPECT_EQ(Game::FLOORS.size(), 8u);
  EXPECT_EQ(Game::FLOORS.row(0).rec.cost, 0);
  // An exact count: adding or removing a kitchen row means changing it here as well.
  EXPECT_EQ(ItemDB::KITCHEN.size(), 180u);
  EXPECT_GE(Game::DISHES.size(), 8u);
  // At least one dish of rarity E must not be in the hidden list.
  bool plain_e = false;
  for (const auto& r : Game::DISHES) plain_e |= r.rec.rarity == "E" && !in(Game::HIDDEN_ART, r.id);
  EXPECT_TRUE(plain_e);
  // The quick menu's levels.
  EXPECT_EQ(Game::MODE_LOCKS["adventure"].level, 5);
  // The road and the run it starts open together.
  EXPECT_EQ(Game::MODE_LOCKS["run"].level, Game::MODE_LOCKS["adventure"].level);
  EXPECT_EQ(Game::BUILD_LOCKS["table"].level, 2);
  EXPECT_EQ(Game::AUTO_USE_LEVEL, 3);
  // These three screens must have no lock entry at all.
  EXPECT_FALSE(Game::MODE_LOCKS.has("achievements"));
  EXPECT_FALSE(Game::MODE_LOCKS.has("settings"));
  EXPECT_FALSE(Game::MODE_LOCKS.has("help"));
}

// The manifest lists exactly the art the tables use. Regenerate it with
// GLIMMY_WRITE_ART_MANIFEST=1 build/tests/game_tests --gtest_filter=Content.ArtManifest
TEST(Content, ArtManifest) {
  auto art = referenced_art();
  std::ostringstream want;
  want << "# family\tid\tname\thint (one art file per line: assets/<family>/<id>.svg)\n";
  for (const auto& [path, l] : art)
    want << l.family << '\t' << l.id << '\t' << l.name << '\t' << l.hint << '\n';
  // A variable that is set but empty counts as not set.
  if (const char* w = std::getenv("GLIMMY_WRITE_ART_MANIFEST"); w && *w) {
    // The temporary stream closes at the end of this statement, so the read below sees the
    // finished file and a regenerating run still goes through every check.
    std::ofstream(manifest_path()) << want.str();
  }
  std::ifstream f(manifest_path());
  ASSERT_TRUE(f) << "missing " << manifest_path();
  std::set<std::string> listed;
  std::string line;
  while (std::getline(f, line)) {
    // Skips the header line written above, along with blank lines.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string family, id;
    // Only the first two columns are read back, since they are enough to rebuild the path. A
    // changed name or hint does not fail the comparison.
    std::getline(ls, family, '\t');
    std::getline(ls, id, '\t');
    // The extension is fixed, so art in another format would never match its line.
    listed.insert("assets/" + family + "/" + id + ".svg");
  }
  // The two loops check both directions: art without a line, and lines whose art no table uses any
  // more.
  for (const auto& [path, l] : art) EXPECT_TRUE(listed.count(path)) << path << " not in manifest";
  for (const auto& path : listed) EXPECT_TRUE(art.count(path)) << path << " is not used";
  for (const auto& [path, l] : art) {
    EXPECT_FALSE(l.hint.empty()) << path;
    // A new art folder has to be added to this list before tables can use it.
    EXPECT_TRUE(l.family == "dishes" || l.family == "tables" || l.family == "objects" ||
                l.family == "customers" || l.family == "ui")
        << path;
  }
}
