// Adventure levels on the Dinner: a Story Road level played on this board. While the singleton
// reports a level as active, the board takes no guests from the player: after a countdown of
// "3", "2", "1", "GO!" the level's guests fall in on their own, one every 1.3 s, each craving
// the level's food class; then each boss is announced by a sweeping banner and dropped. The level
// is judged when its last guest has left (75 % must leave happy); a result card follows, and
// after a win the next level starts by itself 3 s later unless the player taps (home).
//
// The level's clock is an AdvWave schedule owned by the screen, so it ends with the screen; the
// countdown, banners and result card are animations over it.
//
// How a level begins: the first one from the "ADVENTURE Lv n" key in the waiting-line row under
// the board, shown once the Story Road is open and no level runs (it refuses while guests are on
// the board, since the Dinner is built anew for the level); every later one from the result
// card of a won level. Both call Game::adv_start() and open the Dinner anew.
#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/AdvWave.h"
#include "screens/BattleScreen.h"
#include "screens/DinnerRules.h"
#include "screens/Screen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/SatisfactionMeter.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {
/// Draw order of the screen-wide adventure layers (over the board and its floating texts).
constexpr int FX_Z = 80;
/// Draw layer of the result card on the window root (under the pickers' 88).
constexpr int RESULT_LAYER = 86;

/// A full-rect layer over the screen that ignores touches.
eng::Control* overlay(eng::Control* screen, const char* name) {
  auto* layer = screen->add<eng::Control>(name);
  layer->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  layer->set_mouse_filter(eng::MouseFilter::Ignore);
  layer->set_z_index(FX_Z);
  return layer;
}

eng::Label* put_label(eng::Node* parent, const std::string& text, int size, Color col) {
  eng::Label* l = UILib::put(parent, UILib::outline_label(text, size, col));
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  return l;
}
}  // namespace

// ===== The wave's cravings (no live screen needed) ==============================================

std::vector<std::string> BattleScreen::adv_wave_craves(const Game& g, int64_t level, int64_t n) {
  std::vector<std::string> out;
  if (n <= 0) return out;
  out.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) out.push_back(g.adv_crave(level));
  return out;
}

// ===== Countdown and start flash ================================================================

void BattleScreen::_adv_countdown() {
  if (_adv_run) return;  // once per screen
  _battle_start_fx();
  _adv_run = std::make_shared<AdvWave>();
  eng::Label* l = put_label(this, "3", 160, UILib::GOLD);
  l->set_name("AdvCountdown");
  l->set_z_index(FX_Z + 2);
  _adv_count_lbl = eng::NodeRef(l);
  _adv_count_text("3");
}

void BattleScreen::_adv_count_text(const std::string& text) {
  auto* l = dynamic_cast<eng::Label*>(_adv_count_lbl.get());
  if (!l) return;
  // Centred on the screen and scaled and turned about its own centre, whatever the word's width
  // ("GO!" is three times as wide as a digit).
  l->set_text(text);
  const Vec2 box = l->get_combined_minimum_size();
  l->set_size(box);
  l->set_pivot_offset(box / 2.0);
  l->set_position(size() / 2.0 - box / 2.0);
  l->set_scale({0.3, 0.3});
  l->set_rotation(0);
}

