// Saving and loading: round trip, damaged files, crashes mid-write, newer versions.
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "game/SaveCodec.h"
#include "game/SaveStore.h"

using nlohmann::json;

namespace {

// A state with every field away from its default.
void fill_progress(GameState& s) {
  // Every number here lies inside the range the loader accepts, so nothing is clamped on the way
  // back and the round trip can demand equality.
  Game::debug_set(s, &GameState::coins, 123456);
  Game::debug_set(s, &GameState::gems, 789);
  Game::debug_set(s, &GameState::materials, 42);
  Game::debug_set(s, &GameState::essence, 7);
  Game::debug_set(s, &GameState::chests, 2);
  Game::debug_set(s, &GameState::keys, 3);
  Game::debug_set(s, &GameState::rep, 11);
  s.account_level = 9;
  s.account_xp = 100;
  s.xp_carry = 0.25;
  s.owned = {{"sushio", 3}, {"roundy", 1}};
  s.card_lvl = {{"sushio", 6}};
  s.finishes = {{"sushio", {"holo", "gold"}}};
  s.finish_on = {{"sushio", "gold"}};
  s.dish_skins = {{"sushio", {"blue"}}};
  s.dish_skin_on = {{"sushio", "blue"}};
  s.ench = {{"sushio", {2, 1}}};
  s.dish_rest = {{"pizzo", 120.5}};
  s.dish_wear = {{"sushio", 4}};
  LayoutEntry e;
  // Exact binary fractions within 0..1, the range x and y are clamped to on load, so the entry
  // comes back equal.
  e.x = 0.25;
  e.y = 0.625;
  e.table = "longboi";
  e.dish = "sushio";
  e.dish2 = "pizzo";
  e.rot = 2;
  e.wear = 9;
  e.broken = true;
  e.dsel = 1;
  e.id = 4;
  // An entry with nothing but its id set: it must survive the trip as well, not be dropped as
  // empty.
  LayoutEntry pad;
  pad.id = 9;
  s.layout = {e, pad};
  s.customers = 17;
  s.cust_timer = 1.5;
  s.auto_on = true;
  s.auto_timer = 0.75;
  s.dinner_lvl = 3;
  s.slots_owned = 7;
  // Must not fall below the two layout entries above, because a load cuts the floor to the spots
  // owned.
  s.spaces_owned = 4;
  s.resto = {{"size", 2}};
  s.plate = {"avoca", {{"sturdy", 2}}};
  // Has to be a floor the game knows; decoding replaces an unknown id with "oak".
  s.floor_id = "slate";
  s.floors_owned = {"oak", "slate"};
  s.table_wear = {{"roundy", 30}};
  s.tables_broken = {"picnic"};
  s.pot_stock = 2;
  s.pot_progress = 300;
  s.fresh_modes = {"gacha"};
  s.tut_seen = {"bars_v75", "free_table_v79"};
  s.cust_seen = {"blobby"};
  s.boss_seen = {"grumbo"};
  s.new_item_queue = {"roundy"};
  s.adventure_level = 4;
  s.streak = 5;
  s.best_streak = 12;
  s.stats = {{"bounces", 900}};
  s.friend_code = "GLIM-TEST-CODE";
  // The mark equals the test clock, so the reload sees no time away and the pot, customer and dish
  // timers return as they were saved.
  s.time_mark = GameTest::T0;
}

}  // namespace

using SaveTest = GameTest;

TEST_F(SaveTest, RoundTripKeepsEveryFieldAndNoHandOff) {
  GameState want;
  {
    auto g = make();
    fill_progress(g->state());
    g->boss_requested = "grumbo";
    g->plate_menu_requested = true;
    g->minigame_active = "sudoku";
    ASSERT_TRUE(g->save_game());
    // Copied after the save, so anything save_game() itself changes in the state is part of what
    // the reload is compared with.
    want = g->state();
  }
  // The saving game had to be destroyed first: while it lives it holds the folder, and this load
  // would report Busy instead of Loaded.
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::Loaded);
  EXPECT_TRUE(g->state() == want);
  EXPECT_EQ(g->coins, 123456);
  EXPECT_EQ(g->layout.at(0).table, "longboi");
  // Hand-off fields are never persisted.
  EXPECT_EQ(g->boss_requested, "");
  // The saving game had these set and the loaded one has them cleared, yet the states compared
  // equal. That comparison does not cover them, hence the separate checks.
  EXPECT_FALSE(g->plate_menu_requested);
  EXPECT_EQ(g->minigame_active, "");
}

