/*
 * Turns the state of Game into a scrolling list of keys: the login gift first, then one key for
 * each quest definition, then a footer. _enter_tree lays out the frame once and _refresh fills the
 * list. A press claims through Game, and a claim that succeeds has _after_claim queue another
 * _refresh. No key is ever updated in place: captions, colours and enabled states are worked out
 * anew each time the list is rebuilt.
 */
#include "screens/DailyScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
constexpr Color SPENT = Color::rgb8(0x6b, 0x62, 0x8f);
constexpr Color READY = Color::rgb8(0x7e, 0xc9, 0x6b);

// A big key in `face` whose disabled look is that same face (the state is told by colour).
eng::Button* key(eng::VBoxContainer* list, const std::string& name, const std::string& caption,
                 Color face, const char* icon, bool enabled) {
  auto* b = UILib::put(list, UILib::big_button(caption, face, 26, icon));
  b->set_name(name);
  b->add_theme_stylebox_override("disabled", UILib::depth_style(face, 18, 5, 14));
  b->set_disabled(!enabled);
  return b;
}
}  // namespace

// Gold is named even when it is 0, and a negative amount reads as 0; the other parts appear only
// when positive. With 50 coins, 0 gems, 0 essence and 2 materials the text is "50 gold, 2 mats".
std::string DailyScreen::_reward_text(const Bundle& r) {
  std::string s = std::to_string(std::max<int64_t>(0, r.coins)) + " gold";
  if (r.gems > 0) s += ", " + std::to_string(r.gems) + " gems";
  if (r.essence > 0) s += ", " + std::to_string(r.essence) + " essence";
  if (r.materials > 0) s += ", " + std::to_string(r.materials) + " mats";
  return s;
}

std::string DailyScreen::_gift_caption(int64_t streak, bool taken) {
  const Bundle g = Game::gift_for(streak);
  char buf[160];
  if (taken)
    std::snprintf(buf, sizeof buf, "Claimed today \u2713");
  else
    std::snprintf(buf, sizeof buf, "Claim %lld gold, %lld gems, %lld mats",
                  static_cast<long long>(g.coins), static_cast<long long>(g.gems),
                  static_cast<long long>(g.materials));
  return "Login Gift  \u00b7  Day " + std::to_string(streak) + " streak\n" + buf;
}

void DailyScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // A set list_ means the layout exists, so entering the tree again neither builds it twice nor
  // rolls the day over again.
  if (list_) return;
  g_._ensure_daily();  // once per visit, not per rebuild
  auto* margin = add<eng::MarginContainer>("Margin");
  margin->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  margin->set_margins(16, 12, 16, 12);
  auto* col = margin->add<eng::VBoxContainer>("Column");
  col->set_separation(12);
  UILib::put(col, UILib::outline_label("Daily Events", 40, UILib::GOLD))->set_name("Title");
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  list_ = scroll->add<eng::VBoxContainer>("List");
  list_->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list_->set_separation(12);
  _refresh();
}

// Called only after a claim went through. The queued step holds a handle instead of `this`, so a
// screen freed before the queue runs is skipped; outside a tree nothing is queued and the list
// stays as it is.
void DailyScreen::_after_claim() {
  // The rebuild frees the key whose handler is running: it waits for the deferred queue.
  eng::Ref<DailyScreen> self(this);
  if (tree())
    tree()->call_deferred([self] {
      if (DailyScreen* s = self.get()) s->_refresh();
    });
}

// Empties the list before filling it, so old and new keys with the same names never sit side by
// side. It must not be called directly from a key's own handler, because it frees that key at
// once.
void DailyScreen::_refresh() {
  if (!list_) return;
  while (list_->child_count() > 0) list_->child(0)->free_now();
  Game* g = &g_;
  if (!g) return;

  const int64_t streak = g->gift_streak();
  const bool taken = g->gift_taken();
  auto* gift = key(list_, "Gift", _gift_caption(streak, taken), taken ? SPENT : UILib::LILAC,
                   UILib::IC_GEM, !taken);
  gift->pressed.connect(
      [this] {
        if (g_.gift_claim()) _after_claim();
      },
      gift);

  auto* head =
      UILib::put(list_, UILib::outline_label("\u2014 Basic Quests \u2014", 24, UILib::GOLD));
  head->set_name("Basic");

  for (const content::QuestRec& q : g->quest_defs()) {
    const std::string k = q.id;
    const int64_t have = g->daily_progress(k);
    const bool claimed = g->daily_claimed(k);
    // Progress may run past the goal: with need 5 and have 7 the quest is ready and its caption
    // shows (5/5).
    const bool ready = !claimed && have >= q.need;
    char line[200];
    std::snprintf(line, sizeof line, "%s  (%lld/%lld)\n", q.text.c_str(),
                  static_cast<long long>(std::min(have, q.need)), static_cast<long long>(q.need));
    const std::string caption =
        line + (claimed ? std::string("Claimed \u2713") : "Reward: " + _reward_text(q.reward));
    // Only a ready quest gets an enabled key; a claimed one and an unfinished one are both
    // disabled and differ in colour and caption.
    const Color face = ready ? READY : claimed ? SPENT : UILib::lightened(UILib::BG, 0.12);
    auto* b = key(list_, "Quest_" + k, caption, face, UILib::IC_COIN, ready);
    // The id is captured by value, as the handler runs long after this loop's variables are gone.
    b->pressed.connect(
        [this, k] {
          if (g_.quest_claim(k)) _after_claim();
        },
        b);
  }
  auto foot =
      UILib::outline_label("PvP Arena & Daily Dungeons: coming with the server update!", 18);
  foot->set_name("Footer");
  foot->set_autowrap_mode(eng::AutowrapMode::Word);
  list_->add_child(std::move(foot));
}
