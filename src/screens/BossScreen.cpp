/*
 * Builds the boss page as one column of named nodes and then keeps three of them current through
 * node references. Entering the tree runs `_build()` and one `_process(0)`; later frames rewrite
 * only the two countdown lines and the tint of the challenge key. Both keys end the same way: they
 * store a boss name in the shared Game and then open "battle", so the name has to be set before
 * the switch. Leaving the tree frees the column, and the next entry builds it again from the
 * Game's state at that time.
 */
#include "screens/BossScreen.h"

#include <cstdio>
#include <memory>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "ui/UILib.h"

namespace {
constexpr const char* GRUMBO_ART = "assets/customers/grumbo.svg";
constexpr int GRUMBO_RASTER_PX = 640;
constexpr const char* DRAGONI_ART = "assets/customers/dragoni.svg";

std::string dragon_line(const Game& g) {
  return "EVENT: DRAGONI  ·  resets in " + Game::fmt_hms(g.seconds_to_reset());
}
}  // namespace

BossScreen::BossScreen(Game& g) : eng::Control("BossScreen"), g_(g) {}

// Only words the offer; nothing is paid here. Both amounts grow in a straight line with the
// difficulty: level 3 reads 60 + 20 * 3 = 120 gems and 150 + 50 * 3 = 300 gold.
std::string BossScreen::reward_text(int64_t level) {
  char buf[128];
  std::snprintf(buf, sizeof buf,
                "Reward: %lld gems + %lld gold\nDamage carries over if he escapes!",
                static_cast<long long>(60 + 20 * level), static_cast<long long>(150 + 50 * level));
  return buf;
}

// Zero and negative both count as ready, the same test `_process()` uses to light the key, so line
// and key change in the same frame.
std::string BossScreen::countdown_text(int64_t left) {
  if (left <= 0) return "Ready to challenge!";
  return "Next challenge in " + Game::fmt_hms(left);
}

void BossScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_process(true);
  // A column that is still there is kept with its references; building again would put a second
  // one over it.
  if (find_child("Column")) return;
  _build();
  // The timer label is built with empty text and the key undimmed, so this call gives both their
  // proper state before the first regular frame.
  _process(0);
}

void BossScreen::_exit_tree() {
  if (eng::Node* c = find_child("Column")) c->queue_free();
}

