/*
 * Runs one adventure level on the Dinner board, from the countdown to the result card. tick
 * advances an AdvWave schedule and turns its events into countdown steps, seated guests, banners
 * and boss drops, while exit settles bodies that reach a hole and counts them in Game. Both paths
 * meet in _check_end, and _finish reports the verdict, raises over_, clears the board and shows
 * the card. Overlays are reached through weak NodeRefs, because a tween or a tap may free them
 * first. tick also looks after the key that starts a level, even with no schedule running.
 */
#include "screens/dinner/AdventureRun.h"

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
#include "screens/DinnerRules.h"
#include "screens/GuestRecord.h"
#include "screens/Screen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/BodyMarks.h"
#include "screens/dinner/BossFight.h"
#include "screens/dinner/Hazards.h"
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

AdventureRun::AdventureRun(Host host, double wall_t, double top_b)
    : host_(std::move(host)), wall_t_(wall_t), top_b_(top_b) {}
AdventureRun::~AdventureRun() = default;

// ===== The wave's cravings (no live screen needed) ==============================================

std::vector<std::string> AdventureRun::wave_craves(const Game& g, int64_t level, int64_t n) {
  std::vector<std::string> out;
  // A negative count has to stop here: cast to size_t for reserve it would become a huge number.
  if (n <= 0) return out;
  out.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) out.push_back(g.adv_crave(level));
  return out;
}

// ===== Countdown and start flash ================================================================

void AdventureRun::start() {
  if (run_) return;  // once per screen
  _start_fx();
  run_ = std::make_shared<AdvWave>();
  eng::Label* l = put_label(host_.screen, "3", 160, UILib::GOLD);
  l->set_name("AdvCountdown");
  l->set_z_index(FX_Z + 2);
  count_lbl_ = eng::NodeRef(l);
  _count_text("3");
}

// Puts a new word into the countdown label and resets its pose for the next pop. Does nothing once
// the label has been freed.
void AdventureRun::_count_text(const std::string& text) {
  auto* l = dynamic_cast<eng::Label*>(count_lbl_.get());
  if (!l) return;
  // Centred on the screen and scaled and turned about its own centre, whatever the word's width
  // ("GO!" is three times as wide as a digit).
  l->set_text(text);
  // Measured only after the new text is set, since size, pivot and position all follow from this
  // box.
  const Vec2 box = l->get_combined_minimum_size();
  l->set_size(box);
  l->set_pivot_offset(box / 2.0);
  l->set_position(host_.screen->size() / 2.0 - box / 2.0);
  // The word waits at 0.3 until the Count event's tween takes it to 1.2; the rotation reset drops
  // any tilt left from the previous word's wobble.
  l->set_scale({0.3, 0.3});
  l->set_rotation(0);
}