void BattleScreen::_battle_start_fx() {
  eng::Control* layer = overlay(this, "StartFx");
  auto* flash = layer->add<eng::ColorRect>("Flash", Color{1, 1, 1, 1});
  flash->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  flash->set_mouse_filter(eng::MouseFilter::Ignore);
  flash->set_modulate({1, 1, 1, 0});
  auto* rays = layer->add<BoardDraw>("Rays", [](BoardDraw& n) {
    Color c = UILib::GOLD;
    c.a = 0.35f;
    for (int k = 0; k < 12; ++k) {
      const double a = eng::TAU * k / 12.0;
      n.draw_colored_polygon(
          {{0, 0}, Vec2::from_angle(a - 0.09) * 1400.0, Vec2::from_angle(a + 0.09) * 1400.0}, c);
    }
  });
  rays->set_position(size() / 2.0);
  rays->set_scale({0.05, 0.05});
  auto tw = tree()->create_tween(layer);
  tw->tween_property(flash, "modulate:a", 0.75, 0.12);
  tw->parallel()
      .tween_property(rays, "scale", Vec2{1, 1}, 0.4)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::Out);
  tw->parallel().tween_property(rays, "rotation", 0.5, 1.1);
  tw->tween_property(flash, "modulate:a", 0.0, 0.35);
  tw->parallel().tween_property(rays, "modulate:a", 0.0, 0.6);
  tw->tween_callback([ref = eng::NodeRef(layer)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

// ===== The level's clock ========================================================================

void BattleScreen::_adv_tick(double d) {
  _adv_key_tick();
  if (!_adv_run) return;
  Game& g = _g();
  _adv_run->advance(d);
  AdvWave::Event e{};
  while (_adv_run && _adv_run->pop(e)) {
    switch (e.kind) {
      case AdvWave::Kind::Count: {
        auto* l = dynamic_cast<eng::Label*>(_adv_count_lbl.get());
        if (!l) break;
        static const char* STEPS[AdvWave::COUNT_STEPS] = {"3", "2", "1", "GO!"};
        _adv_count_text(STEPS[std::clamp(e.index, 0, AdvWave::COUNT_STEPS - 1)]);
        auto tw = tree()->create_tween(l);
        tw->tween_property(l, "scale", Vec2{1.2, 1.2}, 0.25)
            .trans(eng::Trans::Back)
            .ease(eng::Ease::Out);
        for (double r : {0.12, -0.12, 0.12, -0.12}) tw->tween_property(l, "rotation", r, 0.08);
        tw->tween_property(l, "rotation", 0.0, 0.06);
        g.sfx(e.index == AdvWave::COUNT_STEPS - 1 ? "chime" : "click", -4.0);
        break;
      }
      case AdvWave::Kind::WaveStart:
        if (auto* l = _adv_count_lbl.get()) l->queue_free();
        _adv_count_lbl = eng::NodeRef();
        _adv_wave();
        break;
      case AdvWave::Kind::Guest: {
        if (!g.adv_active || g.adv_seats <= 0) break;
        g.adv_seats -= 1;
        eng::RigidBody* ball = _spawn_ball("");
        GuestRecord* rec = _guest(ball);
        if (!rec) break;
        if (e.index >= 0 && e.index < static_cast<int>(_adv_craves.size()))
          rec->crave = _adv_craves[e.index];
        if (g.adv_biome(g.adventure_level) == "jungle" && eng::global_rng().chance(0.25))
          _add_machete(ball);
        break;
      }
      case AdvWave::Kind::Banner:
        if (e.index < 0 || e.index >= static_cast<int>(_adv_boss_ids.size())) break;
        if (!g.adv_active) break;
        _adv_banner_shown[e.index] = true;
        _boss_banner(_adv_boss_ids[e.index], {});
        break;
      case AdvWave::Kind::BossDrop:
        // A banner that has started drops its boss, even when the level ended meanwhile.
        if (e.index >= 0 && e.index < static_cast<int>(_adv_banner_shown.size()) &&
            _adv_banner_shown[e.index])
          _bosses.spawn(_adv_boss_ids[e.index]);
        break;
      case AdvWave::Kind::AllSpawned:
        g.adv_all_spawned = true;
        // The last guest may have left before the wave was marked sent: judge now too.
        _adv_check_end();
        break;
    }
  }
}

void BattleScreen::_adv_wave() {
  Game& g = _g();
  _adv_craves = adv_wave_craves(g, g.adventure_level, g.adv_seats);
  _adv_boss_ids = g.adv_bosses_for(g.adventure_level);
  _adv_banner_shown.assign(_adv_boss_ids.size(), false);
  if (_adv_run)
    _adv_run->set_wave(static_cast<int>(_adv_craves.size()),
                       static_cast<int>(_adv_boss_ids.size()));
}

// ===== Boss banner ==============================================================================

void BattleScreen::_boss_banner(const std::string& boss_id, std::function<void()> on_gone) {
  eng::Control* layer = overlay(this, "BossBanner");
  const double w = size().x, h = size().y;
  auto* band = layer->add<eng::Control>("Band");
  band->set_mouse_filter(eng::MouseFilter::Ignore);
  band->set_position({-1.6 * w, 0.34 * h});
  band->set_rotation(-0.14);
  auto bar = [band, w](const char* name, Color c, double y, double hh) {
    auto* r = band->add<eng::ColorRect>(name, c);
    r->set_mouse_filter(eng::MouseFilter::Ignore);
    r->set_position({0, y});
    r->set_size({3.2 * w, hh});
  };
  bar("Red", Color::hex("d84f4f"), 0, 190);
  bar("Yellow", Color::hex("f5c93d"), 190, 80);
  bar("Edge", UILib::INK, 268, 10);
  const auto& info = Game::BOSS_INFO[boss_id];
  eng::Label* title = put_label(band, info.found() ? info.title : boss_id, 64, eng::colors::WHITE);
  title->set_position({1.6 * w + 40, 40});
  title->set_rotation(0.06);
  eng::Label* sub = put_label(band, "!!  BOSS APPROACHES  !!", 26, UILib::INK);
  sub->add_theme_constant_override("outline_size", 0);
  sub->add_theme_color_override("font_color", UILib::INK);  // dark letters on the yellow bar
  sub->set_position({1.6 * w + 70, 196});
  auto tw = tree()->create_tween(layer);
  tw->tween_property(band, "position:x", -1.1 * w, 0.35)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::Out);
  tw->tween_interval(1.3);
  tw->tween_property(band, "position:x", 0.6 * w, 0.35)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::In);
  tw->tween_callback([ref = eng::NodeRef(layer), on_gone = std::move(on_gone)] {
    if (auto* n = ref.get()) n->queue_free();
    if (on_gone) on_gone();
  });
  _g().sfx("epic", -6.0);
}

