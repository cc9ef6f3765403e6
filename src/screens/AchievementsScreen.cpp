/*
 * Shows the quest board as one scrolling list with a row of tabs below it: quests, dailies and
 * awards. The frame is built once, on first entering the tree; after that _refresh empties the
 * list and has the builder of the current tab fill it again from Game. Rows hold no progress of
 * their own: each is a snapshot with a claim callback that goes through _claim, which asks Game to
 * pay, shows a toast and queues a rebuild. Callbacks capture keys and look the records up again
 * when pressed.
 */
#include "screens/AchievementsScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
// Stamp and claim colours of the row kinds.
constexpr Color GREEN = Color::rgb8(0x7e, 0xc9, 0x6b);
// Stamp of a starter quest still in progress, and of questlines whether ready or not.
constexpr Color ORANGE = Color::rgb8(0xf2, 0xa9, 0x3b);
// Dailies use this for the claim key as well as the stamp; a claimed daily quest turns GREEN.
constexpr Color YELLOW = Color::rgb8(0xf5, 0xc9, 0x3d);
constexpr Color BLUE = Color::rgb8(0x8e, 0xcf, 0xf0);
// Section dividers.
constexpr Color DIV_LINES = Color::rgb8(0xc0, 0x6a, 0x2a);
constexpr Color DIV_DONE = Color::rgb8(0x4f, 0x9a, 0x45);
constexpr Color DIV_BASIC = Color::rgb8(0xb8, 0x8a, 0x1e);
constexpr Color DIV_ADV = Color::rgb8(0x3f, 0x7f, 0xc0);
constexpr Color DIV_SLAM = Color::rgb8(0x8a, 0x4f, 0xb0);

// The numbers are passed as long long, so a format must use %lld; %d would read them wrongly.
// Numbers the format does not mention are ignored. Text beyond 159 bytes is cut off, so keep names
// and other long strings outside the format and join them on.
std::string fmt(const char* f, long long a, long long b = 0, long long c = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}
}  // namespace

// Doubles as the test for a known tab: an unknown key gives an empty string and not null, so
// _enter_tree can look at the first character.
const char* AchievementsScreen::_title_of(const std::string& key) {
  for (const TabInfo& t : TABS)
    if (key == t.key) return t.title;
  return "";
}

int64_t AchievementsScreen::_secs_to_midnight() {
  return eng::clock().seconds_to_midnight();
}

// Whole hours and minutes, with the spare seconds dropped: 3725 gives "Resets in 1h 2m", and the
// last minute reads "0h 0m".
std::string AchievementsScreen::_resets_text(int64_t secs) {
  return fmt("Resets in %lldh %lldm", static_cast<long long>(secs / 3600),
             static_cast<long long>((secs % 3600) / 60));
}

// Lays out heading, subtitle, list and tab bar from top to bottom, then fills the list. The
// anchors and size flags are set again on each entry, while the rest is built once, with list_ as
// the sign that it has been.
void AchievementsScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  if (list_) return;  // re-entering after a move keeps what was built
  UILib::wood_bg(this, 0.12);
  Game* g = &g_;
  // An unknown tab shows the quests and leaves Game::board_tab as it was.
  tab_ = g && *_title_of(g->board_tab) ? g->board_tab : "quests";

  auto* margin = add<eng::MarginContainer>("Margin");
  margin->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  margin->set_margins(12, 12, 12, 12);
  auto* col = margin->add<eng::VBoxContainer>("Column");
  col->set_separation(8);
  heading_ = UILib::put(col, UILib::outline_label(_title_of(tab_), 44, UILib::GOLD));
  heading_->set_name("Heading");
  subtitle_ = UILib::put(col, UILib::outline_label("", 16, UILib::CREAM));
  subtitle_->set_name("Subtitle");

  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  // The scroll area takes the height left over, which keeps the tab bar outside it, in place at
  // the bottom while the list moves.
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  list_ = scroll->add<eng::VBoxContainer>("List");
  list_->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list_->set_separation(10);

  auto* bar = col->add<eng::HBoxContainer>("Tabs");
  bar->set_separation(6);
  tabs_ = bar;
  for (const TabInfo& t : TABS) {
    auto* b = UILib::put(bar, UILib::big_button(t.label, UILib::WOOD, 22));
    // _refresh finds the button again by this name, so the "Tab_" prefix must be the same in both
    // places.
    b->set_name(std::string("Tab_") + t.key);
    // With no minimum width of their own and expand flags on each, the buttons can share out the
    // width of the bar.
    b->set_custom_minimum_size({0, 74});
    b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    std::string key = t.key;
    b->pressed.connect([this, key] { _select(key); }, this);
  }
  _refresh();
}

