/*
 * Counts a lunch wave's gold, seated guests and fed guests, and shows the totals in the banner.
 * The tick works in a fixed order (gold, fed guests, bank, read-outs), so the wave's last gold and
 * last departure are counted before the totals are banked and cleared. Seating raises the guest
 * count between ticks, and a bank needs at least one seated guest. The labels are held weakly, so
 * counting goes on without a banner.
 */
#include "screens/dinner/Waves.h"

#include <algorithm>
#include <cstdio>

#include "engine/CanvasItem.h"
#include "engine/Label.h"
#include "engine/RigidBody.h"
#include "game/Game.h"
#include "screens/GuestRecord.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
/// Puts an outlined label centred (or right-aligned) in a box on the board, ignoring touch.
eng::Label* banner_label(eng::Node* parent, const char* name, const std::string& text, int size,
                         Color col, eng::Rect2 box, eng::HAlign align, int z) {
  // The label is a bare pointer until add_child takes ownership; the pointer returned is borrowed
  // from the parent.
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

void set_label(const eng::Ref<eng::Label>& ref, const std::string& text) {
  if (eng::Label* l = ref.get())
    if (l->text() != text) l->set_text(text);
}

/// The teal neon of the board's captions.
const Color HAPPY_WORD = Color::hex("7af0d0");
}  // namespace

Waves::Waves(Hooks hooks) : hooks_(std::move(hooks)) {}

std::string Waves::caption(const Game& g) {
  if (!g.adv_active) return "LUNCH RUSH";
  char buf[48];
  // A level below 1 is shown as wave 1.
  std::snprintf(buf, sizeof buf, "LUNCH RUSH \u00b7 WAVE %lld",
                static_cast<long long>(std::max<int64_t>(1, g.adventure_level)));
  return buf;
}

// ===== The banner ===============================================================================

void Waves::build_banner(eng::Node2D* layer, const Game& g, double w, double wall_t) {
  if (!layer) return;
  caption_lbl_ =
      eng::Ref<eng::Label>(banner_label(layer, "WaveCap", caption(g), 18, Color::hex("ffd24a"),
                                        {w / 2 - 150, 6, 300, 20}, eng::HAlign::Center, 9));
  score_lbl_ =
      eng::Ref<eng::Label>(banner_label(layer, "WaveScore", "0", 29, Color::hex("fdf6ea"),
                                        {w / 2 - 110, 26, 220, 32}, eng::HAlign::Center, 9));
  happy_lbl_ =
      eng::Ref<eng::Label>(banner_label(layer, "WaveHappy", "\u2665 0/0", 19, Color::hex("ff9ad0"),
                                        {w - wall_t - 152, 12, 150, 24}, eng::HAlign::Right, 9));
  // The score and the happy count change all through a wave, shifting their centred and
  // right-aligned text: their digits are warmed on the first draw.
  for (const auto& ref : {score_lbl_, happy_lbl_})
    if (eng::Label* l = ref.get()) l->set_warm_digits(true);
  banner_label(layer, "WaveHappyWord", "happy", 13, HAPPY_WORD, {w - wall_t - 152, 38, 150, 16},
               eng::HAlign::Right, 9);
  shown_score_ = shown_fed_ = shown_out_ = -1;  // the new labels show the first values
}

// ===== Tracking and banking =====================================================================

void Waves::tick(Game& g, const FrameBodies& bodies, eng::Control* area, double w) {
  // 1. Gold.
  if (coins_prev_ < 0) coins_prev_ = g.coins;
  if (g.coins > coins_prev_ && (!bodies.empty() || out_ > 0)) {
    // Only the change since the last tick counts: during a wave, gold going 100, 130, 90, 95 adds
    // 30, nothing, then 5, so 35 in all.
    const int64_t rise = g.coins - coins_prev_;
    // The cap keeps a single rise within int before the cast.
    score_ += static_cast<int>(std::min<int64_t>(rise, 1'000'000'000));
    if (rise >= 25 && hooks_.shake) hooks_.shake(0.35);
  }
  // Updated even when no wave runs, so gold earned between waves is not added to the next one.
  coins_prev_ = g.coins;

  // 2. Fed guests: seen fed once, counted when they leave.
  ++frame_;
  ball_fed_.begin();
  for (const FrameBodies::Body& b : bodies) {
    Seen& s = ball_fed_.at(b.body->id());
    s.frame = frame_;
    if (!s.fed && b.rec && b.rec->happy_lv >= 1) s.fed = true;
  }
  ball_fed_.end();
  // Each body present has just been stamped with this frame, so more records than bodies means
  // some body has left. With 5 records and 4 bodies, the record with the older stamp is dropped,
  // and it adds to the count if it was fed.
  if (ball_fed_.size() > bodies.size()) {
    ball_fed_.erase_if([this](const Seen& s) {
      if (s.frame == frame_) return false;
      if (s.fed) ++fed_;
      return true;
    });
  }

  // 3. Bank when the board has emptied.
  if (out_ > 0 && bodies.empty()) {
    g.ach_bump("waves");
    g.save_game();
    if (area) {
      UILib::float_text(area, {w / 2 - 70, 210}, "BANK", UILib::GOLD, 46);
      char buf[96];
      std::snprintf(buf, sizeof buf, "+%d g  \u2665 %d/%d", score_, fed_, out_);
      UILib::float_text(area, {w / 2 - 90, 262}, buf, Color::hex("ffe9a8"), 20);
    }
    if (hooks_.shake) hooks_.shake(0.3);
    // Clearing the seated count is what makes the bank happen once; the texts above had to read
    // the totals first.
    out_ = fed_ = score_ = 0;
    ++n_;
    set_label(caption_lbl_, caption(g));
  }

  // 4. Read-outs.
  _refresh_readouts();
}

void Waves::_refresh_readouts() {
  if (score_ != shown_score_) {
    shown_score_ = score_;
    set_label(score_lbl_, UILib::amt_txt(score_));
  }
  if (fed_ != shown_fed_ || out_ != shown_out_) {
    shown_fed_ = fed_;
    shown_out_ = out_;
    char buf[48];
    // The total is never shown below the fed count: 3 fed with 2 seated reads 3/3.
    std::snprintf(buf, sizeof buf, "\u2665 %d/%d", fed_, std::max(out_, fed_));
    set_label(happy_lbl_, buf);
  }
}