// ===== Judging and the result ===================================================================

void BattleScreen::_adv_check_end() {
  Game& g = _g();
  if (!g.adv_active || !g.adv_finished()) return;
  _adv_finish(g.adv_prog >= g.adv_target);
}

void BattleScreen::_adv_finish(bool won) {
  Game& g = _g();
  if (!g.adv_active) return;
  const int64_t missed = g.adv_missed;
  g.adv_complete(won);
  _adv_over = true;
  _adv_cleanup();
  _adv_dismiss_guests();
  _show_result(won, missed);
}

void BattleScreen::_adv_dismiss_guests() {
  for (eng::RigidBody* ball : _balls()) {
    if (ball->has_meta("done") || ball->get_meta("sinking").truthy()) continue;
    ball->set_meta("done", true);
    _sink(ball);
  }
}

std::string BattleScreen::adv_loss_line(int64_t prog, int64_t missed, int64_t total,
                                        int64_t target) {
  char buf[200];
  const long long wave = std::max<int64_t>(1, total);
  if (prog + missed < total) {
    // Lost before the wave was through: say how many left unhappy, not "of the whole wave".
    std::snprintf(buf, sizeof buf,
                  "%lld of %lld guests left unhappy - %lld happy can't be reached.",
                  static_cast<long long>(missed), wave, static_cast<long long>(target));
  } else {
    std::snprintf(buf, sizeof buf, "Only %lld of %lld left happy - 75%% (%lld) were needed.",
                  static_cast<long long>(prog), wave, static_cast<long long>(target));
  }
  return buf;
}

