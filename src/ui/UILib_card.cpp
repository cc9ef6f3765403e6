// The collection card (`make_card`), the dress of a card version (`paint_finish` and its sheen),
// the burst of a finished card (`super_card_fx`) and the version shelf of the card popup.
//
// A card is a column: the card panel (a 196 x 240 clipping area inside a rarity-coloured frame)
// over its shard progress pill. Every node inside the area ignores the pointer; with a tap
// callback the panel watches presses itself and lets them on to its parents, so a drag that
// starts on a card still scrolls the list that holds it.
//
// Records with missing fields show defaults: an unknown rarity shows the lowest rarity's colour
// and letter, an unknown element shows no element badge, a missing picture leaves the backdrop.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/ArtSizes.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;
using eng::Ease;
using eng::MouseFilter;
using eng::Trans;
using eng::Vec2;

namespace {

const Color SHADOW_BLACK{0, 0, 0, 1};
// Colour of an unlit star.
const Color DIM_STAR{0.32f, 0.30f, 0.45f, 1.0f};
// Icons of the card's left edge and its star row.
constexpr const char* BADGE_DISH = "assets/ui/badge_dish.svg";
constexpr const char* BADGE_TABLE = "assets/ui/badge_table.svg";
constexpr const char* STAR = "assets/ui/star_white.svg";

// The rarity colour and label shown for a record (defaults for an unknown rarity).
struct RarityLook {
  Color color;
  std::string label;
};
RarityLook rarity_look(Game* game, const std::string& code) {
  const auto& r = UILib::_rarity_of(game, code);
  if (r.found()) return {r.color, r.label};
  return {Color::hex("8b7fd4"), "?"};
}

// A control at a fixed place inside the card area that ignores the pointer.
template <class T>
T* place(T* c, Vec2 pos, Vec2 size = {}) {
  c->set_mouse_filter(MouseFilter::Ignore);
  c->set_position(pos);
  if (size.x > 0 || size.y > 0) {
    c->set_custom_minimum_size(size);
    c->set_size(size);
  }
  return c;
}

// An image that fits its box with its aspect kept.
eng::TextureRect* picture(Control* parent, const char* name, eng::TextureRef tex, Vec2 pos,
                          Vec2 size) {
  auto* t = parent->add<eng::TextureRect>(name);
  t->set_texture(std::move(tex));
  t->set_expand_mode(eng::ExpandMode::IgnoreSize);
  t->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  return place(t, pos, size);
}

// The picture of a card's record at the card's size (null when the record has none).
eng::TextureRef card_art(Game* game, const std::string& id) {
  if (const auto& item = game->item_info(id); item.found())
    return eng::load_texture(item.art, art_px::CARD);
  if (const auto& guest = Game::CUSTOMER_TYPES[id]; guest.found())
    return eng::load_texture(guest.art, art_px::CARD);
  return nullptr;
}

// Every control below `n` (and n itself) ignores the pointer.
void ignore_all(eng::Node* n) {
  if (auto* c = dynamic_cast<Control*>(n)) c->set_mouse_filter(MouseFilter::Ignore);
  for (const auto& ch : n->children()) ignore_all(ch.get());
}

// Fills the item with a radial gradient from `inner` at `center` to `outer` at `radius`, over
// the rectangle `size` (the item clips what falls outside). The rings share their corners: one
// indexed mesh of (RINGS + 1) x (SEGS + 1) points instead of six corners per quad.
void draw_radial(eng::CanvasItem* item, Vec2 size, Vec2 center, double radius, Color inner,
                 Color outer) {
  const double reach =
      std::max({std::hypot(center.x, center.y), std::hypot(size.x - center.x, center.y),
                std::hypot(center.x, size.y - center.y),
                std::hypot(size.x - center.x, size.y - center.y)}) +
      2;
  constexpr int RINGS = 18, SEGS = 48, COLS = SEGS + 1;
  std::vector<eng::Vertex> v;
  v.reserve((RINGS + 1) * COLS);
  for (int i = 0; i <= RINGS; ++i) {
    const double r = reach * i / RINGS;
    const Color c = inner.lerp(outer, static_cast<float>(std::min(1.0, r / radius)));
    for (int k = 0; k <= SEGS; ++k) {
      const double a = 2 * M_PI * k / SEGS;
      v.push_back({static_cast<float>(center.x + r * std::cos(a)),
                   static_cast<float>(center.y + r * std::sin(a)), c, 0, 0});
    }
  }
  std::vector<int> idx;
  idx.reserve(RINGS * SEGS * 6);
  for (int i = 0; i < RINGS; ++i) {
    for (int k = 0; k < SEGS; ++k) {
      const int a = i * COLS + k, b = a + 1, c = b + COLS, d = a + COLS;
      idx.insert(idx.end(), {a, b, c, a, c, d});
    }
  }
  item->draw_mesh(v, idx);
}

// The resting dish's clock over the card: a dark fan from twelve o'clock covering the share of
// the rest still to go, and the time left. Redrawn four times a second while the card exists.
class RestClock : public Control {
 public:
  RestClock(Game* game, std::string id) : Control("RestClock"), id_(std::move(id)) {
    game_ = game ? eng::NodeRef(game) : eng::NodeRef();
    set_mouse_filter(MouseFilter::Ignore);
    label_ = eng::Ref<eng::Label>(add<eng::Label>("Left"));
    label_->set_mouse_filter(MouseFilter::Ignore);
    label_->set_font_size(24);
    label_->set_font_color(Color(1, 1, 1, 0.95f));
    label_->set_horizontal_alignment(eng::HAlign::Center);
    set_process(true);
  }
  const char* kind() const override { return "RestClock"; }
  bool has_custom_draw() const override { return true; }
  /// Seconds of rest left when last redrawn.
  double left() const { return left_; }

