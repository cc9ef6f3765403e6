// The screen table: every screen key, the class it builds, in the shell's order.
#include "screens/AchievementsScreen.h"
#include "screens/AdventureScreen.h"
#include "screens/BattleScreen.h"
#include "screens/BlackjackScreen.h"
#include "screens/BlockfallScreen.h"
#include "screens/BossScreen.h"
#include "screens/BreakerScreen.h"
#include "screens/ChestScreen.h"
#include "screens/CodexScreen.h"
#include "screens/CoinPushScreen.h"
#include "screens/CollectionScreen.h"
#include "screens/DailyScreen.h"
#include "screens/DeepMineScreen.h"
#include "screens/DefenderScreen.h"
#include "screens/FriendsScreen.h"
#include "screens/GachaScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IngredientsScreen.h"
#include "screens/InventoryScreen.h"
#include "screens/JackpotScreen.h"
#include "screens/KitchenScreen.h"
#include "screens/MarketScreen.h"
#include "screens/MemoryScreen.h"
#include "screens/MenuScreen.h"
#include "screens/MineScreen.h"
#include "screens/MiniKitchenScreen.h"
#include "screens/PotScreen.h"
#include "screens/PowerupsScreen.h"
#include "screens/RestaurantScreen.h"
#include "screens/RunScreen.h"
#include "screens/ScribbleScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/SmithScreen.h"
#include "screens/SudokuScreen.h"
#include "screens/TownScreen.h"
#include "screens/UtensilsScreen.h"
#include "shell/Main.h"

// The Plaza's late banners are all filled before the shell's first restyle pass reaches them.
static_assert(TownScreen::LATE_FRAMES < Main::RESTYLE_FRAMES - 1);

namespace {
// Every screen is handed the shell's one Game when it is made.
template <class T>
std::unique_ptr<eng::Control> make(Game& g) {
  // The new screen is returned as a pointer to its base, so T has to derive from eng::Control and
  // be constructible from a Game reference; a class that breaks either rule fails to compile at
  // its row in the table below. Each call builds a fresh screen and hands sole ownership to the
  // caller, and nothing is cached here.
  return std::make_unique<T>(g);
}
}  // namespace

// Rows hold the builder, not a screen, so filling the table constructs none of them and needs no
// Game yet. The key is what callers pass and need not resemble the class: "cards" builds
// CollectionScreen and "resto" builds RestaurantScreen. The quick menu passes "achievements",
// "adventure", "settings" and "help" to show_screen, so renaming one of these means changing it
// there too. Its Daily row opens "achievements" with the board tab set to "daily", not the "daily"
// screen listed here. The count is part of the type: a new row needs 37 here and in the class's
// declaration, while removing a row without lowering it still compiles and leaves an empty last
// entry.
const std::array<ScreenEntry, 36> Main::SCREENS = {{
    {"home", "MenuScreen", make<MenuScreen>},
    {"battle", "BattleScreen", make<BattleScreen>},
    {"pot", "PotScreen", make<PotScreen>},
    {"gacha", "GachaScreen", make<GachaScreen>},
    {"cards", "CollectionScreen", make<CollectionScreen>},
    {"codex", "CodexScreen", make<CodexScreen>},
    {"boss", "BossScreen", make<BossScreen>},
    {"daily", "DailyScreen", make<DailyScreen>},
    {"smith", "SmithScreen", make<SmithScreen>},
    {"adventure", "AdventureScreen", make<AdventureScreen>},
    {"run", "RunScreen", make<RunScreen>},
    {"mine", "MineScreen", make<MineScreen>},
    {"town", "TownScreen", make<TownScreen>},
    {"deepmine", "DeepMineScreen", make<DeepMineScreen>},
    {"chests", "ChestScreen", make<ChestScreen>},
    {"sudoku", "SudokuScreen", make<SudokuScreen>},
    {"blockfall", "BlockfallScreen", make<BlockfallScreen>},
    {"memory", "MemoryScreen", make<MemoryScreen>},
    {"breaker", "BreakerScreen", make<BreakerScreen>},
    {"friends", "FriendsScreen", make<FriendsScreen>},
    {"kitchen", "KitchenScreen", make<KitchenScreen>},
    {"minikitchen", "MiniKitchenScreen", make<MiniKitchenScreen>},
    {"defender", "DefenderScreen", make<DefenderScreen>},
    {"inventory", "InventoryScreen", make<InventoryScreen>},
    {"resto", "RestaurantScreen", make<RestaurantScreen>},
    {"settings", "SettingsScreen", make<SettingsScreen>},
    {"utensils", "UtensilsScreen", make<UtensilsScreen>},
    {"market", "MarketScreen", make<MarketScreen>},
    {"achievements", "AchievementsScreen", make<AchievementsScreen>},
    {"scribble", "ScribbleScreen", make<ScribbleScreen>},
    {"coinpush", "CoinPushScreen", make<CoinPushScreen>},
    {"help", "HelpScreen", make<HelpScreen>},
    {"powerups", "PowerupsScreen", make<PowerupsScreen>},
    {"jackpot", "JackpotScreen", make<JackpotScreen>},
    {"blackjack", "BlackjackScreen", make<BlackjackScreen>},
    {"ingredients", "IngredientsScreen", make<IngredientsScreen>},
}};