void BattleScreen::_show_result(bool victory, int64_t missed) {
  eng::SceneTree* t = tree();
  if (!t) return;
  Game& g = _g();
  const Vec2 win = t->canvas_size();
  auto* layer = t->root()->add<eng::CanvasLayer>(RESULT_LAYER, "AdvResult");
  // 1. The dark card, taking touches; it takes its layer with it (the back button frees it).
  auto* card = layer->add<eng::ColorRect>("ResultCard", Color{0, 0, 0, 1});
  card->set_size(win);
  card->set_mouse_filter(eng::MouseFilter::Stop);
  card->set_self_modulate({1, 1, 1, 0});
  card->tree_exiting.connect(
      [lref = eng::NodeRef(layer), self = eng::Ref<BattleScreen>(this)] {
        if (auto* l = lref.get()) l->queue_free();
        if (auto* s = self.get()) s->_adv_over = false;
      },
      layer);
  auto* center = card->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = center->add<eng::VBoxContainer>("Column");
  col->set_separation(16);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  // 2.-4. Headline and lines.
  eng::Label* head = put_label(col, victory ? "VICTORY!" : "DEFEAT", 90,
                               victory ? UILib::GOLD : Color::hex("f07850"));
  head->set_name("Headline");
  head->set_pivot_offset({200, 60});
  head->set_scale({0.2, 0.2});
  char buf[160];
  if (victory) {
    std::snprintf(buf, sizeof buf, "Perfect service! Rewards collected.");
  } else {
    std::snprintf(buf, sizeof buf, "%s",
                  adv_loss_line(g.adv_prog, missed, g.adv_total, g.adv_target).c_str());
  }
  put_label(col, buf, 24, eng::colors::WHITE)->set_name("Line");
  if (!victory && g.adv_prog + missed < g.adv_total) {
    std::snprintf(buf, sizeof buf, "%lld happy so far, %lld guests still to serve.",
                  static_cast<long long>(g.adv_prog),
                  static_cast<long long>(g.adv_total - g.adv_prog - missed));
    put_label(col, buf, 22, Color::hex("dcd7ef"))->set_name("EarlyLine");
  }
  put_label(col, "tap anywhere to continue", 20, Color::hex("9a8fd0"));
  // 5. Animations; confetti after a win, across the whole window.
  auto tw = t->create_tween(card);
  tw->tween_property(card, "self_modulate:a", 0.72, 0.35);
  tw->parallel()
      .tween_property(head, "scale", Vec2{1, 1}, 0.5)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  if (victory) {
    static const Color CONF[4] = {UILib::GOLD, Color::hex("f26d8d"), Color::hex("7ec96b"),
                                  Color::hex("6db9e8")};
    for (int k = 0; k < 16; ++k) {
      auto* sq = card->add<eng::ColorRect>("Confetti", CONF[k % 4]);
      sq->set_mouse_filter(eng::MouseFilter::Ignore);
      sq->set_size({14, 14});
      sq->set_pivot_offset({7, 7});
      sq->set_position({rnd(60, std::max(120.0, win.x - 60)), -30});
      sq->set_rotation(rnd(0, eng::TAU));
      auto ft = t->create_tween(sq);
      ft->tween_property(sq, "position:y", 1700.0 * win.y / 1920.0, rnd(1.4, 2.8));
    }
  }
  // 6. A press goes home.
  card->gui_input.connect(
      [lref = eng::NodeRef(layer)](const eng::InputEvent& ev) {
        if (ev.type != eng::InputType::PointerDown) return;
        if (auto* l = lref.get()) l->queue_free();
        if (ShellApi* shell = ShellApi::find()) shell->show_screen("home");
      },
      layer);
  // 7. After a win the next level starts by itself, unless the card is gone by then.
  if (victory && (g.adv_active || g.adventure_level > 0)) {
    put_label(col, "next level in 3s...", 20, Color::hex("7ec96b"))->set_name("NextLine");
    t->create_timer(3.0, [lref = eng::NodeRef(layer), gref = eng::Ref<Game>(&g)] {
      eng::Node* l = lref.get();
      if (!l || l->is_queued_for_deletion()) return;
      l->queue_free();
      if (Game* gg = gref.get()) gg->adv_start();
      if (ShellApi* shell = ShellApi::find()) shell->show_screen("battle");
    });
  }
  g.sfx(victory ? "levelup" : "pop", victory ? -2.0 : -6.0, victory ? 1.0 : 0.6);
}

// ===== The key that starts a level ==============================================================

void BattleScreen::_adv_key_tick() {
  Game& g = _g();
  const bool want = !g.adv_active && !g.mode_locked("adventure");
  auto* key = dynamic_cast<eng::Button*>(_adv_key.get());
  if (!want) {
    if (key) key->queue_free();
    _adv_key = eng::NodeRef();
    return;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "ADVENTURE Lv %lld", static_cast<long long>(g.adventure_level));
  if (key) {
    if (key->text() != buf) key->set_text(buf);
    return;
  }
  eng::Node* row = find_child("QueueRow", true);
  if (!row) return;
  auto* gap = row->add<eng::Control>("AdvGap");
  gap->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  gap->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* b = row->add<eng::Button>("AdventureKey", buf);
  for (const char* st : {"normal", "hover", "pressed", "focus"})
    b->add_theme_stylebox_override(st, UILib::chunky_style(Color::hex("d84f4f"), 12, 3));
  UILib::white_text(b, 5);
  b->add_theme_font_size_override("font_size", 17);
  b->set_meta("flat", true);
  b->set_custom_minimum_size({196, 34});
  b->tree_exiting.connect(
      [gref = eng::NodeRef(gap)] {
        if (auto* n = gref.get()) n->queue_free();
      },
      gap);
  b->pressed.connect(
      [this] {
        Game& gg = _g();
        if (gg.adv_active) return;
        if (_balls_active()) {
          if (auto* area = play_area.get())
            UILib::float_text(area, {bw() / 2 - 170, bh() * 0.35}, "Let the guests finish first!",
                              Color::hex("f07850"));
          return;
        }
        gg.sfx("charge", -4.0);
        gg.adv_start();
        if (ShellApi* shell = ShellApi::find()) shell->show_screen("battle");
      },
      this);
  _adv_key = eng::NodeRef(b);
}