  void _process(double delta) override {
    acc_ += delta;
    if (acc_ < 0.25) return;
    acc_ = 0;
    _refresh();
  }
  void _ready() override { _refresh(); }

  void _draw() override {
    if (left_ <= 0) return;
    auto* g = dynamic_cast<Game*>(game_.get());
    const double total = std::max(1.0, g ? g->dish_rest_total(id_) : 1.0);
    const double frac = std::clamp(left_ / total, 0.0, 1.0);
    const Vec2 c = size() / 2;
    const double r = std::hypot(c.x, c.y) + 20;
    std::vector<Vec2> pts{c};
    for (int k = 0; k <= 40; ++k) {
      const double a = -M_PI / 2 + 2 * M_PI * frac * k / 40.0;
      pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    if (frac > 0) draw_polygon(pts, {Color(0, 0, 0, 0.78f)});
  }

 private:
  void _refresh() {
    auto* g = dynamic_cast<Game*>(game_.get());
    left_ = g ? g->dish_standby(id_) : 0.0;
    const Vec2 c = size() / 2;
    if (label_) {
      label_->set_visible(left_ > 0);
      label_->set_text(left_ > 0 ? UILib::_mmss(left_) : "");
      // The baseline sits 10 px below the centre: the box ends there (the font's descent aside).
      label_->set_position({c.x - 40, c.y + 10 - 30});
      label_->set_size({80, 30});
    }
    queue_redraw();
  }

  eng::NodeRef game_;
  std::string id_;
  eng::Ref<eng::Label> label_;
  double left_ = 0, acc_ = 0;
};

// The card's idle loop: a wait of r, then a squash and stretch, for ever.
void start_idle(Control* art, double r) {
  if (!art->tree()) return;
  auto tw = art->tree()->create_tween(art);
  tw->set_loops(0);
  tw->tween_interval(std::max(0.001, r));
  tw->tween_property(art, "scale", Vec2{1.05, 0.94}, 0.5).trans(Trans::Sine).ease(Ease::InOut);
  tw->tween_property(art, "scale", Vec2{0.97, 1.04}, 0.5).trans(Trans::Sine).ease(Ease::InOut);
  tw->tween_property(art, "scale", Vec2{1.0, 1.0}, 0.4).trans(Trans::Sine).ease(Ease::InOut);
}

// Runs fn now when the node is in the tree, else once when it enters it.
void when_in_tree(eng::Node* n, std::function<void()> fn) {
  if (n->is_inside_tree()) {
    fn();
    return;
  }
  n->tree_entered.connect(std::move(fn), n, true);
}

// The colour loop of a finish on an item's modulate.
void start_finish_loop(eng::CanvasItem* art, const content::FinishRec& f) {
  if (!art->tree()) return;
  auto steps = UILib::_finish_steps(f);
  auto tw = art->tree()->create_tween(art);
  tw->set_loops(0);
  for (const auto& s : steps) {
    if (s.pause)
      tw->tween_interval(s.secs);
    else
      tw->tween_property(art, "modulate", s.to, s.secs).trans(Trans::Sine).ease(Ease::InOut);
  }
}

// The sheen band that sweeps across the holder every 2.6 s.
void add_sheen(Control* holder, Color col) {
  auto* band = holder->add<eng::ColorRect>("Sheen", col.with_alpha(0.30f));
  band->set_mouse_filter(MouseFilter::Ignore);
  band->set_size({36, 520});
  band->set_position({-110, -150});
  band->set_rotation(-0.44);
  band->set_z_index(1);
  eng::Ref<eng::ColorRect> ref(band);
  when_in_tree(band, [ref] {
    eng::ColorRect* b = ref.get();
    if (!b || !b->tree()) return;
    auto* h = dynamic_cast<Control*>(b->parent());
    const double w = std::max(180.0, h ? h->size().x : 0.0);
    auto tw = b->tree()->create_tween(b);
    tw->set_loops(0);
    tw->tween_property(b, "position:x", w + 90, 1.0).trans(Trans::Sine).ease(Ease::InOut);
    tw->tween_interval(1.6);
    tw->tween_callback([ref] {
      if (auto* bb = ref.get()) bb->set_position({-110, bb->position().y});
    });
  });
}

}  // namespace

// ===== make_card ==============================================================================

void UILib::prepare_card_badges() {
  // The sizes ui_tex asks for, so the worker's pictures are the ones the cards load; as pixels,
  // since the first shelf of cards takes them all in one frame.
  std::vector<eng::TextureWant> wants;
  for (const char* path : {BADGE_DISH, BADGE_TABLE, STAR})
    wants.push_back({path, 0, SVG_RASTER_PX, false, true});
  for (const auto& row : Game::ELEMENTS)
    if (!row.rec.badge.empty()) wants.push_back({row.rec.badge, 0, SVG_RASTER_PX, false, true});
  eng::prefetch_textures(wants);
}

std::unique_ptr<eng::VBoxContainer> UILib::make_card(const std::string& id, Game* game, bool owned,
                                                     CardTap tap_callback, bool animate) {
  auto box = std::make_unique<eng::VBoxContainer>("Card");
  box->set_separation(6);
  box->set_meta("card_id", id);
  if (!game) return box;
  const auto& rec = game->item_info(id);
  const RarityLook rl = rarity_look(game, rec.rarity);
  const Color rc = rl.color;
  const bool dish = game->is_dish(id);

  // 1. The panel and its clipping area.
  auto* panel = box->add<eng::PanelContainer>("Panel");
  auto style = std::make_shared<eng::StyleBoxFlat>(rc);
  style->set_corner_radius_all(14);
  style->set_border_width_all(5);
  style->set_border_color(INK);
  style->set_content_margin_all(5);
  style->set_shadow(SHADOW_BLACK.with_alpha(0.35f), 4, {0, 4});
  panel->add_theme_stylebox_override("panel", style);
  auto* area = panel->add<Control>("Area");
  area->set_custom_minimum_size({CARD_W, CARD_H});
  area->set_clip_contents(true);
  area->set_mouse_filter(MouseFilter::Ignore);

  // 2. Backdrop.
  auto* back = place(area->add<Control>("Backdrop"), {0, 0}, {CARD_W, CARD_H});
  {
    eng::Ref<Control> bref(back);
    const Color inner = lightened(rc, 0.12), outer = darkened(rc, 0.28);
    back->draw.connect(
        [bref, inner, outer] {
          if (Control* b = bref.get())
            draw_radial(b, {CARD_W, CARD_H}, {0.5 * CARD_W, 0.4 * CARD_H}, 0.85 * CARD_H, inner,
                        outer);
        },
        back);
  }

  // 3. Art.
  auto* art = picture(area, "Art", card_art(game, id), {34, 34}, {150, 168});
  art->set_pivot_offset({75, 160});
  if (!owned) {
    art->set_modulate(Color(0.28f, 0.26f, 0.36f, 0.9f));
  } else if (animate) {
    const double r = eng::global_rng().randf_range(0.0, 1.2);
    eng::Ref<eng::TextureRect> aref(art);
    when_in_tree(art, [aref, r] {
      if (auto* a = aref.get()) start_idle(a, r);
    });
  }

  // 4. Finish dress.
  const std::string fid = owned ? game->finish_of(id) : std::string();
  if (!fid.empty() && Game::FINISHES.has(fid)) {
    const auto& f = Game::FINISHES[fid];
    style->set_border_color(f.col);
    style->set_border_width_all(7);
    style->set_shadow(f.col.with_alpha(0.55f), 9, {0, 4});
    paint_finish(game, art, fid, area);
    auto* name = place(put(area, outline_label(upper(f.name), 17, f.col)), {2, 164}, {192, 30});
    name->set_name("FinishName");
    name->set_vertical_alignment(eng::VAlign::Center);
    name->set_z_index(2);
  }

  // 5. Rarity badge.
  {
    auto* badge = place(area->add<eng::PanelContainer>("Rarity"), {0, 0});
    auto bs = chunky_style(lightened(rc, 0.42), 8, 4);
    bs->set_content_margin(eng::SIDE_LEFT, 10);
    bs->set_content_margin(eng::SIDE_RIGHT, 10);
    bs->set_content_margin(eng::SIDE_TOP, 0);
    bs->set_content_margin(eng::SIDE_BOTTOM, 0);
    badge->add_theme_stylebox_override("panel", bs);
    auto* l = badge->add<eng::Label>("Letter", rl.label);
    l->set_font_size(26);
    l->set_font_color(INK);
    l->set_horizontal_alignment(eng::HAlign::Center);
    l->set_mouse_filter(MouseFilter::Ignore);
  }

  // 6. Level. The upgrade mark at (150, 4) would cover its number, so while the mark shows
  // the label ends just left of it instead of starting at x = 108.
  char buf[64];
  std::snprintf(buf, sizeof buf, "Lvl %d", game->level_of(id));
  auto* lvl = place(put(area, outline_label(buf, 22)), {108, 6});
  lvl->set_name("Level");
  const bool mark = owned && game->can_upgrade(id);
  if (mark) {
    lvl->set_horizontal_alignment(eng::HAlign::Right);
    lvl->set_position({46, 6});
    lvl->set_custom_minimum_size({100, 0});
  }

  // 7. Left-edge badges.
  if (dish) {
    const auto& el = Game::ELEMENTS[rec.elem];
    if (el.found() && !el.badge.empty()) picture(area, "Elem", ui_tex(el.badge), {4, 54}, {40, 40});
  }
  picture(area, "Kind", ui_tex(dish ? BADGE_DISH : BADGE_TABLE), {4, 98}, {40, 40});

  // 8. Class badge.
  if (dish) {
    auto* cb = place(area->add<eng::PanelContainer>("Class"), {150, 52});
    auto cs = chunky_style(darkened(rc, 0.5), 22, 3);
    cs->set_content_margin_all(4);
    cs->set_shadow(SHADOW_BLACK.with_alpha(0.3f), 2, {0, 2});
    cb->add_theme_stylebox_override("panel", cs);
    auto* icon = cb->add<eng::TextureRect>("Icon");
    icon->set_texture(game->class_icon_tex(game->class_of(id)));
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size({30, 30});
    icon->set_mouse_filter(MouseFilter::Ignore);
  }

  // 9. Stars.
  {
    const int stars = owned ? game->stars_for(id) : 0;
    const int tier = star_tier(stars), lit = stars_lit(stars);
    auto tex = ui_tex(STAR);
    for (int i = 0; i < 5; ++i) {
      auto* st = picture(area, "Star", tex, {38.8 * i, 200}, {42, 42});
      st->set_name("Star" + std::to_string(i));
      st->set_modulate(i < lit ? STAR_TIERS[static_cast<size_t>(tier)].color : DIM_STAR);
    }
  }

  // 10. Upgrade mark.
  if (mark) {
    auto* mark_box = place(area->add<eng::PanelContainer>("UpgradeMark"), {150, 4});
    auto ms = chunky_style(Color::hex("f5c93d"), 20, 4);
    ms->set_content_margin(eng::SIDE_LEFT, 12);
    ms->set_content_margin(eng::SIDE_RIGHT, 12);
    ms->set_content_margin(eng::SIDE_TOP, 0);
    ms->set_content_margin(eng::SIDE_BOTTOM, 0);
    mark_box->add_theme_stylebox_override("panel", ms);
    auto* bang = put(mark_box, outline_label("!", 30));
    bang->set_font_color(Color::hex("d84f4f"));
    bang->set_outline(5, INK);
    bang->set_mouse_filter(MouseFilter::Ignore);
    eng::Ref<eng::PanelContainer> mref(mark_box);
    when_in_tree(mark_box, [mref] {
      eng::PanelContainer* m = mref.get();
      if (!m || !m->tree()) return;
      auto tw = m->tree()->create_tween(m);
      tw->set_loops(0);
      tw->tween_property(m, "scale", Vec2{1.15, 1.15}, 0.5).trans(Trans::Sine).ease(Ease::InOut);
      tw->tween_property(m, "scale", Vec2{1, 1}, 0.5).trans(Trans::Sine).ease(Ease::InOut);
    });
  }

  // 11. Rest clock.
  if (owned && dish && game->dish_standby(id) > 0)
    place(area->add<RestClock>(game, id), {0, 0}, {CARD_W, CARD_H})->set_z_index(3);

  // 12. Shard pill.
  {
    const auto [have, need] = game->shard_progress(id);
    const double value = owned ? have : 0;
    std::snprintf(buf, sizeof buf, "Lv %d \u00b7 ", owned ? game->level_of(id) : 1);
    auto* pill = put(box.get(), progress_pill(value, need, buf + pct_txt(value, need), 18));
    pill->set_name("Pill");
    ignore_all(pill);
  }

  // 13. Pointer.
  ignore_all(area);
  if (tap_callback) {
    box->set_mouse_filter(MouseFilter::Pass);
    panel->set_mouse_filter(MouseFilter::Pass);
    struct Press {
      Vec2 at;
      bool moved = false;
      bool down = false;
    };
    auto st = std::make_shared<Press>();
    panel->gui_input.connect(
        [st, id, cb = std::move(tap_callback)](const eng::InputEvent& ev) {
          switch (ev.type) {
            case eng::InputType::PointerDown:
              st->at = ev.position;
              st->moved = false;
              st->down = true;
              break;
            case eng::InputType::PointerMove:
              if (st->down && ev.pressed && (ev.position - st->at).length() > CARD_TAP_SLOP)
                st->moved = true;
              break;
            case eng::InputType::PointerUp:
              if (st->down && !st->moved) {
                st->down = false;
                cb(id);
                return;
              }
              st->down = false;
              break;
            default:
              break;
          }
        },
        panel);
  } else {
    box->set_mouse_filter(MouseFilter::Ignore);
    panel->set_mouse_filter(MouseFilter::Ignore);
  }
  return box;
}

// ===== paint_finish and super_card_fx =========================================================

void UILib::paint_finish(Game* game, eng::CanvasItem* art, const std::string& fid,
                         Control* holder) {
  if (!art || art->is_queued_for_deletion() || fid.empty() || !Game::FINISHES.has(fid)) return;
  const content::FinishRec& f = Game::FINISHES[fid];
  art->set_modulate(f.tint);
  eng::NodeRef aref(art);
  when_in_tree(art, [aref, fid] {
    if (auto* a = dynamic_cast<eng::CanvasItem*>(aref.get()))
      start_finish_loop(a, Game::FINISHES[fid]);
  });
  if (holder) add_sheen(holder, f.col);
}

void UILib::super_card_fx(Control* host, Vec2 pos, Game* game, const std::string& fid) {
  if (!host || host->is_queued_for_deletion() || !host->tree() || !Game::FINISHES.has(fid)) return;
  const auto& f = Game::FINISHES[fid];
  const Color c = f.col;
  shake(host, 26, 0.5);
  for (int i = 0; i < 4; ++i) ripple(host, pos, c, 0.14, 2.4 + 0.55 * i, 0.5 + 0.13 * i, 72);
  particles(host, pos, c, 26, 330, 0.95, 72);
  auto& rng = eng::global_rng();
  for (int i = 0; i < 14; ++i)
    spawn_sparkle(host, pos + Vec2{rng.randf_range(-130, 130), rng.randf_range(-160, 160)}, c);
  pop_text(host, pos - Vec2{0, 180}, upper(f.name) + "!", c, 60);
}

// ===== Version shelf ==========================================================================

std::unique_ptr<eng::PanelContainer> UILib::version_shelf(Game* game, const std::string& id) {
  auto panel = std::make_unique<eng::PanelContainer>("VersionShelf");
  auto st = chunky_style(Color::hex("1a1526"), 16, 5);
  st->set_border_color(Color::hex("53467a"));
  st->set_content_margin(eng::SIDE_LEFT, 8);
  st->set_content_margin(eng::SIDE_RIGHT, 8);
  st->set_content_margin(eng::SIDE_TOP, 6);
  st->set_content_margin(eng::SIDE_BOTTOM, 8);
  panel->add_theme_stylebox_override("panel", st);
  if (!game) return panel;
  auto* col = panel->add<eng::VBoxContainer>("Col");
  col->set_separation(2);
  col->set_mouse_filter(MouseFilter::Ignore);
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "CARD VERSIONS  %d / %d  \u00b7  tap one \u00b7 pull them from the capsule machine",
                game->finish_count(id), static_cast<int>(Game::FINISH_ORDER.size()));
  auto* head = put(col, outline_label(buf, 16, Color::hex("ffd77a")));
  head->set_name("Header");
  head->set_mouse_filter(MouseFilter::Ignore);
  auto* row = col->add<eng::HBoxContainer>("Row");
  row->set_separation(4);
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_mouse_filter(MouseFilter::Ignore);
  for (const auto& fid : Game::FINISH_ORDER) put(row, _version_cell(game, id, fid));
  return panel;
}