// Records the tab here and in Game, so that a screen built later opens on it, then rebuilds the
// list.
void AchievementsScreen::_select(const std::string& key) {
  tab_ = key;
  g_.board_tab = key;  // a hand-off field: never saved here
  if (heading_) heading_->set_text(_title_of(key));
  if (auto* scroll = dynamic_cast<eng::ScrollContainer*>(find_child("Scroll", true)))
    scroll->set_v_scroll(0);  // a new tab starts at its top
  _refresh();
}

// Rebuilds the rows from scratch instead of updating them, so a claimed quest can change place or
// section. Dividers are children of the list too and go with the rows. Before the frame exists it
// does nothing.
void AchievementsScreen::_refresh() {
  if (!list_) return;
  // Nothing of the old rows is running: rebuilds come from a tab press or the deferred queue.
  while (list_->child_count() > 0) list_->child(0)->free_now();
  if (tabs_) {
    for (const TabInfo& t : TABS) {
      auto* b = dynamic_cast<eng::Control*>(tabs_->find_child(std::string("Tab_") + t.key));
      if (!b) continue;
      // The current tab keeps its full colour and the others are dimmed.
      b->set_modulate(tab_ == t.key ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.66f, 1});
    }
  }
  Game* g = &g_;
  if (!g) return;
  // "quests" has no test of its own: it is the fallback, matching the default that _enter_tree
  // picks.
  if (tab_ == "daily")
    _build_daily(*g);
  else if (tab_ == "achievements")
    _build_awards(*g);
  else
    _build_quests(*g);
}

void AchievementsScreen::_add(QuestRow::Spec spec) {
  list_->add_child(std::make_unique<QuestRow>(std::move(spec)));
}

void AchievementsScreen::_divider(const std::string& text, Color colour) {
  list_->add_child(QuestRow::_divider(text, colour));
}

// op makes the claim and reports whether it was granted. title and sub are called only after that,
// so they read the game as the claim left it; a value from before has to be captured when the row
// is built, as the gift does with its streak.
void AchievementsScreen::_claim(const std::function<bool()>& op,
                                const std::function<std::string()>& title,
                                const std::function<std::string()>& sub) {
  Game* g = &g_;
  if (!g || !op()) return;  // refused: the row stays as it was, silently
  UILib::achievement_toast(this, title(), sub());
  // The rebuild frees the key whose handler is running: it waits for the deferred queue.
  eng::Ref<AchievementsScreen> self(this);
  // The queued call holds a Ref and checks it, since the screen may be gone by the time the queue
  // runs.
  if (tree())
    tree()->call_deferred([self] {
      if (AchievementsScreen* s = self.get()) s->_refresh();
    });
}

// ===== Quests ===================================================================================

