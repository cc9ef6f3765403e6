/*
 * Rolls the reward offers after a cleared level, shows them as cards with a skip button, and
 * carries out the choice. show calls roll and builds the overlay; a tap on a card leads to take
 * and a tap on the button to skip. Both taps go through the deferred queue and act only while
 * their own overlay is open. take and skip close the overlay first, then move the run on, either
 * to the next level or to placing the chosen piece.
 */
#include "screens/run/RunOffers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "game/Bundle.h"
#include "game/Game.h"
#include "screens/RunScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/run/RunPieces.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// Both tables are indexed by rarity 0 to 3; the accessors clamp the index, so an out-of-range
// rarity gets the nearest entry.
const char* const RAR_NAME[] = {"COMMON", "UNCOMMON", "RARE", "EPIC"};
const char* const RAR_COL[] = {"9a8fd0", "5fd4e8", "c88ae0", "ffd24a"};

// Dish rarities a foodie offer of each offer rarity may carry.
const std::vector<std::string>& dish_rarities(int rar) {
  static const std::vector<std::string> R[] = {
      {"E", "D"}, {"D", "C"}, {"C", "B", "A"}, {"A", "S", "SS"}};
  return R[std::clamp(rar, 0, 3)];
}

template <class T>
T* adopt(eng::Node* parent, std::unique_ptr<T> child) {
  T* raw = child.get();
  parent->add_child(std::move(child));
  return raw;
}

eng::Label* centred(eng::Control* parent, const std::string& text, int px, Color c, double y,
                    double w, bool wrap = false) {
  auto* l = adopt(parent, UILib::outline_label(text, px, c));
  l->set_position({0, y});
  // The box is one line high (20 px text gets 30 px), so callers that wrap text over several lines
  // set a larger size afterwards.
  l->set_size({w, px * 1.5});
  l->set_horizontal_alignment(eng::HAlign::Center);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  if (wrap) l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}

}  // namespace

const char* RunOffers::rarity_name(int r) {
  return RAR_NAME[std::clamp(r, 0, 3)];
}

Color RunOffers::rarity_color(int r) {
  return Color::hex(RAR_COL[std::clamp(r, 0, 3)]);
}

int64_t RunOffers::skip_gold(int64_t level) {
  // Level 7 gives 70. A level below 1 counts as 1, and a huge one saturates instead of
  // overflowing.
  return sat::mul(10, std::max<int64_t>(1, level));
}

// Draws up to n different offers. A try that finds no candidate or repeats an offer is used up, so
// after MAX_TRIES the list can be shorter than n or even empty, and callers must cope with that.
std::vector<RunOfferCard> RunOffers::roll(int n, eng::Rng& rng, int account_level) {
  std::vector<RunOfferCard> out;
  for (int tries = 0; static_cast<int>(out.size()) < n && tries < MAX_TRIES; ++tries) {
    const double r = rng.randf();
    // The odds are 50% common, 30% uncommon, 15% rare and 5% epic; a roll of 0.83 is rare.
    const int rar = r > 0.95 ? 3 : r > 0.8 ? 2 : r > 0.5 ? 1 : 0;
    const double k = rng.randf();
    RunOfferCard o;
    o.rar = rar;
    // A second roll picks the kind: 34% a foodie, 44% another piece, 22% a mod.
    if (k < 0.34) {
      // A foodie keeps the rolled rarity, which decides the dishes it may carry. The account level
      // is not checked here.
      const auto& allowed = dish_rarities(rar);
      std::vector<std::string> cands;
      for (const auto& row : Game::DISHES)
        if (std::find(allowed.begin(), allowed.end(), row.rec.rarity) != allowed.end())
          cands.push_back(row.id);
      if (cands.empty()) continue;
      o.kind = "piece";
      o.id = "foodie";
      o.dish = cands[rng.pick_index(cands.size())];
    } else if (k < 0.78) {
      std::vector<std::string> cands;
      // For pieces the rolled rarity is only an upper limit, and pieces above the account level
      // are left out.
      for (const auto& row : Game::PIECES)
        if (row.id != "foodie" && row.rec.rarity <= rar && row.rec.level <= account_level)
          cands.push_back(row.id);
      if (cands.empty()) continue;
      o.kind = "piece";
      o.id = cands[rng.pick_index(cands.size())];
      // The card shows the piece's own rarity, so a rare roll that lands on a common piece appears
      // as common.
      o.rar = Game::PIECES[o.id].rarity;
    } else {
      std::vector<std::string> cands;
      for (const auto& row : content::MODS)
        if (row.rec.rarity <= rar && row.rec.level <= account_level) cands.push_back(row.id);
      if (cands.empty()) continue;
      o.kind = "mod";
      o.id = cands[rng.pick_index(cands.size())];
      o.rar = content::MODS[o.id].rarity;
    }
    const bool dup = std::any_of(out.begin(), out.end(), [&o](const RunOfferCard& h) {
      // Dish is compared as well as id, so two foodies with different dishes can be offered
      // together.
      return h.id == o.id && h.dish == o.dish;
    });
    if (!dup) out.push_back(std::move(o));
  }
  return out;
}