std::unique_ptr<Control> UILib::_version_cell(Game* game, const std::string& id,
                                              const std::string& fid) {
  auto cell = std::make_unique<eng::PanelContainer>("Cell_" + fid);
  if (!game) return cell;
  const auto& f = Game::FINISHES[fid];
  const bool owned = game->has_finish(id, fid);
  cell->set_custom_minimum_size({78, 0});
  auto st = chunky_style(owned ? darkened(f.col, 0.62) : Color::hex("241e34"), 12, 4);
  st->set_border_color(owned ? f.col : Color::hex("473c63"));
  st->set_content_margin_all(3);
  cell->add_theme_stylebox_override("panel", st);
  cell->set_tooltip_text(f.name + " - " + f.eff);
  cell->set_mouse_filter(MouseFilter::Stop);

  auto* col = cell->add<eng::VBoxContainer>("Col");
  col->set_separation(0);
  col->set_mouse_filter(MouseFilter::Ignore);
  auto* holder = col->add<Control>("Holder");
  holder->set_custom_minimum_size({0, 58});
  holder->set_clip_contents(true);
  holder->set_mouse_filter(MouseFilter::Ignore);
  auto* art = holder->add<eng::TextureRect>("Art");
  art->set_texture(game->art_tex(id));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  art->set_mouse_filter(MouseFilter::Ignore);
  if (owned) {
    paint_finish(game, art, fid);
  } else {
    art->set_modulate(Color(0.17f, 0.15f, 0.26f, 0.95f));
    auto* lock = holder->add<eng::TextureRect>("Lock");
    lock->set_texture(lock_tex());
    lock->set_expand_mode(eng::ExpandMode::IgnoreSize);
    lock->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    lock->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    lock->set_mouse_filter(MouseFilter::Ignore);
    lock->set_modulate(Color(1, 1, 1, 0.94f));
    lock->set_pivot_offset({39, 29});
    lock->set_scale({0.72, 0.72});
  }
  auto* name =
      put(col, outline_label(_shelf_name(f.name), 14, owned ? f.col : Color::hex("7b6f9a")));
  name->set_name("Name");
  name->set_mouse_filter(MouseFilter::Ignore);
  if (!owned) name->set_font_color(Color::hex("7b6f9a"));

  eng::NodeRef gref(game);
  eng::Ref<Control> cref(cell.get());
  cell->gui_input.connect(
      [gref, cref, f, owned](const eng::InputEvent& ev) {
        if (ev.type != eng::InputType::PointerDown) return;
        auto* g = dynamic_cast<Game*>(gref.get());
        Control* c = cref.get();
        if (!g || !c) return;
        g->sfx("pop", -8.0, owned ? 1.1 : 0.8);
        stat_popup(
            c, upper(f.name) + (owned ? " CARD" : " CARD  (LOCKED)"), f.eff,
            {{"Status", owned ? "OWNED" : "not pulled yet"}, {"How to get it", "capsule machine"}},
            f.col);
      },
      cell.get());
  return cell;
}
