/*
 * Plays a timed show from a queue of step functions. Entering the tree builds the host control and
 * fills the queue; the per-frame callback then takes steps off the front, and each does its work
 * and answers how long to wait before the next. The steps share the host, the capsule and card
 * handles, the slot centres and the stage. The last step answers a negative wait, which switches
 * the callback to polling for a press, and the fade after it frees the layer. A press only tags
 * the host, so skipping shortens the waits but keeps the steps and their order.
 */
#include "screens/CapsuleReveal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;
using eng::Ease;
using eng::Trans;
using eng::Vec2;

namespace {

constexpr const char* CAPSULE_ART = "assets/ui/capsule.svg";
constexpr double CAPSULE_PX = 260;
const Color DIM_COLOR{0.05f, 0.03f, 0.10f, 1.0f};
const Color RING_CREAM{1.0f, 0.97f, 0.86f, 1.0f};
const Color PEPPER_COL = Color::hex("d9d0c4");
const Color SALT_COL = Color::hex("fff4e2");
const Color PEPPER_TXT = Color::hex("e8dccb");

// Draw orders inside the overlay, lowest first: the dimming, the skip hint, the rattle effects,
// the capsule, the burst, each card over its own effects, the shakers, the flash, the prompt.
constexpr int Z_DIM = -10, Z_HINT = -5, Z_RATTLE = 2, Z_CAPSULE = 4, Z_BURST = 8;
constexpr int Z_CARD0 = 10;  // card i: its effects at Z_CARD0 + 2i, the card one above
constexpr int Z_SHAKER = 60, Z_FLASH = 80, Z_PROMPT = 90;

// The format must hold exactly one %lld; the cast makes the argument fit it where int64_t is a
// plain long. Text past 47 characters is cut, not written beyond the buffer.
std::string fmt_count(const char* f, int64_t n) {
  char buf[48];
  std::snprintf(buf, sizeof buf, f, static_cast<long long>(n));
  return buf;
}

}  // namespace

// ===== Layout =================================================================================

std::vector<Vec2> CapsuleReveal::_slots(int n, Vec2 vs) {
  std::vector<Vec2> out;
  if (n <= 0) return out;
  // One card stands alone, two to four use two columns, more use three. The next line rounds the
  // division up, so 5 cards in 3 columns give (5 + 2) / 3 = 2 rows.
  const int cols = n <= 1 ? 1 : (n <= 4 ? 2 : 3);
  const int rows = (n + cols - 1) / cols;
  const double gap = 10;
  // Leaves 20 px free at each side before the gaps. In a 720 px wide window three columns could
  // take 680 / 3 = 226 px each, so the cap of 210 decides; in a 480 px one the width is 440 / 3 =
  // 146 px.
  const double w = std::min(210.0, (vs.x - 40) / cols);
  const double h = 1.42 * w;
  const double top = vs.y / 2 - (h * rows + gap * (rows - 1)) / 2;
  for (int i = 0; i < n; ++i) {
    const int r = i / cols, c = i % cols;
    // A short last row is centred by its own card count. With 5 cards in a 720 px window the first
    // row's centres are at x = 140, 360 and 580, and the last row, with k = 2, starts at 360 - 215
    // = 145 and has its centres at 250 and 470.
    const int k = std::min(cols, n - r * cols);  // cards in this row
    const double left = vs.x / 2 - (w * k + gap * (k - 1)) / 2;
    out.push_back({left + c * (w + gap) + w / 2, top + r * (h + gap) + h / 2});
  }
  return out;
}

// ===== Life ===================================================================================

CapsuleReveal* CapsuleReveal::play(eng::Node* anchor, Game* game, Roll roll) {
  // The layer hangs on the tree's root rather than on the anchor, so the anchor only serves to
  // find the tree. The caller gets a plain pointer to a node that later frees itself, so it should
  // not be kept without a handle.
  if (!anchor || !anchor->tree() || !anchor->tree()->root()) return nullptr;
  auto* r = anchor->tree()->root()->add<CapsuleReveal>(game, std::move(roll));
  return r;
}