std::string RunOffers::name(const RunOfferCard& o) {
  if (o.kind == "mod") return content::MODS[o.id].name;
  if (o.id == "foodie") {
    const auto& d = Game::DISHES[o.dish];
    return d.found() ? d.name : "Foodie";
  }
  return Game::PIECES[o.id].name;
}

std::string RunOffers::desc(const RunOfferCard& o, const Game& g) {
  if (o.kind == "mod") return content::MODS[o.id].desc;
  if (o.id == "foodie") {
    char buf[96];
    // The number comes from the same call that _hit_piece uses to feed the customer, so the card
    // matches the play.
    std::snprintf(buf, sizeof buf, "Foodie on a dot: +%d bites per bounce.",
                  g.run_foodie_bites(o.dish));
    return buf;
  }
  return Game::PIECES[o.id].desc;
}

// ===== The rewards overlay =======================================================================

void RunOffers::show(int64_t gold, int64_t gems, bool boss_level) {
  Game* g = &s_.game();
  if (!g) return;
  eng::Rng rng(static_cast<uint64_t>(eng::global_rng().randi_range(0, 2'147'483'647)));
  shown_ = roll(3, rng, g->account_level);
  eng::Control* ov = s_._overlay_layer(s_._make_overlay("Rewards", true));
  const Vec2 s = s_.overlay_size();
  const double y0 = s.y * 0.16;
  char buf[160];
  if (boss_level) {
    centred(ov, "BOSS BEATEN!", 42, Color::hex("ff5a3c"), y0, s.x);
  } else {
    std::snprintf(buf, sizeof buf, "LEVEL %lld CLEAR!", static_cast<long long>(s_.lvl));
    centred(ov, buf, 42, RunCabinet::NEON_B, y0, s.x);
  }
  if (boss_level)
    std::snprintf(buf, sizeof buf, "+%lld gold   +%lld gems   CHECKPOINT: Lv %lld",
                  static_cast<long long>(gold), static_cast<long long>(gems),
                  static_cast<long long>(s_.lvl + 1));
  else
    std::snprintf(buf, sizeof buf, "+%lld gold", static_cast<long long>(gold));
  centred(ov, buf, 24, Color::hex("fff4dc"), y0 + 70, s.x, true);
  centred(ov, "PICK 1", 30, RunCabinet::NEON_A, y0 + 130, s.x);
  // Three cards and two 10 px gaps must fit: a 400 px screen gives cards of about 116.7 px and 15
  // px margins, while from 710 px on they stay at 220.
  const double cw = std::min(220.0, (s.x - 50) / 3);
  const double gap = 10;
  // The empty case is handled apart because size() is unsigned and size() - 1 would wrap to a huge
  // number.
  const double row_w = shown_.size() * cw + (shown_.empty() ? 0 : (shown_.size() - 1) * gap);
  double x = s.x / 2 - row_w / 2;
  for (size_t i = 0; i < shown_.size(); ++i) {
    auto* card = _card(ov, shown_[i], cw);
    card->set_name("Offer" + std::to_string(i));
    card->set_position({x, y0 + 190});
    x += cw + gap;
  }
  // Uses the same skip_gold(s_.lvl) that skip() pays, so the label and the grant agree.
  std::snprintf(buf, sizeof buf, "SKIP  (+%lld gold)", static_cast<long long>(skip_gold(s_.lvl)));
  auto* skip_btn = adopt(ov, UILib::big_button(buf, Color::hex("5b4a8a"), 24));
  skip_btn->set_name("Skip");
  skip_btn->set_size({300, 72});
  skip_btn->set_position({s.x / 2 - 150, y0 + 520});
  skip_btn->pressed.connect(
      [this, ov_ref = eng::NodeRef(ov)] {
        // The button lives in the overlay it closes: the step waits for the deferred queue, and
        // acts only while its own overlay is still the open one (a second tap does nothing).
        s_.tree()->call_deferred([self = eng::Ref<RunScreen>(&s_), ov_ref] {
          if (auto* r = self.get(); r && r->overlay_is(ov_ref.get())) r->offers.skip();
        });
      },
      ov);
}

eng::Button* RunOffers::_card(eng::Control* parent, const RunOfferCard& o, double w) {
  Game* g = &s_.game();
  const Color col = rarity_color(o.rar);
  auto* b = parent->add<eng::Button>("Offer");
  b->set_meta("flat", true);  // draws its own face: the restyle pass leaves it alone
  b->set_size({w, 300});
  // Each button state gets its own box with the rarity's border colour; only the pressed one has a
  // lighter fill.
  for (const char* st : {"normal", "hover", "pressed", "disabled", "focus"}) {
    auto box = std::make_shared<eng::StyleBoxFlat>();
    box->set_bg_color(std::string(st) == "pressed" ? Color::hex("241646") : Color::hex("160c30"));
    box->set_corner_radius_all(16);
    box->set_border_width_all(4);
    box->set_border_color(col);
    b->add_theme_stylebox_override(st, box);
  }
  std::string rname = rarity_name(o.rar);
  if (o.kind == "mod") rname += " MOD";
  centred(b, rname, 16, col, 10, w);
  // The drawing callback outlives this call, so it captures copies instead of the reference o. The
  // texture is likewise looked up once, not at each draw.
  const std::string kind = o.kind, id = o.id, dish = o.dish;
  const int rar = o.rar;
  eng::TextureRef tex = (id == "foodie" && g) ? g->art_tex(dish) : nullptr;
  auto* pic = b->add<BoardDraw>("Picture", [kind, id, dish, rar, tex](BoardDraw& d) {
    const double t = static_cast<double>(eng::clock().msec()) / 1000.0;
    if (id == "foodie") {
      d.draw_circle({0, 0}, 44, RunOffers::rarity_color(rar).with_alpha(0.18f), 28);
      if (tex && tex->width() > 0 && tex->height() > 0) {
        // Scales the longer side to 88 px and keeps the proportions: 176 x 88 is drawn as 88 x 44.
        const double k = 88.0 / std::max(tex->width(), tex->height());
        const Vec2 s{tex->width() * k, tex->height() * k};
        d.draw_texture_rect(tex, {-s.x / 2, -s.y / 2, s.x, s.y});
      } else {
        RunPieces::draw_piece(d, {0, 0}, "foodie", dish, t, 2.4);
      }
    } else if (kind == "piece") {
      RunPieces::draw_piece(d, {0, 0}, id, dish, t, 2.4);
    } else {
      const Color c = RunOffers::rarity_color(rar);
      const double r = 17 * 2.4;
      d.draw_circle({0, 0}, r, c.with_alpha(0.35f), 32);
      d.draw_arc({0, 0}, r, 0, eng::TAU, 40, c, 4);
      const auto& m = content::MODS[id];
      const std::string glyph = m.glyph.empty() ? "\u2605" : m.glyph;
      if (auto font = UILib::bubbly_font()) {
        // size() counts bytes, not characters. The fallback star takes three bytes in UTF-8 and so
        // still gets the larger size.
        const double size = glyph.size() > 3 ? 22 : 28;
        // An estimate of the text width used for centring: two letters at 28 px give 30.8, so
        // drawing starts at -15.4.
        const double gw = 0.55 * size * static_cast<double>(std::min<size_t>(glyph.size(), 4));
        d.draw_string(font, {-gw / 2, 0.36 * size}, glyph, size, Color::hex("fff4dc"), 3,
                      UILib::INK);
      }
    }
  });
  // The picture is drawn around its own origin, so this position is its centre, not its top left
  // corner.
  pic->set_position({w / 2, 36 + 48});
  // Room for two lines: the name ends at 194, just above the description at 196, which itself ends
  // at 292 inside the 300 px card.
  centred(b, name(o), 20, Color::hex("fff4dc"), 140, w, true)->set_size({w, 54});
  auto* dl = centred(b, g ? desc(o, *g) : std::string{}, 15, Color::hex("c9b8ff"), 196, w, true);
  dl->set_position({10, 196});
  dl->set_size({w - 20, 96});
  b->pressed.connect(
      [this, o, ov_ref = eng::NodeRef(parent)] {
        s_.tree()->call_deferred([self = eng::Ref<RunScreen>(&s_), o, ov_ref] {
          if (auto* r = self.get(); r && r->overlay_is(ov_ref.get())) r->offers.take(o);
        });
      },
      parent);
  return b;
}

void RunOffers::take(const RunOfferCard& o) {
  Game* g = &s_.game();
  // Also covers a call made with no overlay open, so one reward screen cannot yield two picks.
  if (!g || !s_.overlay) return;  // the overlay was replaced or closed meanwhile
  s_._close_overlay();
  g->run_note_pick();
  if (o.kind == "mod") {
    g->run_take_mod(o.id);
    // A mod needs no place on the board, so the run goes straight on; a piece goes through
    // _place_mode first.
    s_._next_level();
    return;
  }
  s_.place_queue = {{o.id, o.id == "foodie" ? o.dish : std::string{}}};
  // A portal works only as a pair (on_zone ignores a single one), so one pick queues two
  // placements.
  if (o.id == "portal") s_.place_queue.push_back({"portal", ""});
  s_._place_mode();
}

// Pays the skip gold in place of an offer. run_note_pick is not called, so a skip is not noted as
// a pick.
void RunOffers::skip() {
  Game* g = &s_.game();
  if (!g || !s_.overlay) return;
  s_._close_overlay();
  // Through the economy core; the next level start saves it.
  g->grant(Bundle::of_coins(skip_gold(s_.lvl)), Persist::Dirty);
  s_._next_level();
}