TEST_F(SaveTest, CodecRoundTripAndLenientKeys) {
  GameState s;
  fill_progress(s);
  GameState back;
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(s, T0), back), DecodeResult::Ok);
  EXPECT_TRUE(back == s);

  // Unknown keys are ignored, missing keys keep their defaults.
  GameState partial;
  // An unknown key sits at both levels, "future_thing" inside the state and "x" beside it. The
  // version has to be there, since a save without one counts as damaged.
  ASSERT_EQ(
      SaveCodec::decode(R"({"version":1,"state":{"coins":5,"future_thing":[1,2]},"x":1})", partial),
      DecodeResult::Ok);
  EXPECT_EQ(partial.coins, 5);
  EXPECT_EQ(partial.gems, GameState{}.gems);
  EXPECT_EQ(partial.account_level, 1);
}

TEST_F(SaveTest, ValuesOutOfRangeAreClamped) {
  GameState s;
  // 1e300 and the 23-digit integer do not fit in 64 bits, so the parser delivers both as floating
  // point. They have to be limited before they become integers.
  std::string text = R"({"version":1,"state":{
      "coins": -50, "gems": 1e300, "materials": 99999999999999999999999,
      "account_level": 500, "account_xp": 1e18, "pot_stock": -3, "xp_carry": 7,
      "layout": [{"x": -2, "y": 9, "rot": 17, "dsel": -9}],
      "card_lvl": {"sushio": 0}, "floor_id": "no-such-floor"}})";
  // A number out of range is still a good save and gets corrected; only a value of the wrong type
  // makes the whole file count as damaged.
  ASSERT_EQ(SaveCodec::decode(text, s), DecodeResult::Ok);
  EXPECT_EQ(s.coins, 0);
  EXPECT_EQ(s.gems, Game::CURRENCY_CAP);
  EXPECT_EQ(s.materials, Game::CURRENCY_CAP);
  EXPECT_EQ(s.account_level, Game::MAX_LEVEL);
  // The limit for XP follows from the level after clamping: 500 becomes MAX_LEVEL first, and 1e18
  // is then held to what that level needs.
  EXPECT_LE(s.account_xp, Game::xp_need_for(Game::MAX_LEVEL));
  EXPECT_EQ(s.pot_stock, 0);
  EXPECT_LT(s.xp_carry, 1.0);
  EXPECT_EQ(s.layout.at(0).x, 0.0);
  EXPECT_EQ(s.layout.at(0).y, 1.0);
  EXPECT_EQ(s.layout.at(0).rot, 2);
  EXPECT_EQ(s.layout.at(0).dsel, -1);
  EXPECT_EQ(s.card_lvl.at("sushio"), 1);
  EXPECT_EQ(s.floor_id, "oak");
}

// Every currency of a hand-edited save is brought into 0..CURRENCY_CAP, and a plain one loads
// as written.
TEST_F(SaveTest, EveryCurrencyIsCappedOnLoad) {
  // Pairs each JSON key with its member pointer, so one loop can write the key and read the
  // matching field. A new currency needs a row here to be covered.
  const std::pair<const char*, Currency GameState::*> wallet[] = {
      {"coins", &GameState::coins},
      {"gems", &GameState::gems},
      {"materials", &GameState::materials},
      {"essence", &GameState::essence},
      {"chests", &GameState::chests},
      {"keys", &GameState::keys},
      {"rep", &GameState::rep},
      {"pepper", &GameState::pepper},
      {"salt", &GameState::salt}};
  // Input on the left, loaded value on the right. UINT64_MAX is the subtle one: cast straight to
  // int64_t it would turn into -1 and end at 0, not at the cap.
  const std::pair<json, int64_t> values[] = {{-7, 0},
                                             {123, 123},
                                             {json(Game::CURRENCY_CAP), Game::CURRENCY_CAP},
                                             {json(Game::CURRENCY_CAP + 1), Game::CURRENCY_CAP},
                                             {1e300, Game::CURRENCY_CAP},
                                             {json(UINT64_MAX), Game::CURRENCY_CAP},
                                             {-1e300, 0}};
  for (const auto& [key, field] : wallet) {
    for (const auto& [in, out] : values) {
      // The nested braces build an object with a single currency, such as
      // {"version":1,"state":{"coins":-7}}.
      json j = {{"version", 1}, {"state", {{key, in}}}};
      GameState s;
      ASSERT_EQ(SaveCodec::decode(j.dump(), s), DecodeResult::Ok) << key << " " << in;
      EXPECT_EQ(s.*field, out) << key << " " << in;
      // And it is written back as the same plain number.
      EXPECT_EQ(json::parse(SaveCodec::encode(s, T0))["state"][key], out) << key;
    }
  }
}