CapsuleReveal::CapsuleReveal(Game* game, Roll roll)
    : eng::CanvasLayer(LAYER, NODE_NAME), game_(game), roll_(std::move(roll)) {}

Control* CapsuleReveal::host() const {
  return dynamic_cast<Control*>(host_.get());
}

// A missing host counts as skipping, so no wait can hold on to an overlay that has already lost
// its control.
bool CapsuleReveal::skipping() const {
  Control* h = host();
  return !h || UILib::has_tag(h, SKIP_TAG);
}

void CapsuleReveal::_enter_tree() {
  // The host handle doubles as the mark that the show is built. Entering the tree again while it
  // lives must not add a second host or queue the steps twice.
  if (host_.valid()) return;
  _build();
  _queue_steps();
  set_process(true);
}

void CapsuleReveal::_build() {
  // The window is measured once, before anything is placed. The centre point, the slots, the flash
  // and the prompt all use these same numbers, and slots_ gets one entry per rolled card, which
  // _park relies on when it indexes by card.
  vs_ = UILib::vp_size(this);
  mid_ = {vs_.x / 2, vs_.y * 0.42};
  slots_ = _slots(static_cast<int>(roll_.rolled.size()), vs_);

  auto* h = add<Control>("Host");
  h->set_position({0, 0});
  h->set_size(vs_);
  // The host stops the pointer so that presses land here and not on the screen below. The controls
  // this class adds on top are set to Ignore, otherwise a press on a card or the capsule would not
  // reach the skip handler.
  h->set_mouse_filter(eng::MouseFilter::Stop);
  h->gui_input.connect(
      [ref = eng::NodeRef(h)](const eng::InputEvent& ev) {
        if (ev.type != eng::InputType::PointerDown) return;
        if (eng::Node* n = ref.get()) n->set_meta(SKIP_TAG, true);
      },
      h);
  host_ = eng::NodeRef(h);

  auto* dim = h->add<eng::ColorRect>("Dim", DIM_COLOR);
  dim->set_position({0, 0});
  dim->set_size(vs_);
  dim->set_mouse_filter(eng::MouseFilter::Ignore);
  dim->set_z_index(Z_DIM);
  // The colour itself is opaque; the dimming comes from the modulate alpha, which starts at 0 and
  // rises to 0.86.
  dim->set_modulate(Color{1, 1, 1, 0});
  tree()->create_tween(dim)->tween_property(dim, "modulate:a", 0.86, 0.25);

  eng::Label* hint = UILib::put(h, UILib::outline_label("tap to skip \u00bb", 22));
  hint->set_name("SkipHint");
  hint->set_mouse_filter(eng::MouseFilter::Ignore);
  hint->set_position({vs_.x - 190, vs_.y - 220});
  hint->set_z_index(Z_HINT);
}

// Fixes the whole order of the show up front. Two cards, the first with a version, and some pepper
// give 13 steps: drop, three rattles, burst, deal, version, park, deal, park, the seasoning pause,
// the shakers and the prompt. The lambdas hold `this` and a card index, so roll_.rolled must not
// change while the queue lives.
void CapsuleReveal::_queue_steps() {
  steps_.push_back([this] { return _drop(); });
  for (int i = 0; i < 3; ++i) steps_.push_back([this, i] { return _rattle(i); });
  steps_.push_back([this] { return _burst(); });
  for (int i = 0; i < static_cast<int>(roll_.rolled.size()); ++i) {
    steps_.push_back([this, i] { return _deal(i); });
    if (roll_.fins.count(roll_.rolled[i])) steps_.push_back([this, i] { return _show_version(i); });
    steps_.push_back([this, i] { return _park(i); });
  }
  if (roll_.pep > 0 || roll_.sal > 0) {
    // This step only waits. With the 0.16 s that _park answers it makes 0.41 s, so the last card's
    // 0.30 s move is over before the shakers pop.
    steps_.push_back([this] {
      stage_ = Stage::Seasoning;
      return 0.25;
    });
    steps_.push_back([this] { return _season(); });
  }
  steps_.push_back([this] { return _prompt(); });
}