void AchievementsScreen::_build_quests(Game& g) {
  subtitle_->set_text("One-off goals. No timer - take as long as you like.");
  // Counts the unclaimed starters, so the questline divider appears only when there are rows above
  // it to divide from.
  int open = 0;
  for (const auto& row : Game::STARTER_QUESTS) {
    const content::QuestRec& q = row.rec;
    // Claimed starters are left out here and come back at the bottom, under their own divider.
    if (g.starter_claimed.count(q.id)) continue;
    ++open;
    const bool ready = g.starter_ready(q);
    const std::string key = q.id;
    _add({.name = "Row_" + key,
          .title = q.text,
          .desc = "Reward: " + g.starter_reward_text(q),
          .bar = true,
          .have = g.starter_stat(q),
          .goal = q.need,
          .stamp = ready ? GREEN : ORANGE,
          .claim = GREEN,
          .state = ready ? ClaimState::Ready : ClaimState::Waiting,
          .on_claim = [this, key] {
            _claim([g = &g_, key] { return g->starter_claim(key); },
                   [key] { return Game::STARTER_QUESTS[key].text; },
                   [g = &g_, key] { return g->starter_reward_text(Game::STARTER_QUESTS[key]); });
          }});
  }
  if (open > 0) _divider("\u2014 Ongoing Questlines \u2014", DIV_LINES);
  for (const auto& row : Game::QUESTLINES) {
    const std::string id = row.id;
    // qline_tier is one behind the tier being worked on, so 0 is shown as Tier 1. The row's
    // callback captures this number, and the toast therefore names the tier the row showed.
    // Questlines are endless, so their rows are either ready or waiting, with no finished state.
    const int64_t tier = g.qline_tier(id) + 1;
    const bool ready = g.qline_ready(id);
    _add({.name = "Line_" + id,
          .title = row.rec.name + fmt(" \u00b7 Tier %lld", tier),
          .desc = g.qline_reward_text(id),
          .bar = true,
          .have = g.qline_stat(id),
          .goal = g.qline_goal(id),
          .stamp = ORANGE,
          .claim = GREEN,
          .state = ready ? ClaimState::Ready : ClaimState::Waiting,
          .on_claim = [this, id, tier] {
            _claim(
                [g = &g_, id] { return g->qline_claim(id); },
                [id, tier] { return Game::QUESTLINES[id].name + fmt(" \u2014 Tier %lld!", tier); },
                [g = &g_, id] { return g->qline_reward_text(id); });
          }});
  }
  bool any_done = false;
  for (const auto& row : Game::STARTER_QUESTS) {
    if (!g.starter_claimed.count(row.id)) continue;
    // Placed inside the loop so that the heading comes just before the first claimed row and is
    // absent when there is none.
    if (!any_done) _divider("\u2014 Completed Quests \u2014", DIV_DONE);
    any_done = true;
    _add({.name = "Done_" + row.id,
          .title = row.rec.text,
          .desc = "Claimed \u00b7 " + g.starter_reward_text(row.rec),
          .stamp = GREEN,
          .claim = GREEN,
          .state = ClaimState::Done,
          .finished = true});
  }
}

// ===== Daily ====================================================================================