// Damaged saves: each one loads without a crash, falls back to the backup (the save before),
// and keeps the damaged file beside it.
struct Damage {
  const char* name;
  // Takes the text of a valid save and returns what replaces it. A plain function pointer is
  // enough because the lambdas in the table capture nothing.
  std::string (*make)(const std::string& good);
};

// Changes one value and leaves the rest of the save valid, so a rejection can only come from that
// value.
std::string set_in_state(const std::string& good, const char* key, json value) {
  json j = json::parse(good);
  j["state"][key] = std::move(value);
  return j.dump();
}

const Damage DAMAGES[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated_10pct", [](const std::string& g) { return g.substr(0, g.size() / 10); }},
    {"truncated_half", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"truncated_90pct", [](const std::string& g) { return g.substr(0, g.size() * 9 / 10); }},
    {"truncated_last_byte", [](const std::string& g) { return g.substr(0, g.size() - 2); }},
    {"garbage_bytes",
     [](const std::string&) {
       std::string s;
       // Fixed arithmetic gives the same bytes on every run: 13, then 252, and so on. As 7919 is
       // odd, each run of 256 bytes holds every byte value once.
       for (int i = 0; i < 700; ++i) s += static_cast<char>((i * 7919 + 13) % 256);
       return s;
     }},
    {"zero_bytes", [](const std::string& g) { return std::string(g.size(), '\0'); }},
    {"not_an_object", [](const std::string&) { return std::string("[1,2,3]"); }},
    {"no_version", [](const std::string&) { return std::string(R"({"state":{"coins":1}})"); }},
    {"state_is_a_list",
     [](const std::string&) { return std::string(R"({"version":1,"state":[]})"); }},
    {"coins_is_text", [](const std::string& g) { return set_in_state(g, "coins", "lots"); }},
    {"owned_wrong_type",
     [](const std::string& g) {
       return set_in_state(g, "owned", json{{"sushio", "x"}});
     }},
    {"layout_wrong_type",
     [](const std::string& g) {
       return set_in_state(g, "layout", json{{"x", 1}});
     }},
    {"layout_entry_bad_field",
     [](const std::string& g) {
       // The list and its entry have the right shape; one text where a number belongs, deep
       // inside, is enough to reject the whole save.
       return set_in_state(g, "layout", json::array({json{{"x", "left"}}}));
     }},
    {"bool_is_number", [](const std::string& g) { return set_in_state(g, "auto_on", 1); }},
};

class DamagedSave : public GameTest, public ::testing::WithParamInterface<Damage> {};

// The save with 700 coins becomes the backup when the one with 900 is written, and then the main
// file is damaged. Loading 700 therefore proves that the backup was used.
TEST_P(DamagedSave, FallsBackToBackupAndKeepsTheFile) {
  std::string good;
  {
    auto g = make();
    Game::debug_set(*g, &GameState::coins, 700);
    g->owned["sushio"] = 2;
    ASSERT_TRUE(g->save_game());  // becomes the backup with the next save
    Game::debug_set(*g, &GameState::coins, 900);
    ASSERT_TRUE(g->save_game());
    good = read_file(main_file());
  }
  std::string bad = GetParam().make(good);
  write_file(main_file(), bad);

  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::FromBackup);
  EXPECT_EQ(g->coins, 700);
  EXPECT_EQ(g->owned_count("sushio"), 2);
  EXPECT_EQ(count_files(".bad-"), 1);
  // The next save writes a fresh save and keeps the good backup.
  ASSERT_TRUE(g->save_game());
  // Had the damaged file been rotated into the backup by this save, decoding it would fail here.
  GameState bak;
  EXPECT_EQ(SaveCodec::decode(read_file(backup_file()), bak), DecodeResult::Ok);
  EXPECT_EQ(bak.coins, 700);
}

// A single save leaves no backup, so the 900 coins are lost and the defaults return. The outcome
// differs from NewGame, which is kept for a folder without a save.
TEST_P(DamagedSave, WithoutBackupStartsFreshAndKeepsTheFile) {
  std::string good;
  {
    auto g = make();
    Game::debug_set(*g, &GameState::coins, 900);
    ASSERT_TRUE(g->save_game());
    good = read_file(main_file());
  }
  std::string bad = GetParam().make(good);
  write_file(main_file(), bad);
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::FreshAfterDamage);
  EXPECT_EQ(g->coins, GameState{}.coins);
  EXPECT_EQ(count_files(".bad-"), 1);
  EXPECT_EQ(read_file(dir() + "/" +
                      [&] {
                        // The full name of the kept file is not known in advance, so the folder is
                        // searched for it. The count of one checked above makes the first match
                        // the right one.
                        for (const auto& e : std::filesystem::directory_iterator(dir()))
                          if (e.path().filename().string().find(".bad-") != std::string::npos)
                            return e.path().filename().string();
                        return std::string();
                      }()),
            bad);
}

