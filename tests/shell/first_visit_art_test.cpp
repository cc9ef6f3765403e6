// The pictures a new player's first minutes ask for are decoded ahead on the picture worker:
// once it is done, building the Dinner and opening the first screens decodes no picture on the
// game's thread, at level 1 and with every mode open.
#include <algorithm>

#include "ShellFixture.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"
#include "game/ArtSizes.h"
#include "screens/ShelfFilter.h"
#include "shell/FirstVisitArt.h"
#include "ui/UILib.h"

using namespace shell_test;

TEST_F(ShellTest, FirstVisitsFindTheirPicturesDecodedAhead) {
  for (bool all_open : {false, true}) {
    SCOPED_TRACE(all_open ? "every mode open" : "level 1");
    if (all_open) unlock_all();
    FirstVisitArt::queue(*game);
    eng::wait_for_prefetch();
    const int64_t before = eng::texture_decodes_on_demand();
    for (const char* key : {"home", "battle", "pot", "town", "cards", "adventure", "battle"}) {
      shell->show_screen(key);
      step(3);
      EXPECT_EQ(eng::texture_decodes_on_demand(), before) << "decoded on opening " << key;
    }
  }
}

TEST(FirstVisitArt, TheDinnersGuestsComeFirstAndTheirFacesAreKept) {
  Game g("");
  const std::vector<eng::TextureWant> wants = FirstVisitArt::screens_first(g);
  ASSERT_FALSE(wants.empty());
  EXPECT_EQ(wants[0].width, FirstVisitArt::QUEUE_FACE_PX);
  const std::string first_guest = Game::CUSTOMER_TYPES[g.cust_pool().at(0)].art;
  EXPECT_EQ(wants.at(1).path, first_guest);
  int kept_faces = 0;
  for (const eng::TextureWant& w : wants)
    if (w.path.rfind("assets/customers/", 0) == 0 && w.keep) ++kept_faces;
  EXPECT_EQ(kept_faces, 2 * static_cast<int>(Game::CUSTOMER_TYPES.size()));
}

// The Plaza's pickaxes decoded on the worker are the pixels a decode on the spot makes.
TEST(FirstVisitArt, ThePickaxesDecodedAheadMatchADecodeOnTheSpot) {
  for (bool dark : {false, true}) {
    UILib::_reset_for_tests();
    const eng::TextureRef here = UILib::pick_tex(dark);
    ASSERT_NE(here, nullptr);
    UILib::_reset_for_tests();
    UILib::prepare_picks();
    eng::wait_for_prefetch();
    const eng::TextureRef ahead = UILib::pick_tex(dark);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->width(), here->width());
    EXPECT_EQ(ahead->height(), here->height());
    EXPECT_EQ(ahead->image().bytes(), here->image().bytes()) << (dark ? "dark" : "light");
    EXPECT_EQ(UILib::pick_tex(dark), ahead);  // kept from then on
  }
  UILib::_reset_for_tests();
}

// The Collection's first view waits as pixels: the icons of its class chips and the pictures of
// its first cards, in its order on the tab it opens on, at the size the cards ask for.
TEST(FirstVisitArt, TheCollectionsFirstViewWaitsAsPixels) {
  Game g("");
  for (const char* tab : {"dishes", "tables"}) {
    SCOPED_TRACE(tab);
    g.codex_tab = tab;
    const std::vector<eng::TextureWant> wants = FirstVisitArt::collection_first_view(g);
    const std::vector<std::string> ids = ShelfFilter::ids_for_tab(g, tab);
    const size_t icons = Game::CLASSES.size();
    const size_t cards = std::min(ids.size(), FirstVisitArt::FIRST_VIEW_CARDS);
    ASSERT_EQ(wants.size(), icons + cards);
    for (const eng::TextureWant& w : wants) {
      EXPECT_TRUE(w.pixels) << w.path;
      EXPECT_FALSE(w.keep) << w.path;
    }
    for (size_t i = 0; i < cards; ++i) {
      EXPECT_EQ(wants[icons + i].path, g.item_info(ids[i]).art) << i;
      EXPECT_EQ(wants[icons + i].width, art_px::CARD) << i;
    }
  }
}