// Plays a white flash and turning gold rays on a layer of their own, which the last tween step
// frees. The callback holds a weak reference, so a layer that went earlier with its screen is
// simply skipped.
void AdventureRun::_start_fx() {
  eng::Control* layer = overlay(host_.screen, "StartFx");
  auto* flash = layer->add<eng::ColorRect>("Flash", Color{1, 1, 1, 1});
  flash->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  flash->set_mouse_filter(eng::MouseFilter::Ignore);
  flash->set_modulate({1, 1, 1, 0});
  auto* rays = layer->add<BoardDraw>("Rays", [](BoardDraw& n) {
    Color c = UILib::GOLD;
    c.a = 0.35f;
    // Twelve wedges, one every 30 degrees, each 0.18 radians wide and 1400 px long from the node's
    // origin. That origin is why the node is placed at the screen's centre: scaling and turning
    // then happen about it.
    for (int k = 0; k < 12; ++k) {
      const double a = eng::TAU * k / 12.0;
      n.draw_colored_polygon(
          {{0, 0}, Vec2::from_angle(a - 0.09) * 1400.0, Vec2::from_angle(a + 0.09) * 1400.0}, c);
    }
  });
  rays->set_position(host_.screen->size() / 2.0);
  rays->set_scale({0.05, 0.05});
  auto tw = host_.screen->tree()->create_tween(layer);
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

void AdventureRun::tick(double d) {
  // Comes before the run_ test because the key is wanted exactly when no level is running.
  _key_tick();
  if (!run_) return;
  Game& g = *host_.game;
  run_->advance(d);
  AdvWave::Event e{};
  // One frame may bring several events, so the queue is emptied here. run_ is tested again on each
  // pass, which ends the loop if handling an event dropped the schedule.
  while (run_ && run_->pop(e)) {
    switch (e.kind) {
      case AdvWave::Kind::Count: {
        auto* l = dynamic_cast<eng::Label*>(count_lbl_.get());
        if (!l) break;
        static const char* STEPS[AdvWave::COUNT_STEPS] = {"3", "2", "1", "GO!"};
        _count_text(STEPS[std::clamp(e.index, 0, AdvWave::COUNT_STEPS - 1)]);
        auto tw = host_.screen->tree()->create_tween(l);
        tw->tween_property(l, "scale", Vec2{1.2, 1.2}, 0.25)
            .trans(eng::Trans::Back)
            .ease(eng::Ease::Out);
        // Pop and wobble together take 0.25 + 4 x 0.08 + 0.06 = 0.63 s, and the last step brings
        // the word back upright.
        for (double r : {0.12, -0.12, 0.12, -0.12}) tw->tween_property(l, "rotation", r, 0.08);
        tw->tween_property(l, "rotation", 0.0, 0.06);
        g.sfx(e.index == AdvWave::COUNT_STEPS - 1 ? "chime" : "click", -4.0);
        break;
      }
      case AdvWave::Kind::WaveStart:
        // The label goes before the wave is set up, and the cleared reference makes any later
        // _count_text call a no-op.
        if (auto* l = count_lbl_.get()) l->queue_free();
        count_lbl_ = eng::NodeRef();
        _wave();
        break;
      case AdvWave::Kind::Guest: {
        if (!g.adv_active || g.adv_seats <= 0) break;
        // The seat is counted off before the guest is made, so it is spent even if no body or
        // record comes back.
        g.adv_seats -= 1;
        eng::RigidBody* ball = host_.seat_guest();
        GuestRecord* rec = ball ? host_.guest(ball) : nullptr;
        if (!rec) break;
        // The event's index picks the craving from the list drawn in _wave, so the order of guests
        // matches the order of that list. An index outside the list leaves the craving seat_guest
        // gave.
        if (e.index >= 0 && e.index < static_cast<int>(craves_.size()))
          rec->crave = craves_[e.index];
        if (g.adv_biome(g.adventure_level) == "jungle" && eng::global_rng().chance(0.25))
          host_.add_machete(ball);
        break;
      }
      case AdvWave::Kind::Banner:
        if (e.index < 0 || e.index >= static_cast<int>(boss_ids_.size())) break;
        if (!g.adv_active) break;
        // Remembered per boss because BossDrop asks for this flag instead of adv_active. A banner
        // skipped after the level's end therefore drops no boss either.
        banner_shown_[e.index] = true;
        _boss_banner(boss_ids_[e.index]);
        break;
      case AdvWave::Kind::BossDrop:
        // A banner that has started drops its boss, even when the level ended meanwhile.
        if (e.index >= 0 && e.index < static_cast<int>(banner_shown_.size()) &&
            banner_shown_[e.index])
          host_.bosses->spawn(boss_ids_[e.index]);
        break;
      case AdvWave::Kind::AllSpawned:
        g.adv_all_spawned = true;
        // The last guest may have left before the wave was marked sent: judge now too.
        _check_end();
        break;
    }
  }
}

// Fixes the wave's content when the countdown ends and tells the schedule how many guests and
// bosses to send. banner_shown_ is given the same length as boss_ids_, so a single bounds check in
// BossDrop covers both lists.
void AdventureRun::_wave() {
  Game& g = *host_.game;
  craves_ = wave_craves(g, g.adventure_level, g.adv_seats);
  boss_ids_ = g.adv_bosses_for(g.adventure_level);
  banner_shown_.assign(boss_ids_.size(), false);
  if (run_) run_->set_wave(static_cast<int>(craves_.size()), static_cast<int>(boss_ids_.size()));
}

// ===== Boss banner ==============================================================================

void AdventureRun::_boss_banner(const std::string& boss_id) {
  eng::Control* layer = overlay(host_.screen, "BossBanner");
  const double w = host_.screen->size().x, h = host_.screen->size().y;
  auto* band = layer->add<eng::Control>("Band");
  band->set_mouse_filter(eng::MouseFilter::Ignore);
  // The band is 3.2 screen widths long so that its ends stay out of view when it is tilted.
  // Leaving the tilt aside, with w = 1000 it comes to rest at x = -1100 and reaches to 2100, and
  // the title at 1640 inside it appears at 540.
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
  // A boss without an entry in BOSS_INFO is announced by its bare id.
  eng::Label* title = put_label(band, info.found() ? info.title : boss_id, 64, eng::colors::WHITE);
  title->set_position({1.6 * w + 40, 40});
  title->set_rotation(0.06);
  eng::Label* sub = put_label(band, "!!  BOSS APPROACHES  !!", 26, UILib::INK);
  sub->add_theme_constant_override("outline_size", 0);
  sub->add_theme_color_override("font_color", UILib::INK);  // dark letters on the yellow bar
  sub->set_position({1.6 * w + 70, 196});
  auto tw = host_.screen->tree()->create_tween(layer);
  tw->tween_property(band, "position:x", -1.1 * w, 0.35)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::Out);
  // The banner slides for 0.35 s, holds for 1.3 s and leaves in 0.35 s, 2 s in all before its
  // layer is freed.
  tw->tween_interval(1.3);
  tw->tween_property(band, "position:x", 0.6 * w, 0.35)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::In);
  tw->tween_callback([ref = eng::NodeRef(layer)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  host_.game->sfx("epic", -6.0);
}

// ===== Judging and the result ===================================================================

void AdventureRun::_check_end() {
  // Called after a departure and again when the wave is marked sent, so it must be harmless to
  // call too early: it returns until Game says the level is finished.
  Game& g = *host_.game;
  if (!g.adv_active || !g.adv_finished()) return;
  _finish(g.adv_prog >= g.adv_target);
}

// Ends the level with the given verdict; a call when no level is active does nothing. It is
// reached from _check_end, or directly from _leave_unhappy when a miss makes the target
// impossible.
void AdventureRun::_finish(bool won) {
  Game& g = *host_.game;
  if (!g.adv_active) return;
  // Taken before adv_complete, so the card shows the misses as they stood at the verdict whatever
  // that call does to the counter.
  const int64_t missed = g.adv_missed;
  g.adv_complete(won);
  over_ = true;
  cleanup();
  _dismiss_guests();
  _show_result(won, missed);
}

// Sends off whoever is still on the board, without pay or counting. Bodies already marked as left
// or fading are skipped, so none is sunk a second time.
void AdventureRun::_dismiss_guests() {
  for (eng::RigidBody* ball : host_.bodies()) {
    if (host_.marks->left(ball) || host_.marks->fading(ball)) continue;
    host_.marks->set_left(ball, true);
    host_.sink(ball);
  }
}

// With 3 happy, 3 missed, 8 in the wave and a target of 6, 3 + 3 < 8 gives "3 of 8 guests left
// unhappy - 6 happy can't be reached." With 5 happy and 3 missed nobody is left to come, and the
// line reads "Only 5 of 8 left happy - 75% (6) were needed." A total of 0 is printed as 1.
std::string AdventureRun::loss_line(int64_t prog, int64_t missed, int64_t total, int64_t target) {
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

// Builds the result card on the window root instead of the screen. The card can therefore outlast
// this object, which is why its callbacks hold weak references and test them before use.
void AdventureRun::_show_result(bool victory, int64_t missed) {
  eng::SceneTree* t = host_.screen->tree();
  if (!t) return;
  Game& g = *host_.game;
  const Vec2 win = t->canvas_size();
  auto* layer = t->root()->add<eng::CanvasLayer>(RESULT_LAYER, "AdvResult");
  // 1. The dark card, taking touches; it takes its layer with it (the back button frees it).
  auto* card = layer->add<eng::ColorRect>("ResultCard", Color{0, 0, 0, 1});
  card->set_size(win);
  card->set_mouse_filter(eng::MouseFilter::Stop);
  // Only the card's own rectangle starts invisible; fading modulate instead would take the
  // headline and lines along with it.
  card->set_self_modulate({1, 1, 1, 0});
  card->tree_exiting.connect(
      [this, lref = eng::NodeRef(layer), screen = eng::NodeRef(host_.screen)] {
        if (auto* l = lref.get()) l->queue_free();
        if (screen.get()) over_ = false;  // the run lives as long as its screen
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
                  loss_line(g.adv_prog, missed, g.adv_total, g.adv_target).c_str());
  }
  put_label(col, buf, 24, eng::colors::WHITE)->set_name("Line");
  // Shown only when the level was lost with guests still due: of 8 guests with 3 happy and 3
  // missed, 2 are still to serve.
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
      // The max keeps the upper bound above 60 in a window too narrow for both margins.
      sq->set_position({rnd(60, std::max(120.0, win.x - 60)), -30});
      sq->set_rotation(rnd(0, eng::TAU));
      auto ft = t->create_tween(sq);
      // The fall is 1700 px in a window 1920 high and scales with the height, so 850 px in one of
      // 960.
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
    // The timer is not tied to the card, so it may fire after a tap has removed it. The
    // queued-for-deletion test covers a tap whose layer is marked but not yet gone; without it the
    // next level would start over the home screen. adv_start precedes show_screen because the
    // Dinner must be built with the level already active.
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

void AdventureRun::_key_tick() {
  Game& g = *host_.game;
  // Reads the key's id at the time of the call, so it has to be called after key_ has been given
  // its final value.
  auto settled = [&] {
    return KeyFor{g.adv_active, g.account_level, g.adventure_level, key_.id()};
  };
  // An id whose node is gone does not count as settled, which lets a key freed together with its
  // row be built again.
  if (key_for_ && *key_for_ == settled() && (!key_.id() || key_.get())) return;
  key_for_.reset();
  const bool want = !g.adv_active && !g.mode_locked("adventure");
  auto* key = dynamic_cast<eng::Button*>(key_.get());
  if (!want) {
    // Freeing the key also removes the spacer beside it, through the key's tree_exiting handler.
    if (key) key->queue_free();
    key_ = eng::NodeRef();
    key_for_ = settled();
    return;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "ADVENTURE Lv %lld", static_cast<long long>(g.adventure_level));
  if (key) {
    if (key->text() != buf) key->set_text(buf);
    key_for_ = settled();
    return;
  }
  eng::Node* row = host_.screen->find_child("QueueRow", true);
  // key_for_ is still empty here, so the search is repeated each frame until the row exists.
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
        Game& gg = *host_.game;
        if (gg.adv_active) return;
        if (!host_.bodies().empty()) {
          if (eng::Control* area = host_.area()) {
            const Vec2 bs = host_.board_size();
            UILib::float_text(area, {bs.x / 2 - 170, bs.y * 0.35}, "Let the guests finish first!",
                              Color::hex("f07850"));
          }
          return;
        }
        gg.sfx("charge", -4.0);
        gg.adv_start();
        if (ShellApi* shell = ShellApi::find()) shell->show_screen("battle");
      },
      host_.screen);
  key_ = eng::NodeRef(b);
  key_for_ = settled();
}

// ===== The end of the level =====================================================================

void AdventureRun::drop_schedule() {
  run_.reset();
}

// Hazards are emptied first so that the pegs are rebuilt without them. The tagged nodes on the
// board layer are removed separately, and a missing layer just skips that step.
void AdventureRun::cleanup() {
  host_.hazards->clear();
  host_.refresh_pegs();
  if (eng::Node2D* wn = host_.layer())
    for (const auto& c : wn->children())
      if (c->has_meta("vomit") || c->has_meta("yeti_hand")) c->queue_free();
}

// ===== Adventure exit ===========================================================================

void AdventureRun::_leave_unhappy(eng::RigidBody* ball, bool lost) {
  host_.sink(ball);
  // A lost level ends now without waiting for the guests still on the board; otherwise this
  // departure is judged like the others.
  if (lost)
    _finish(false);
  else
    _check_end();
}

// Settles one body at a hole, in a fixed order: centre bonus, hungry guest, base pay, stage bonus,
// hungry boss, family split, happy guest. Only a boss with passes left stays on the board; the
// other paths sink the body. A body without a guest record just fades out.
void AdventureRun::exit(eng::RigidBody* ball, int hole) {
  GuestRecord* rec = host_.guest(ball);
  if (!rec) {
    host_.sink(ball);
    return;
  }
  Game& g = *host_.game;
  eng::Node* fxp = host_.layer();
  const Vec2 at = ball->position();
  const Vec2 tat = host_.exit_text_at(at);
  const Vec2 bs = host_.board_size();
  eng::Control* area = host_.area();  // the exit's texts start above the hole row
  const double need = DinnerRules::need_of(g.sat_need(), rec->needmult);
  // A need of zero or less gives ratio 0, which avoids the division and treats the guest as
  // hungry.
  double ratio = need > 0 ? rec->sat / need : 0.0;
  const auto values = g.slot_values();
  const int n = static_cast<int>(values.size());
  int stage = rec->bstage;
  char buf[160];

  // 2. The middle hole tops satisfaction up by a quarter (past the usual cap too).
  if (g.slot_is_middle(hole, n)) {
    // Applied before the hungry test, so it can rescue a guest: 34 of 40 is 0.85, and 42.5 of 40
    // is 1.06. The stage is worked out anew for the pay, and as the record is changed, a boss that
    // passes again keeps the gain.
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
    // The answer says whether this miss already loses the level. It is kept until the text is up,
    // because _leave_unhappy may end the level.
    const bool lost = g.adv_miss();
    std::snprintf(buf, sizeof buf, "left unhappy...  %lld/%lld happy",
                  static_cast<long long>(g.adv_prog), static_cast<long long>(g.adv_target));
    UILib::float_text(fxp, tat + Vec2{-110, -60}, buf, Color::hex("9a8fd0"));
    _leave_unhappy(ball, lost);
    return;
  }

  // 4. Pay by the hole and the stage.
  const int64_t hole_gold = n > 0 ? values[std::min(std::max(hole, 0), n - 1)] : 0;
  // For a hole worth 40, a served factor of 1 and a stage factor of 1.5 this gives 60, and the art
  // bonus makes it 69. The hole index is clamped to the list, and an empty list pays 0. Guests who
  // turn out hungry or split further down never receive this sum.
  int64_t payout = DinnerRules::round_half(static_cast<double>(hole_gold) * g.served_mult() *
                                           g.sat_tier_mult(stage));
  if (rec->art_bonus) payout = DinnerRules::round_half(payout * 1.15);

  // 5. The stage bonus.
  if (stage >= 1) {
    const std::string bonus = g.sat_tier_bonus(stage);
    if (!bonus.empty()) {
      UILib::float_text(fxp, tat + Vec2{-60, -100}, bonus, Color::hex("ff7ad9"));
      host_.burst(at, Color::hex("ff7ad9"));
    }
  }

  // 6. A hungry boss passes again, up to its passes, then storms out.
  if (!rec->adv_boss.empty() && ratio < 1.0) {
    // A boss with 5 passes comes back four times; the fifth hungry exit takes the count to 0 and
    // is a miss.
    rec->passes -= 1;
    if (rec->passes > 0) {
      // Back under the top banner, 60 px clear of either wall. The left mark and the old speed are
      // cleared so that it falls as a fresh body with just a small random push.
      ball->teleport({rnd(wall_t_ + 60, bs.x - wall_t_ - 60), top_b_ + 40});
      host_.marks->set_left(ball, false);
      ball->set_velocity({0, 0});
      ball->apply_impulse({rnd(-120, 120), 60});
      const auto& info = Game::BOSS_INFO[rec->adv_boss];
      const std::string title = info.found() && !info.title.empty() ? info.title : "The runaway";
      std::snprintf(buf, sizeof buf, "%s passes again! (%d left)", title.c_str(), rec->passes);
      UILib::float_text(fxp, {bs.x / 2 - 150, top_b_ + 60}, buf, Color::hex("f07850"));
      return;
    }
    const bool lost = g.adv_miss();
    UILib::float_text(fxp, tat + Vec2{-60, -70}, "storms out!", Color::hex("f07850"));
    _leave_unhappy(ball, lost);
    return;
  }

  // 7. The family boss, once happy, splits into three guests.
  if (rec->adv_boss == "family" && !rec->split_done) {
    // Set before the body is sunk, so another exit of the same record cannot split it again.
    rec->split_done = true;
    const Vec2 base = at;
    host_.sink(ball);
    static const char* TINTS[3] = {"8ecff0", "c9924f", "f6a5c0"};
    static const double SCALES[3] = {0.7, 1.15, 1.0};
    for (int k = 0; k < 3; ++k) {
      eng::RigidBody* m = host_.seat_guest();
      if (!m) continue;
      // Spread out so that the three do not start inside each other: offsets (-40, -60), (0, -80)
      // and (40, -100) from the exit point.
      m->teleport(base + Vec2{(k - 1) * 40.0, -60.0 - 20.0 * k});
      if (GuestRecord* mr = host_.guest(m)) {
        // The new id keeps the members on the boss path: hungry ones pass again, and each happy
        // one earns the general boss reward further down.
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
    // Three guests replace one, so the level has to expect two more. The split itself pays nothing
    // and is not judged.
    g.adv_expand(2);
    if (area)
      UILib::float_text(area, {bs.x / 2 - 170, bs.y * 0.3}, "THE FAMILY SPLITS UP!",
                        Color::hex("c88ae0"), 32);
    return;
  }

  // 8. A happy guest.
  payout += 25;
  UILib::float_text(fxp, tat + Vec2{-60, -60}, "HAPPY! +10 XP", UILib::GOLD);
  if (stage >= 2 && rec->adv_boss.empty() && eng::global_rng().chance(0.5)) {
    const int pick = static_cast<int>(eng::global_rng().randi_range(0, 4));
    // These defaults already describe the chest tip, so case 2 only grants it and the key case
    // changes just the word.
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
  // Tested before the general boss branch, which would match the yeti as well and pay the smaller
  // reward.
  if (rec->adv_boss == "yeti") {
    g.adv_bosses_fed += 1;  // counted first: the grant's one save and signal carry it
    g.grant(Bundle{.coins = 3000, .gems = 1500, .materials = 60, .chests = 3, .keys = 3});
    if (area)
      UILib::float_text(area, {bs.x / 2 - 250, bs.y * 0.3},
                        "YETI FEASTED! +1500 GEMS +3 chests+keys!", Color::hex("8ecff0"), 30);
  } else if (!rec->adv_boss.empty() && rec->adv_boss != "family") {
    g.adv_bosses_fed += 1;  // counted first: the grant's one save and signal carry it
    g.grant(Bundle{.coins = 1500, .gems = 500, .materials = 30});
    if (area)
      UILib::float_text(area, {bs.x / 2 - 220, bs.y * 0.3}, "BOSS FED! +500 GEMS +30 mats!",
                        Color::hex("ff7ad9"), 30);
  }
  const std::string reward = g.adv_customer_reward();
  if (!reward.empty()) UILib::float_text(fxp, tat + Vec2{-50, -130}, reward, UILib::GOLD);
  // The guest is counted before the check, since this may be the one that finishes the level. The
  // card can then already be up while the gold below is still paid out.
  g.adv_happy();
  _check_end();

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
  host_.xp_particles(at);
  host_.sink(ball);
}