// ===== The end of the level =====================================================================

void BattleScreen::_adv_cleanup() {
  _hazards.clear();
  _refresh_pegs();
  if (eng::Node2D* wn = world.get())
    for (const auto& c : wn->children())
      if (c->has_meta("vomit") || c->has_meta("yeti_hand")) c->queue_free();
}

// ===== Adventure exit ===========================================================================

void BattleScreen::_adv_exit(eng::RigidBody* ball, int hole) {
  GuestRecord* rec = _guest(ball);
  if (!rec) {
    _sink(ball);
    return;
  }
  Game& g = _g();
  eng::Node* fxp = world.get();
  const Vec2 at = ball->position();
  const Vec2 tat = _exit_text_at(at);  // the exit's texts start above the hole row
  const double need = DinnerRules::need_of(g.sat_need(), rec->needmult);
  double ratio = need > 0 ? rec->sat / need : 0.0;
  const auto values = g.slot_values();
  const int n = static_cast<int>(values.size());
  int stage = rec->bstage;
  char buf[160];

  // 2. The middle hole tops satisfaction up by a quarter (past the usual cap too).
  if (g.slot_is_middle(hole, n)) {
    rec->sat *= 1.25;
    ratio = need > 0 ? rec->sat / need : 0.0;
    stage = rec->bstage = SatisfactionMeter::stage_for(ratio);
    UILib::float_text(fxp, tat + Vec2{-120, -80}, "CENTRE HOLE!  +50%g  +25% full",
                      Color::hex("f5c93d"));
    UILib::ripple(fxp, at, UILib::GOLD, 0.35, 2.2, 0.55);
    if (ratio >= 1.0)
      g.sfx("sogood", -4.0, 1.15);
    else
      g.sfx("tasty", -4.0, 1.1);
  }

  // 3. An ordinary guest that is still hungry leaves unhappy.
  if (rec->adv_boss.empty() && ratio < 1.0) {
    g.streak_reset();
    const bool lost = g.adv_miss();
    std::snprintf(buf, sizeof buf, "left unhappy...  %lld/%lld happy",
                  static_cast<long long>(g.adv_prog), static_cast<long long>(g.adv_target));
    UILib::float_text(fxp, tat + Vec2{-110, -60}, buf, Color::hex("9a8fd0"));
    _sink(ball);
    if (lost)
      _adv_finish(false);
    else
      _adv_check_end();
    return;
  }

  // 4. Pay by the hole and the stage.
  const int64_t hole_gold = n > 0 ? values[std::min(std::max(hole, 0), n - 1)] : 0;
  int64_t payout = DinnerRules::round_half(static_cast<double>(hole_gold) * g.served_mult() *
                                           g.sat_tier_mult(stage));
  if (rec->art_bonus) payout = DinnerRules::round_half(payout * 1.15);

  // 5. The stage bonus.
  if (stage >= 1) {
    const std::string bonus = g.sat_tier_bonus(stage);
    if (!bonus.empty()) {
      UILib::float_text(fxp, tat + Vec2{-60, -100}, bonus, Color::hex("ff7ad9"));
      _burst(at, Color::hex("ff7ad9"));
    }
  }

  // 6. A hungry boss passes again, up to its passes, then storms out.
  if (!rec->adv_boss.empty() && ratio < 1.0) {
    rec->passes -= 1;
    if (rec->passes > 0) {
      ball->teleport({rnd(WALL_T + 60, bw() - WALL_T - 60), TOPB + 40});
      ball->remove_meta("done");
      ball->set_velocity({0, 0});
      ball->apply_impulse({rnd(-120, 120), 60});
      const auto& info = Game::BOSS_INFO[rec->adv_boss];
      const std::string title = info.found() && !info.title.empty() ? info.title : "The runaway";
      std::snprintf(buf, sizeof buf, "%s passes again! (%d left)", title.c_str(), rec->passes);
      UILib::float_text(fxp, {bw() / 2 - 150, TOPB + 60}, buf, Color::hex("f07850"));
      return;
    }
    const bool lost = g.adv_miss();
    UILib::float_text(fxp, tat + Vec2{-60, -70}, "storms out!", Color::hex("f07850"));
    _sink(ball);
    if (lost)
      _adv_finish(false);
    else
      _adv_check_end();
    return;
  }

  // 7. The family boss, once happy, splits into three guests.
  if (rec->adv_boss == "family" && !rec->split_done) {
    rec->split_done = true;
    const Vec2 base = at;
    _sink(ball);
    static const char* TINTS[3] = {"8ecff0", "c9924f", "f6a5c0"};
    static const double SCALES[3] = {0.7, 1.15, 1.0};
    for (int k = 0; k < 3; ++k) {
      eng::RigidBody* m = _spawn_ball("");
      if (!m) continue;
      m->teleport(base + Vec2{(k - 1) * 40.0, -60.0 - 20.0 * k});
      if (GuestRecord* mr = _guest(m)) {
        mr->adv_boss = "family_member";
        mr->passes = 5;
        mr->needmult = 0.8;
      }
      m->set_modulate(Color::hex(TINTS[k]));
      for (const auto& c : m->children()) {
        auto* spr = dynamic_cast<BoardSprite*>(c.get());
        if (!spr) continue;
        spr->set_scale(spr->scale() * SCALES[k]);
      }
    }
    g.adv_expand(2);
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 170, bh() * 0.3}, "THE FAMILY SPLITS UP!",
                        Color::hex("c88ae0"), 32);
    return;
  }

  // 8. A happy guest.
  payout += 25;
  UILib::float_text(fxp, tat + Vec2{-60, -60}, "HAPPY! +10 XP", UILib::GOLD);
  if (stage >= 2 && rec->adv_boss.empty() && eng::global_rng().chance(0.5)) {
    const int pick = static_cast<int>(eng::global_rng().randi_range(0, 4));
    int64_t amount = 1;
    const char* word = "chest";
    switch (pick) {
      case 0:
        amount = eng::global_rng().randi_range(3, 6);
        g.grant(Bundle{.materials = amount});
        word = "materials";
        break;
      case 1:
        amount = eng::global_rng().randi_range(2, 4);
        g.grant(Bundle{.essence = amount});
        word = "essence";
        break;
      case 2:
        g.grant(Bundle{.chests = 1});
        break;
      case 3:
        g.grant(Bundle{.keys = 1});
        word = "key";
        break;
      default:
        amount = eng::global_rng().randi_range(5, 15);
        g.grant(Bundle{.gems = amount});
        word = "gems";
        break;
    }
    std::snprintf(buf, sizeof buf, "TIP! +%lld %s", static_cast<long long>(amount), word);
    UILib::float_text(fxp, tat + Vec2{-60, -100}, buf, Color::hex("8fe6ff"));
  }
  if (rec->adv_boss == "yeti") {
    g.grant(Bundle{.coins = 3000, .gems = 1500, .materials = 60, .chests = 3, .keys = 3});
    g.adv_bosses_fed += 1;
    g.save_game();  // the feast count is written directly: persist it with the loot
    g.state_changed.emit();
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 250, bh() * 0.3},
                        "YETI FEASTED! +1500 GEMS +3 chests+keys!", Color::hex("8ecff0"), 30);
  } else if (!rec->adv_boss.empty() && rec->adv_boss != "family") {
    g.grant(Bundle{.coins = 1500, .gems = 500, .materials = 30});
    g.adv_bosses_fed += 1;
    g.save_game();  // the feast count is written directly: persist it with the loot
    g.state_changed.emit();
    if (auto* area = play_area.get())
      UILib::float_text(area, {bw() / 2 - 220, bh() * 0.3}, "BOSS FED! +500 GEMS +30 mats!",
                        Color::hex("ff7ad9"), 30);
  }
  const std::string reward = g.adv_customer_reward();
  if (!reward.empty()) UILib::float_text(fxp, tat + Vec2{-50, -130}, reward, UILib::GOLD);
  g.adv_happy();
  _adv_check_end();

  // 9.-12. Golden plates, the pay, a bonus drop and the fade.
  if (rec->fin_gold > 1.0) {
    payout = DinnerRules::round_half(payout * rec->fin_gold);
    UILib::float_text(fxp, tat + Vec2{-80, -150}, "GOLDEN PLATE!", Color::hex("ffcb2e"), 30);
  }
  g.earn_coins(payout);
  std::snprintf(buf, sizeof buf, "+%lld gold!", static_cast<long long>(payout));
  UILib::float_text(fxp, tat + Vec2{-50, -40}, buf, UILib::GOLD);
  const std::string drop = g.bonus_drop();
  if (!drop.empty()) {
    std::snprintf(buf, sizeof buf, "+1 %s!", drop.c_str());
    UILib::float_text(fxp, tat + Vec2{-40, -170}, buf, Color::hex("c88ae0"));
  }
  _xp_particles(at);
  _sink(ball);
}