// The order of the calls is the order on screen, top to bottom. Progress, difficulty and reward
// are read from the Game once, here.
void BossScreen::_build() {
  Game* g = &g_;
  if (!g) return;
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(14);
  UILib::put(col, UILib::outline_label("Boss Challenge", 40, UILib::GOLD))->set_name("Title");
  char buf[96];
  std::snprintf(buf, sizeof buf, "GRUMBO  ·  Difficulty %d", g->boss_level);
  UILib::put(col, UILib::outline_label(buf, 30))->set_name("Difficulty");

  auto* art = col->add<eng::TextureRect>("Grumbo");
  // Grumbo stands some 600 px tall: he is rasterised at that size, not at the icon size.
  art->set_texture(eng::load_texture(GRUMBO_ART, 0, GRUMBO_RASTER_PX));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({0, 300});
  art->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // Grumbo breathes about his middle for as long as the screen stands.
  auto breathe = tree()->create_tween(art);
  breathe->set_loops(0).set_trans(eng::Trans::Sine).set_ease(eng::Ease::InOut);
  // As the first step of the loop this runs again before each breath, so the pivot follows the
  // picture's size, which layout may settle or change after the build. The reference is looked up
  // each time and a missing node is skipped.
  breathe->tween_callback([ref = eng::NodeRef(art)] {
    if (auto* a = dynamic_cast<eng::Control*>(ref.get())) a->set_pivot_offset(a->size() * 0.5);
  });
  // A little wider and flatter, then back to normal: 0.7 s each way, 1.4 s for a breath.
  breathe->tween_property(art, "scale", eng::Vec2{1.04, 0.96}, 0.7);
  breathe->tween_property(art, "scale", eng::Vec2{1, 1}, 0.7);

  UILib::put(col, UILib::outline_label("Hunger remaining:", 24))->set_name("HungerTitle");
  const double dmg = static_cast<double>(g->boss_dmg), need = static_cast<double>(g->boss_need());
  std::snprintf(buf, sizeof buf, "Lv %d  ·  %s fed", g->boss_level,
                UILib::pct_txt(dmg, need).c_str());
  col->add_child(UILib::progress_pill(dmg, need, buf, 30))->set_name("Hunger");
  UILib::put(col, UILib::outline_label(reward_text(g->boss_level), 22))->set_name("Reward");
  eng::Label* timer = UILib::put(col, UILib::outline_label("", 24));
  timer->set_name("BossTimer");
  timer->set_horizontal_alignment(eng::HAlign::Center);
  boss_timer_lbl_ = eng::NodeRef(timer);
  eng::Button* go = UILib::put(col, UILib::big_button("CHALLENGE GRUMBO!", GO_ORANGE, 32));
  go->set_name("Challenge");
  go->pressed.connect([this] { _challenge(); }, this);
  go_btn_ = eng::NodeRef(go);

  // Has to stay ahead of the code below, which reads the dragon's progress, need and done flag.
  g->_ensure_dragon();
  auto* sep = col->add<eng::ColorRect>("Separator");
  sep->set_color(UILib::lightened(UILib::BG, 0.25));
  sep->set_custom_minimum_size({0, 4});
  sep->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* row = col->add<eng::HBoxContainer>("Dragoni");
  row->set_separation(12);
  auto* dart = row->add<eng::TextureRect>("Art");
  dart->set_texture(UILib::ui_tex(DRAGONI_ART));
  dart->set_expand_mode(eng::ExpandMode::IgnoreSize);
  dart->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  dart->set_custom_minimum_size({140, 140});
  auto* info = row->add<eng::VBoxContainer>("Info");
  info->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  info->set_separation(6);
  eng::Label* ev = UILib::put(info, UILib::outline_label(dragon_line(*g), 22, DRAGON_RED));
  ev->set_name("DragonTimer");
  dragon_timer_lbl_ = eng::NodeRef(ev);
  const double ddmg = static_cast<double>(g->dragon_dmg);
  const double dneed = static_cast<double>(g->dragon_need());
  info->add_child(UILib::progress_pill(ddmg, dneed, UILib::pct_txt(ddmg, dneed) + " fed", 26))
      ->set_name("Hunger");
  UILib::put(info, UILib::outline_label("Daily reward: 120 gems + 5 mats + 5 essence", 20))
      ->set_name("DailyReward");
  // Read once, so the key's text, colour, disabled state and handler agree with each other. A
  // dragon that is already done gets no handler at all.
  const bool done = g->dragon_done;
  eng::Button* feed =
      UILib::put(col, UILib::big_button(done ? "FEASTED TODAY ✓" : "FEED THE DRAGON!",
                                        done ? FEASTED : DRAGON_RED, 30));
  feed->set_name("Feed");
  feed->set_disabled(done);
  if (!done)
    feed->pressed.connect(
        [g = &g_] {
          g->boss_requested = "dragon";
          ModeMenu::open("battle");
        },
        this);
}

// The cooldown is asked for once per call, so the text and the tint cannot disagree. The dimmed
// key is not disabled: a press still reaches `_challenge()`, which then tells the player how long
// to wait.
void BossScreen::_process(double) {
  Game* g = &g_;
  if (!g) return;
  const int64_t left = g->boss_cooldown_left();
  if (auto* l = dynamic_cast<eng::Label*>(boss_timer_lbl_.get())) l->set_text(countdown_text(left));
  if (auto* b = dynamic_cast<eng::Button*>(go_btn_.get()))
    b->set_modulate(left <= 0 ? eng::Color{1, 1, 1, 1} : DIM);
  if (auto* l = dynamic_cast<eng::Label*>(dragon_timer_lbl_.get())) l->set_text(dragon_line(*g));
}

void BossScreen::_challenge() {
  Game* g = &g_;
  if (!g) return;
  // Asks the Game again instead of trusting the key's look. An early press spends nothing and
  // requests nothing; it only floats the remaining time over the middle of the screen.
  if (!g->boss_ready()) {
    UILib::float_text(this, {size().x * 0.5, 160},
                      "Grumbo is still full! " + Game::fmt_hms(g->boss_cooldown_left()), GO_ORANGE);
    return;
  }
  // Spent and requested before the switch: should the shell refuse, the Dinner still spawns
  // Grumbo the next time it is built.
  g->boss_challenge_used();
  g->boss_requested = "grumbo";
  ModeMenu::open("battle");
}