void AchievementsScreen::_build_daily(Game& g) {
  subtitle_->set_text(_resets_text(_secs_to_midnight()));
  // Called before the gift, the quests and the grand slam are read; keep it ahead of them.
  g._ensure_daily();

  // The login gift.
  const int64_t streak = g.gift_streak();
  const bool taken = g.gift_taken();
  const Bundle gift = Game::gift_for(streak);
  // The gift has no goal to reach, so it is either ready or done and needs no bar.
  _add({.name = "Gift",
        .title = fmt("Login Gift \u00b7 Day %lld streak", streak),
        .desc = fmt("%lld gold, %lld gems, %lld materials", gift.coins, gift.gems, gift.materials),
        .stamp = UILib::LILAC,
        .claim = UILib::LILAC,
        .state = taken ? ClaimState::Done : ClaimState::Ready,
        .finished = taken,
        .on_claim = [this, streak] {
          _claim([g = &g_] { return g->gift_claim(); }, [] { return std::string("Login Gift!"); },
                 [streak] { return fmt("Day %lld streak", streak); });
        }});

  // Shared by the basic and advanced lists, which differ only in the records passed in.
  auto quest_rows = [&](const std::vector<content::QuestRec>& defs) {
    for (const content::QuestRec& q : defs) {
      const std::string key = q.id;
      const int64_t have = g.daily_progress(key);
      const bool claimed = g.daily_claimed(key);
      // Progress can still be at or above the goal after the reward is taken, so claimed has to be
      // ruled out first: 20 of 20 guests is ready once, then done.
      const bool ready = !claimed && have >= q.need;
      _add({.name = "Daily_" + key,
            .title = q.text,
            .desc = "Reward: " + g.daily_reward_text(q),
            .bar = true,
            .have = have,
            .goal = q.need,
            .stamp = claimed ? GREEN : YELLOW,
            .claim = YELLOW,
            .state = claimed ? ClaimState::Done
                     : ready ? ClaimState::Ready
                             : ClaimState::Waiting,
            .finished = claimed,
            .on_claim = [this, key] {
              _claim([g = &g_, key] { return g->quest_claim(key); },
                     [key] { return Game::DAILY_QUESTS[key].text; },
                     [g = &g_, key] { return g->daily_reward_text(Game::DAILY_QUESTS[key]); });
            }});
    }
  };
  _divider("\u2014 Basic Quests \u2014", DIV_BASIC);
  quest_rows(g.daily_defs(false));
  const auto advanced = g.daily_defs(true);
  // The heading is skipped when no advanced quest is open, so it does not stand over an empty
  // section.
  if (!advanced.empty()) {
    _divider("\u2014 Advanced (unlocked content) \u2014", DIV_ADV);
    quest_rows(advanced);
  }

  _divider("\u2014 Grand Slam \u2014", DIV_SLAM);
  const int played = g.daily_allgames_progress();
  const bool slam_done = g.daily_allgames_claimed_today();
  // The bar takes its goal from DAILY_GAMES_GOAL, but the 6 in the title and description is typed
  // by hand; change them together.
  _add({.name = "AllGames",
        .title = "Daily: play all 6 minigames",
        .desc = fmt("%lld / 6 played \u2192 a random Table!", played),
        .bar = true,
        .have = played,
        .goal = Game::DAILY_GAMES_GOAL,
        .stamp = YELLOW,
        .claim = YELLOW,
        .state = slam_done                  ? ClaimState::Done
                 : g.daily_allgames_ready() ? ClaimState::Ready
                                            : ClaimState::Waiting,
        .on_claim = [this] {
          _claim([g = &g_] { return g->daily_allgames_claim(); },
                 [] { return std::string("Daily Complete!"); },
                 [] { return std::string("A random Table!"); });
        }});
}

// ===== Awards ===================================================================================

void AchievementsScreen::_build_awards(Game& g) {
  // One number fills both places in the subtitle, one percent per badge: 7 badges read "+7% ATK".
  const long long badges = g.badge_count();
  subtitle_->set_text(fmt("Badges earned: %lld  (+%lld%% ATK)", badges, badges));
  for (const auto& row : Game::ACHIEVEMENTS) {
    const content::AchievementRec& a = row.rec;
    const std::string key = a.id;
    const bool done = g.ach_done(key);
    const bool ready = g.ach_ready(key);
    // A hidden award drops its mask as soon as it is ready, so the player sees its name and reward
    // before claiming. Unlike claimed starters, finished awards keep their place in the table's
    // order.
    const bool masked = a.hidden && !done && !ready;
    _add({.name = "Ach_" + key,
          .title = masked ? "??? Hidden" : a.name,
          .desc = masked ? "Keep playing to discover it\u2026"
                         : a.desc + " \u2192 " + g.ach_reward_text(key),
          .stamp = done ? GREEN : BLUE,
          .claim = GREEN,
          .state = done    ? ClaimState::Done
                   : ready ? ClaimState::Ready
                           : ClaimState::Waiting,
          .finished = done,
          .on_claim = [this, key] {
            _claim([g = &g_, key] { return g->ach_claim(key); },
                   [key] { return Game::ACHIEVEMENTS[key].name; },
                   [g = &g_, key] { return g->ach_reward_text(key); });
          }});
  }
}