void CapsuleReveal::_process(double delta) {
  // Once the fade has begun its tween owns the ending; going on here would start a second fade or
  // free the layer early.
  if (stage_ == Stage::Fading || stage_ == Stage::Gone) return;
  if (!host()) {  // the host went first: nothing more to show
    stage_ = Stage::Gone;
    queue_free();
    return;
  }
  if (prompt_wait_) {
    // The prompt looks for a press every PROMPT_POLL_S, for at most PROMPT_WAIT_S in all.
    poll_acc_ += delta;
    // A long frame catches up on several looks, with 1e-9 to absorb rounding in the sum. Without a
    // press the 50th look ends the wait, as 50 * 0.1 s reaches PROMPT_WAIT_S.
    while (poll_acc_ + 1e-9 >= PROMPT_POLL_S && prompt_wait_) {
      poll_acc_ -= PROMPT_POLL_S;
      ++polls_;
      if (skipping() || polls_ * PROMPT_POLL_S >= PROMPT_WAIT_S - 1e-9) prompt_wait_ = false;
    }
    if (!prompt_wait_) _fade();
    return;
  }
  wait_left_ -= delta;
  // A wait is over when its time has run or the player pressed; then the next steps run, all of
  // them in this frame while skipping.
  while (!steps_.empty() && (wait_left_ <= 1e-9 || skipping())) {
    // The step is moved out and popped before it runs, so the queue is already in its next state
    // whatever the step does.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    const double w = step();
    // A step may have cost the show its host, and the steps after it add children to the host
    // without testing for null.
    if (!host()) return;
    if (w < 0) {
      if (skipping()) {
        _fade();
      } else {
        prompt_wait_ = true;
        poll_acc_ = 0;
        polls_ = 0;
      }
      return;
    }
    // The new wait replaces the old one, so time overrun in a frame is dropped and not taken off
    // the next wait. A slow frame therefore delays the show but does not run several timed steps
    // together; only a wait of 0, as after _season, lets the next step follow at once.
    wait_left_ = w;
  }
}

// ===== Stages =================================================================================

double CapsuleReveal::_drop() {
  stage_ = Stage::Dropping;
  Control* h = host();
  auto* cap = h->add<eng::TextureRect>("Capsule");
  cap->set_texture(UILib::ui_tex(CAPSULE_ART));
  cap->set_expand_mode(eng::ExpandMode::IgnoreSize);
  cap->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  cap->set_mouse_filter(eng::MouseFilter::Ignore);
  cap->set_size({CAPSULE_PX, CAPSULE_PX});
  cap->set_pivot_offset({CAPSULE_PX / 2, CAPSULE_PX / 2});
  cap->set_z_index(Z_CAPSULE);
  // The capsule is 260 px tall, so from y = -300 its lower edge is at -40, just out of sight above
  // the window.
  cap->set_position({mid_.x - CAPSULE_PX / 2, -300});
  capsule_ = eng::NodeRef(cap);
  tree()
      ->create_tween(cap)
      ->tween_property(cap, "position", mid_ - Vec2{CAPSULE_PX / 2, CAPSULE_PX / 2}, 0.55)
      .trans(Trans::Bounce)
      .ease(Ease::Out);
  if (game_) game_->sfx("boing", -4, 1.0);
  // Slightly longer than the 0.55 s fall, so the bounce has settled before the first rattle.
  return 0.58;
}