// The row name becomes part of the test name, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DamagedSave, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

// With neither file readable both are set aside, and saving stays on, unlike after a save that is
// too new.
TEST_F(SaveTest, BothDamagedStartsFreshKeepingBoth) {
  write_file(main_file(), "{\"version\":1,");
  write_file(backup_file(), "garbage");
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::FreshAfterDamage);
  EXPECT_EQ(count_files(".bad-"), 2);
  EXPECT_TRUE(g->save_game());
}

TEST_F(SaveTest, NewerVersionIsRefusedAndNeverOverwritten) {
  // Well formed apart from its high version, so it must be refused as too new and not treated as
  // damage, which would rename it.
  const std::string future = R"({"version":99,"state":{"coins":5000000}})";
  write_file(main_file(), future);
  {
    auto g = make();
    EXPECT_EQ(g->load_outcome(), LoadOutcome::TooNew);
    EXPECT_FALSE(g->saving_enabled());
    g->earn_coins(10);
    EXPECT_FALSE(g->save_game());
  }
  // Read once the game is gone, so a write during its destruction would show up too.
  EXPECT_EQ(read_file(main_file()), future);
  EXPECT_EQ(count_files(".bad-"), 0);
  EXPECT_EQ(count_files(".bak"), 0);
}

TEST_F(SaveTest, MissingSaveStartsNewGame) {
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::NewGame);
  EXPECT_TRUE(g->saving_enabled());
  EXPECT_FALSE(g->friend_code.empty());
}

TEST_F(SaveTest, NoFolderNeverTouchesTheDisk) {
  Game g;
  EXPECT_FALSE(g.saving_enabled());
  EXPECT_FALSE(g.save_game());
  EXPECT_EQ(g.save_path(), "");
}

// A crash after the temporary file was written (before it replaced the save) leaves the old
// save readable, and so does one after the backup was made.
TEST_F(SaveTest, CrashBetweenWriteAndRenameKeepsOldSave) {
  {
    auto g = make();
    Game::debug_set(*g, &GameState::coins, 111);
    ASSERT_TRUE(g->save_game());
  }
  // Each stage makes write() stop there and return false. The outcome must be Loaded, not
  // FromBackup, so the main file has to stay in place while the backup is made.
  for (auto crash : {SaveStore::Crash::AfterTemp, SaveStore::Crash::AfterBackup}) {
    GameState newer;
    Game::debug_set(newer, &GameState::coins, 222);
    SaveStore store(dir(), Game::SAVE_FILE);
    EXPECT_FALSE(store.write(SaveCodec::encode(newer, T0), nullptr, crash));
    auto g = make();
    EXPECT_EQ(g->load_outcome(), LoadOutcome::Loaded);
    EXPECT_EQ(g->coins, 111);
  }
  // The leftover temporary file does not stop the next save.
  auto g = make();
  Game::debug_set(*g, &GameState::coins, 333);
  ASSERT_TRUE(g->save_game());
  // The game above still holds the folder, so this copy cannot save, but it does read the file,
  // which is all the check needs.
  auto again = make();
  EXPECT_EQ(again->coins, 333);
}

TEST_F(SaveTest, SavesOnQuitAndFocusLoss) {
  eng::SceneTree tree;
  auto* g = tree.root()->add<Game>(dir());
  g->earn_coins(40);
  // Nothing calls save_game() here; the signal alone must cause the save. The file is read right
  // after emit(), so the write has to be finished when emit() returns.
  tree.focus_lost.emit();
  GameState s;
  ASSERT_EQ(SaveCodec::decode(read_file(main_file()), s), DecodeResult::Ok);
  EXPECT_EQ(s.coins, GameState{}.coins + 40);
  g->earn_coins(5);
  tree.about_to_quit.emit();
  ASSERT_EQ(SaveCodec::decode(read_file(main_file()), s), DecodeResult::Ok);
  // 40 from before the focus loss plus the 5 earned since, which shows that quitting wrote a newer
  // save.
  EXPECT_EQ(s.coins, GameState{}.coins + 45);
  EXPECT_EQ(tree.root()->find_child("Game"), g);
}
