// The Plaza's arrival: every banner key at once, the banners below the fold filled over the next
// few frames, with the layout of a build that fills them all at once.
#include <map>
#include <string>

#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "screens/TownScreen.h"

namespace shell_test {
namespace {

struct Plaza : ShellTest {
  TownScreen* arrive() {
    unlock_all();  // every banner shown: the longest column
    shell->show_screen("town");
    return dynamic_cast<TownScreen*>(shell->current_screen());
  }
  static eng::Node* scroll(eng::Node* town) { return town->find_child("Scroll"); }
  /// Every control under the column by its place (child indices) and name, with its rectangle
  /// on screen (two banners open the same mode, so names alone repeat).
  static std::map<std::string, eng::Rect2> rects(eng::Node* root, const std::string& path = "") {
    std::map<std::string, eng::Rect2> out;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      const std::string at = path + "/" + std::to_string(c->index_in_parent()) + c->name();
      if (auto* k = dynamic_cast<eng::Control*>(c.get())) out[at] = k->get_global_rect();
      out.merge(rects(c.get(), at));
    }
    return out;
  }
  static bool filled(eng::Button* b) { return b->find_child("Content") != nullptr; }
  std::vector<eng::Button*> banners(eng::Node* town) {
    std::vector<eng::Button*> out;
    for (auto& c : town->find_child("List", true)->children())
      if (auto* b = dynamic_cast<eng::Button*>(c.get())) out.push_back(b);
    return out;
  }
};

TEST_F(Plaza, TheBannersBelowTheFoldAreFilledWithinTheirFramesInTheEagerLayout) {
  TownScreen* town = arrive();
  ASSERT_NE(town, nullptr);
  step(1);  // the arrival frame: laid out, the lower banners still bare
  const size_t waiting = town->banners_waiting();
  EXPECT_GT(waiting, 0u);
  EXPECT_LT(waiting, banners(town).size());
  EXPECT_TRUE(filled(banners(town).front()));
  EXPECT_FALSE(filled(banners(town).back()));
  // The keys stand where they end up from the first frame on.
  std::vector<eng::Rect2> keys_first;
  for (eng::Button* b : banners(town)) keys_first.push_back(b->get_global_rect());
  step(TownScreen::LATE_FRAMES);
  EXPECT_EQ(town->banners_waiting(), 0u);
  const std::vector<eng::Button*> all = banners(town);
  ASSERT_EQ(all.size(), keys_first.size());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(filled(all[i])) << all[i]->name();
    EXPECT_EQ(all[i]->get_global_rect(), keys_first[i]) << all[i]->name();
  }
  // The whole column matches a build that fills every banner at once.
  const std::map<std::string, eng::Rect2> lazy = rects(scroll(town));
  scroll(town)->set_name("ScrollGone");
  town->find_child("ScrollGone")->queue_free();
  town->_build(TownScreen::Fill::All);
  EXPECT_EQ(town->banners_waiting(), 0u);
  step(1);
  EXPECT_EQ(rects(scroll(town)), lazy);
}

TEST_F(Plaza, ABannerFilledLateOpensItsModeBeforeAndAfterItIsFilled) {
  for (int wait : {0, TownScreen::LATE_FRAMES}) {
    SCOPED_TRACE(wait);
    TownScreen* town = arrive();
    step(1 + wait);
    eng::Button* last = banners(town).back();
    ASSERT_EQ(last->name(), "Bannersettings");
    EXPECT_EQ(filled(last), wait > 0);
    last->pressed.emit();
    step(2);
    EXPECT_EQ(shell->current_screen_name(), "settings");
  }
}

TEST_F(Plaza, LeavingBeforeEveryBannerIsFilledIsSafe) {
  TownScreen* town = arrive();
  eng::NodeRef ref(town);
  step(1);
  ASSERT_GT(town->banners_waiting(), 0u);
  shell->show_screen("home");
  step(TownScreen::LATE_FRAMES + 2);
  EXPECT_FALSE(ref.valid());
  EXPECT_EQ(shell->current_screen_name(), "home");
  // Back again: a fresh Plaza fills itself as the first did.
  TownScreen* again = arrive();
  step(1 + TownScreen::LATE_FRAMES);
  EXPECT_EQ(again->banners_waiting(), 0u);
}

}  // namespace
}  // namespace shell_test