// Each rattle is stronger than the last: for i = 0, 1, 2 the shake is 10, 19, 28, the particles 6,
// 10, 14 and the pitch 0.90, 1.08, 1.26. The squash and return take 0.26 s, inside the 0.30 s
// answered, so the scale is back at 1 before the next one starts.
double CapsuleReveal::_rattle(int i) {
  stage_ = Stage::Rattling;
  Control* h = host();
  if (auto* cap = dynamic_cast<Control*>(capsule_.get())) {
    UILib::shake(cap, 10 + 9 * i, 0.26);
    auto tw = tree()->create_tween(cap);
    tw->tween_property(cap, "scale", Vec2{1.16, 0.86}, 0.13).trans(Trans::Sine);
    tw->tween_property(cap, "scale", Vec2{1, 1}, 0.13).trans(Trans::Sine);
  }
  UILib::ripple(h, mid_, RING_CREAM, 0.2, 1.1 + 0.4 * i, 0.34, Z_RATTLE);
  UILib::particles(h, mid_, UILib::GOLD, 6 + 4 * i, 170, 0.5, Z_RATTLE);
  if (game_) game_->sfx("pop", -6, 0.9 + 0.18 * i);
  return 0.30;
}

double CapsuleReveal::_burst() {
  stage_ = Stage::Bursting;
  Control* h = host();
  auto* flash = h->add<eng::ColorRect>("Flash", Color{1, 1, 1, 1});
  flash->set_position({0, 0});
  flash->set_size(vs_);
  flash->set_mouse_filter(eng::MouseFilter::Ignore);
  flash->set_z_index(Z_FLASH);
  flash->set_modulate(Color{1, 1, 1, 0});
  {
    auto tw = tree()->create_tween(flash);
    tw->tween_property(flash, "modulate:a", 0.92, 0.08);
    tw->tween_property(flash, "modulate:a", 0.0, 0.42);
    // The callback holds a handle and not the raw pointer, and tests it before freeing the flash.
    tw->tween_callback([ref = eng::NodeRef(flash)] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }
  if (auto* cap = dynamic_cast<Control*>(capsule_.get())) {
    auto tw = tree()->create_tween(cap);
    // Scale and alpha run side by side. The chain() below puts the callback after both of them, so
    // the capsule is freed only when it has faded out.
    tw->set_parallel(true);
    tw->tween_property(cap, "scale", Vec2{2.4, 2.4}, 0.34).trans(Trans::Back).ease(Ease::In);
    tw->tween_property(cap, "modulate:a", 0.0, 0.34);
    tw->chain().tween_callback([ref = capsule_] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }
  for (int k = 0; k < 5; ++k)
    UILib::ripple(h, mid_, RING_CREAM, 0.12, 2.2 + 0.6 * k, 0.55 + 0.12 * k, Z_BURST);
  UILib::particles(h, mid_, UILib::GOLD, 34, 420, 1.0, Z_BURST);
  eng::Rng& rng = eng::global_rng();
  for (int s = 0; s < 18; ++s)
    UILib::spawn_sparkle(h, mid_ + Vec2{rng.randf_range(-190, 190), rng.randf_range(-190, 190)},
                         UILib::GOLD);
  UILib::shake(h, 30, 0.5);
  if (game_) {
    game_->sfx("chime", -2);
    if (!roll_.best_rar.empty()) game_->card_music(roll_.best_rar);
  }
  // The flash lasts 0.08 + 0.42 = 0.50 s, so the first card is dealt under its last traces. That
  // card comes 0.58 + 3 * 0.30 + 0.45 = 1.93 s into an unskipped show.
  return 0.45;
}

double CapsuleReveal::_deal(int i) {
  stage_ = Stage::Dealing;
  Control* h = host();
  const std::string& id = roll_.rolled[i];
  const bool version = roll_.fins.count(id) > 0;
  auto card_up = UILib::make_card(id, game_, true, {}, false);
  eng::VBoxContainer* card = UILib::put(h, std::move(card_up));
  // The minimum size is taken as the real size here, since the pivot and the position both need
  // it. With the pivot at the middle, the card grows out of the centre point instead of from its
  // corner.
  const Vec2 sz = card->get_combined_minimum_size();
  card->set_size(sz);
  card->set_pivot_offset(sz * 0.5);
  card->set_position(mid_ - sz * 0.5);
  card->set_scale({0.05, 0.05});
  card->set_z_index(Z_CARD0 + 2 * i + 1);
  card->set_mouse_filter(eng::MouseFilter::Ignore);
  // Both lists grow together, so an index valid for cards_ is also valid for grow_; _park tests
  // only the first.
  if (cards_.size() <= static_cast<size_t>(i)) cards_.resize(i + 1), grow_.resize(i + 1);
  cards_[i] = eng::NodeRef(card);
  ++dealt_;

  UILib::ripple(h, mid_, RING_CREAM, 0.16, 1.6, 0.4, Z_CARD0 + 2 * i);
  UILib::particles(h, mid_, UILib::GOLD, 14, 250, 0.6, Z_CARD0 + 2 * i);
  if (game_) game_->sfx("pop", -5, 1.0 + 0.05 * i);

  // A card with a version grows larger because it stays in the middle for the version burst, 1.05
  // s longer than a plain card.
  const double to = version ? 1.55 : 1.18;
  auto tw = tree()->create_tween(card);
  tw->tween_property(card, "scale", Vec2{to, to}, 0.28).trans(Trans::Back).ease(Ease::Out);
  grow_[i] = tw;
  return 0.30;
}

double CapsuleReveal::_show_version(int i) {
  // This step is queued only for cards that have an entry in fins, so the lookup finds one and
  // adds nothing to the map.
  const std::string& fid = roll_.fins[roll_.rolled[i]];
  // An unknown version shows no burst, but the pause stays.
  UILib::super_card_fx(host(), mid_, game_, fid);
  if (game_) game_->sfx("sogood", -2);
  return 1.05;
}

double CapsuleReveal::_park(int i) {
  auto* card =
      i < static_cast<int>(cards_.size()) ? dynamic_cast<Control*>(cards_[i].get()) : nullptr;
  if (card) {
    // A skipped card grows and moves at once: its grow gives way to the move, so it ends parked.
    if (auto g = grow_[i].lock()) g->kill();
    const Vec2 sz = card->size();
    auto tw = tree()->create_tween(card);
    tw->set_parallel(true);
    tw->tween_property(card, "scale", Vec2{0.62, 0.62}, 0.30).trans(Trans::Sine);
    // The position is that of the unscaled card. As the pivot is its middle, taking off half the
    // full size still puts the centre of the card, shrunk to 0.62, on the slot.
    tw->tween_property(card, "position", slots_[i] - sz * 0.5, 0.30).trans(Trans::Sine);
  }
  // Shorter than the 0.30 s move on purpose of pace: the next card is dealt while this one is
  // still on its way to its slot.
  return 0.16;
}

double CapsuleReveal::_season() {
  const double y = vs_.y * 0.8;
  // Two shakers stand 70 px to either side of the middle; a single one takes the middle itself.
  const bool both = roll_.pep > 0 && roll_.sal > 0;
  Control* h = host();
  if (roll_.pep > 0) {
    const Vec2 at{vs_.x / 2 - (both ? 70 : 0), y};
    _shaker_pop(h, at, true);
    UILib::pop_text(h, at - Vec2{0, 110}, fmt_count("+%lld PEPPER", roll_.pep), PEPPER_TXT, 34);
  }
  if (roll_.sal > 0) {
    const Vec2 at{vs_.x / 2 + (both ? 70 : 0), y};
    _shaker_pop(h, at, false);
    UILib::pop_text(h, at - Vec2{0, 110}, fmt_count("+%lld SALT", roll_.sal), SALT_COL, 34);
  }
  if (game_) game_->sfx("coin", -4, 1.1);
  // No wait: the prompt appears in the same frame, while the shakers are still popping.
  return 0;
}

void CapsuleReveal::_shaker_pop(Control* host, Vec2 pos, bool is_pepper) {
  // The method is public and static, so it checks the host itself and does nothing without a live
  // one in a tree.
  if (!host || !host->tree() || host->is_queued_for_deletion()) return;
  const Color col = is_pepper ? PEPPER_COL : SALT_COL;
  const Vec2 sz{96, 128};
  auto* s = host->add<eng::TextureRect>(is_pepper ? "Pepper" : "Salt");
  s->set_texture(UILib::shaker_tex(is_pepper));
  s->set_expand_mode(eng::ExpandMode::IgnoreSize);
  s->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  s->set_mouse_filter(eng::MouseFilter::Ignore);
  s->set_size(sz);
  s->set_pivot_offset(sz * 0.5);
  s->set_position(pos - sz * 0.5);
  s->set_scale({0.2, 0.2});
  s->set_z_index(Z_SHAKER);
  UILib::ripple(host, pos, col, 0.18, 1.5, 0.45, Z_SHAKER - 1);
  UILib::particles(host, pos, col, 12, 210, 0.7, Z_SHAKER - 1);

  const double y0 = pos.y - sz.y / 2;
  auto tw = host->tree()->create_tween(s);
  tw->tween_property(s, "scale", Vec2{1, 1}, 0.34).trans(Trans::Back).ease(Ease::Out);
  // The hop runs beside the growth, up to 46 px above the start. The landing then ends 8 px above
  // it, and with the hold and the fade the whole pop takes 0.34 + 0.26 + 0.5 + 0.3 = 1.4 s.
  tw->parallel().tween_property(s, "position:y", y0 - 46, 0.30).trans(Trans::Quad).ease(Ease::Out);
  tw->tween_property(s, "position:y", y0 - 8, 0.26).trans(Trans::Bounce).ease(Ease::Out);
  tw->tween_interval(0.5);
  tw->tween_property(s, "modulate:a", 0.0, 0.3);
  tw->tween_callback([ref = eng::NodeRef(s)] {
    if (eng::Node* n = ref.get()) n->queue_free();
  });
}

double CapsuleReveal::_prompt() {
  stage_ = Stage::Prompt;
  Control* h = host();
  eng::Label* l = UILib::put(h, UILib::outline_label("tap to continue", 30));
  l->set_name("Prompt");
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  l->set_font_color(Color{1, 1, 1, 0.85f});
  l->set_horizontal_alignment(eng::HAlign::Center);
  const double lh = l->get_combined_minimum_size().y;
  // The label spans the window's width so that its centred text sits in the middle, and its own
  // middle lies 110 px above the lower edge whatever the font's height.
  l->set_position({0, vs_.y - 110 - lh / 2});
  l->set_size({vs_.x, lh});
  l->set_z_index(Z_PROMPT);
  auto tw = tree()->create_tween(l);
  tw->set_loops(0);
  tw->tween_property(l, "modulate:a", 0.35, 0.6).trans(Trans::Sine);
  tw->tween_property(l, "modulate:a", 1.0, 0.6).trans(Trans::Sine);
  return -1;
}

void CapsuleReveal::_fade() {
  Control* h = host();
  // Set before the tween starts, so that _process stands still from the next frame on.
  stage_ = Stage::Fading;
  if (!h) {
    stage_ = Stage::Gone;
    queue_free();
    return;
  }
  auto tw = tree()->create_tween(h);
  tw->tween_property(h, "modulate:a", 0.0, FADE_S);
  // The tween belongs to the host, a child of this layer. The callback still tests a handle to the
  // layer before it touches any member.
  tw->tween_callback([this, ref = eng::NodeRef(this)] {
    if (!ref.valid()) return;
    stage_ = Stage::Gone;
    queue_free();
  });
}
