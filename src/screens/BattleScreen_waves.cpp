// Waves on the Dinner: the banner above the board (the edit key, the caption, the wave's gold
// and its fed guests) and the per-frame tracking that banks a wave, with a save, when the last
// body has left the board.
//
// A body counts as fed once, in any frame it is on the board, its happiness level is 1 or more;
// it is counted into the wave when it leaves. Every rise of the gold while a wave runs counts,
// whatever caused it; a fall never lowers the score.
#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/RigidBody.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// Puts an outlined label centred (or right-aligned) in a box on the board, ignoring touch.
eng::Label* banner_label(eng::Node* parent, const char* name, const std::string& text, int size,
                         Color col, eng::Rect2 box, eng::HAlign align, int z) {
  eng::Label* l = UILib::outline_label(text, size, col).release();
  l->set_name(name);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  l->set_horizontal_alignment(align);
  l->set_vertical_alignment(eng::VAlign::Center);
  l->set_position(box.position);
  l->set_size(box.size);
  l->set_custom_minimum_size(box.size);
  l->set_z_index(z);
  parent->add_child(std::unique_ptr<eng::Node>(l));
  return l;
}

std::string wave_caption(const Game& g) {
  if (!g.adv_active) return "LUNCH RUSH";
  char buf[48];
  std::snprintf(buf, sizeof buf, "LUNCH RUSH \u00b7 WAVE %lld",
                static_cast<long long>(std::max<int64_t>(1, g.adventure_level)));
  return buf;
}
}  // namespace

// ===== The banner ===============================================================================

void BattleScreen::_build_wave_hud(double w) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  Game& g = _g();

  // 1. The edit key.
  auto* key = wn->add<eng::Button>("EditKey", edit_mode ? "\u2714 DONE" : "\u270e EDIT");
  for (const char* st : {"normal", "hover", "pressed", "focus"})
    key->add_theme_stylebox_override(st, UILib::chunky_style(Color::hex("2a1f4e"), 10, 2));
  UILib::white_text(key, 5);
  key->add_theme_font_size_override("font_size", 17);
  key->add_theme_color_override("font_color", Color::hex(edit_mode ? "ffd24a" : "d8c9ff"));
  key->add_theme_color_override("font_hover_color", Color::hex(edit_mode ? "ffd24a" : "d8c9ff"));
  key->add_theme_color_override("font_pressed_color", Color::hex(edit_mode ? "ffd24a" : "d8c9ff"));
  key->set_meta("flat", true);  // the restyle passes leave it alone
  key->set_custom_minimum_size({104, 44});
  key->set_position({WALL_T - 8, 10});
  key->set_size({104, 44});
  key->set_z_index(10);
  key->pressed.connect([this] { _toggle_edit(); }, this);
  edit_btn = eng::NodeRef(key);

  // 2.-5. Caption, score, happy read-out and its word.
  banner_label(wn, "WaveCap", wave_caption(g), 18, Color::hex("ffd24a"), {w / 2 - 150, 6, 300, 20},
               eng::HAlign::Center, 9);
  wave_lbl = eng::NodeRef(banner_label(wn, "WaveScore", "0", 29, Color::hex("fdf6ea"),
                                       {w / 2 - 110, 26, 220, 32}, eng::HAlign::Center, 9));
  happy_lbl = eng::NodeRef(banner_label(wn, "WaveHappy", "\u2665 0/0", 19, Color::hex("ff9ad0"),
                                        {w - WALL_T - 152, 12, 150, 24}, eng::HAlign::Right, 9));
  banner_label(wn, "WaveHappyWord", "happy", 13, NEON_A, {w - WALL_T - 152, 38, 150, 16},
               eng::HAlign::Right, 9);
}

// ===== Tracking and banking =====================================================================

void BattleScreen::_wave_tick() {
  if (!built || !world) return;
  Game& g = _g();
  const std::vector<eng::RigidBody*> bodies = _balls();

  // 1. Gold.
  if (_coins_prev < 0) _coins_prev = g.coins;
  if (g.coins > _coins_prev && (!bodies.empty() || wave_out > 0)) {
    const int64_t rise = g.coins - _coins_prev;
    wave_score += static_cast<int>(std::min<int64_t>(rise, 1'000'000'000));
    if (rise >= 25) _shake(0.35);
  }
  _coins_prev = g.coins;

  // 2. Fed guests: seen fed once, counted when they leave.
  std::unordered_set<uint64_t> seen;
  for (eng::RigidBody* b : bodies) {
    seen.insert(b->id());
    bool& fed = _ball_fed[b->id()];
    if (const GuestRecord* rec = _guest(b); rec && rec->happy_lv >= 1) fed = true;
  }
  for (auto it = _ball_fed.begin(); it != _ball_fed.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second) ++wave_fed;
    it = _ball_fed.erase(it);
  }

  // 3. Bank when the board has emptied.
  if (wave_out > 0 && bodies.empty()) {
    g.ach_bump("waves");
    g.save_game();
    if (auto* area = play_area.get()) {
      UILib::float_text(area, {bw() / 2 - 70, 210}, "BANK", UILib::GOLD, 46);
      char buf[96];
      std::snprintf(buf, sizeof buf, "+%d g  \u2665 %d/%d", wave_score, wave_fed, wave_out);
      UILib::float_text(area, {bw() / 2 - 90, 262}, buf, Color::hex("ffe9a8"), 20);
    }
    _shake(0.3);
    wave_out = wave_fed = wave_score = 0;
    ++wave_n;
    if (auto* cap = dynamic_cast<eng::Label*>(world->find_child("WaveCap")))
      cap->set_text(wave_caption(g));
  }

  // 4. Read-outs.
  if (auto* l = dynamic_cast<eng::Label*>(wave_lbl.get())) {
    const std::string t = UILib::amt_txt(wave_score);
    if (l->text() != t) l->set_text(t);
  }
  if (auto* l = dynamic_cast<eng::Label*>(happy_lbl.get())) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "\u2665 %d/%d", wave_fed, std::max(wave_out, wave_fed));
    if (l->text() != buf) l->set_text(buf);
  }
}
