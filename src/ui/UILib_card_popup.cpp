// The card detail popup: the full-screen showcase of one card on a checkered backdrop in its
// rarity colour, with browsing through the owned cards, everything the game knows of the card,
// the dish's skins, its version shelf and the one key that levels it up or adds a star.
//
// The popup is the last child of the window root (the back button closes it like any overlay).
// It keeps no state but its nodes: it reads the singleton at build, after every upgrade (stat
// text and key) and four times a second (the rest line). Its only writes are the skin choice
// (saved at once) and the upgrade (the singleton persists it).
//
// Records with missing fields show defaults: a card without an element shows "Plain" and no
// badge or effect line, an owned card without a name shows its id.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;
using eng::Ease;
using eng::MouseFilter;
using eng::Trans;
using eng::Vec2;

namespace {

// Skin keys in the order shown; "" is "no skin".
const char* const SKIN_ORDER[] = {"", "blue", "cool", "smart", "chosen"};

// The popup: a full-window control whose backdrop it draws itself; it also keeps the nodes that
// its refreshes rewrite.
class CardPopup : public Control {
 public:
  // The game is held behind a NodeRef rather than as a raw pointer, so users go through game() and
  // must cope with null. Processing is switched on here because the rest line counts down by
  // itself; without it the line would stay as it was at build.
  CardPopup(Game* game, std::string id, Color rarity)
      : Control("CardPopup"), id_(std::move(id)), rarity_(rarity) {
    game_ = eng::NodeRef(game);
    set_mouse_filter(MouseFilter::Stop);
    set_process(true);
  }
  const char* kind() const override { return "CardPopup"; }
  bool has_custom_draw() const override { return true; }
  const std::string& card_id() const { return id_; }
  Game* game() const { return dynamic_cast<Game*>(game_.get()); }

  // Handles that show_card_popup fills in while it builds the column. They may be empty: a table
  // gets no rest line, so refresh_rest returns early there, and refresh tests stat and key one by
  // one.
  eng::Ref<eng::Label> stat;
  eng::Ref<eng::Button> key;
  eng::Ref<eng::Label> rest;
  eng::Ref<eng::TextureRect> art;

  // Rewrites the stat text and the upgrade key from the singleton.
  void refresh() {
    Game* g = game();
    if (!g) return;
    if (stat) stat->set_text(UILib::_card_stat_txt(g, id_));
    if (key) {
      const UILib::CardKey k = UILib::_card_key(g, id_);
      key->set_text(k.text);
      key->set_disabled(k.disabled);
    }
  }
  // Rewrites the rest line.
  void refresh_rest() {
    Game* g = game();
    if (!g || !rest) return;
    // Zero or less clears the label instead of hiding it, so the same node can show text again if
    // the dish starts resting while the popup is open. With 75.4 left the first line reads
    // "RESTING - back in 1:15".
    const double left = g->dish_standby(id_);
    rest->set_text(left > 0 ? "RESTING - back in " + UILib::_mmss(left) +
                                  "\nTip: draw this dish again and the new copy replaces the "
                                  "tired one instantly!"
                            : "");
  }

  void _process(double delta) override {
    acc_ += delta;
    // The counter is set to zero instead of being reduced by 0.25, so one long frame causes a
    // single refresh and no catch-up burst. The gap is therefore at least a quarter second: with
    // frames of 0.1 it fires on the third, at about 0.3.
    if (acc_ < 0.25) return;
    acc_ = 0;
    refresh_rest();
  }

  void _draw() override {
    const Vec2 s = size();
    const double w = s.x, h = s.y;
    draw_rect({{0, 0}, s}, rarity_);
    const Color light = UILib::lightened(rarity_, 0.10);
    // The extra column and row cover the remainder of the division. A width of 720 gives 7 + 1 = 8
    // columns, or 736 px, so the pattern reaches the right edge and runs slightly past it.
    const int cols = static_cast<int>(w / 92) + 1, rows = static_cast<int>(h / 92) + 1;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if ((r + c) % 2 == 0) draw_rect({{c * 92.0, r * 92.0}, {92, 92}}, light);
    draw_colored_polygon({{0, 0.72 * h}, {w, 0.60 * h}, {w, h}, {0, h}}, Color(0, 0, 0, 0.38f));
    draw_line({0, 0.72 * h}, {w, 0.60 * h}, UILib::lightened(rarity_, 0.55), 5, true);
  }

 private:
  eng::NodeRef game_;
  std::string id_;
  Color rarity_;
  double acc_ = 0;
};

// A label that lets the pointer through and wraps at word boundaries when asked.
eng::Label* line(Control* parent, const std::string& text, int size, Color color, bool wrap) {
  auto* l = UILib::put(parent, UILib::outline_label(text, size, color));
  l->set_mouse_filter(MouseFilter::Ignore);
  if (wrap) l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}

// The poke: a wobble and a squash of the big art.
void poke(Control* art) {
  if (!art || !art->tree()) return;
  // Two tweens run side by side, one for rotation and one for scale, and both last 0.46 s (0.07 +
  // 0.10 + 0.09 + 0.08 + 0.12 and 0.08 + 0.38). The targets are absolute and end at 0 and {1, 1},
  // so repeated taps cannot add up to a lasting tilt or stretch.
  auto wob = art->tree()->create_tween(art);
  wob->tween_property(art, "rotation", 0.15, 0.07).trans(Trans::Sine);
  wob->tween_property(art, "rotation", -0.12, 0.10).trans(Trans::Sine);
  wob->tween_property(art, "rotation", 0.08, 0.09).trans(Trans::Sine);
  wob->tween_property(art, "rotation", -0.04, 0.08).trans(Trans::Sine);
  wob->tween_property(art, "rotation", 0.0, 0.12).trans(Trans::Back).ease(Ease::Out);
  auto sq = art->tree()->create_tween(art);
  sq->tween_property(art, "scale", Vec2{1.14, 0.88}, 0.08).trans(Trans::Sine);
  sq->tween_property(art, "scale", Vec2{1.0, 1.0}, 0.38).trans(Trans::Elastic).ease(Ease::Out);
}

}  // namespace

// Builds the popup in one pass. The parent serves to reach the tree and later to host the next
// card; the popup itself goes under the root. Labels whose text can change are created empty and
// filled by the refresh methods, which the upgrade path reuses. Without a parent, tree or game
// nothing is built.
void UILib::show_card_popup(eng::Node* parent, Game* game, const std::string& id) {
  if (!parent || !parent->tree() || !game) return;
  eng::SceneTree* tree = parent->tree();
  const Vec2 vp = tree->canvas_size();
  const auto& rec = game->item_info(id);
  const auto& rar = _rarity_of(game, rec.rarity);
  const Color rc = rar.found() ? rar.color : Color::hex("8b7fd4");
  const std::string rlabel = rar.found() ? rar.label : "?";
  const bool owned = game->owned_count(id) > 0;
  const bool dish = game->is_dish(id);
  const auto& elem = Game::ELEMENTS[rec.elem];
  char buf[256];

  // 1-2. Overlay and backdrop.
  auto* pop = tree->root()->add<CardPopup>(game, id, rc);
  pop->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  pop->set_size(vp);
  // Handlers capture this reference, not the raw pointer, and test get() before use, because a
  // press may arrive when the popup is already gone.
  eng::Ref<CardPopup> self(pop);

  // 3. Back key.
  auto* back = put(pop, big_button("\u2190  Back", PILL, 24));
  back->set_name("BackKey");
  back->set_custom_minimum_size({210, 78});
  back->set_position({16, 16});
  back->pressed.connect(
      [self] {
        if (CardPopup* p = self.get()) p->queue_free();
      },
      back);

  // 4. Title plaque.
  auto* plaque = pop->add<eng::PanelContainer>("Title");
  {
    auto st = chunky_style(Color::hex("2f6fbf"), 22, 6);
    st->set_border_color(Color::hex("15325e"));
    st->set_shadow(Color(0, 0, 0, 0.45f), 8, {0, 5});
    st->set_content_margin(eng::SIDE_LEFT, 30);
    st->set_content_margin(eng::SIDE_RIGHT, 30);
    st->set_content_margin(eng::SIDE_TOP, 6);
    st->set_content_margin(eng::SIDE_BOTTOM, 10);
    plaque->add_theme_stylebox_override("panel", st);
    plaque->set_mouse_filter(MouseFilter::Ignore);
    auto* col = plaque->add<eng::VBoxContainer>("Col");
    col->set_separation(0);
    col->set_mouse_filter(MouseFilter::Ignore);
    auto* gloss = col->add<eng::ColorRect>("Gloss", Color(1, 1, 1, 0.16f));
    gloss->set_custom_minimum_size({0, 6});
    gloss->set_mouse_filter(MouseFilter::Ignore);
    std::string name = rec.name.empty() ? id : rec.name;
    auto* title = line(col, owned ? upper(name) : "???", 60, Color::hex("fdf3d8"), false);
    title->set_name("Text");
    title->set_font_color(Color::hex("fdf3d8"));
    title->set_outline(8, Color::hex("102b52"));
    title->add_theme_color_override("font_shadow_color", Color(0, 0, 0, 0.55f));
    title->add_theme_constant_override("shadow_offset_x", 0);
    title->add_theme_constant_override("shadow_offset_y", 4);
    // The top and bottom offsets are equal, so the plaque takes its height from its content, and
    // growing to both sides keeps a long name centred.
    plaque->set_anchors_and_offsets_preset(eng::PRESET_CENTER_TOP);
    plaque->set_offset(eng::SIDE_TOP, 172);
    plaque->set_offset(eng::SIDE_BOTTOM, 172);
    plaque->set_h_grow_direction(eng::GrowDirection::Both);
  }

  // 5. The centre column. It is centred in the space below the title plaque (rather than over
  // the whole window), so that a tall column never slides under the title.
  auto* center = pop->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // The plaque's position and size are read on the next line, so the layout has to run now;
  // without it they would not yet reflect the title. With the plaque at 172 and 100 high, the
  // column area starts at 282.
  Control::flush_layout(pop->tree());
  center->set_offset(eng::SIDE_TOP, plaque->position().y + plaque->size().y + 10);
  center->set_mouse_filter(MouseFilter::Ignore);
  auto* col = center->add<eng::VBoxContainer>("Column");
  col->set_separation(10);
  col->set_mouse_filter(MouseFilter::Ignore);
  // The wrapping labels need a width to wrap to. A 600 px window gives 576, leaving 12 at either
  // side; from 744 upwards the column stays at 720.
  col->set_custom_minimum_size({std::min(vp.x - 24, 720.0), 0});

  //   5.1 Element badge and rarity chip.
  {
    auto* row = col->add<eng::HBoxContainer>("Head");
    row->set_separation(10);
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_mouse_filter(MouseFilter::Ignore);
    if (elem.found() && !elem.badge.empty()) {
      auto* b = row->add<eng::TextureRect>("Elem");
      b->set_texture(ui_tex(elem.badge));
      b->set_expand_mode(eng::ExpandMode::IgnoreSize);
      b->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
      b->set_custom_minimum_size({44, 44});
      b->set_mouse_filter(MouseFilter::Ignore);
    }
    auto* chip = row->add<eng::PanelContainer>("Rarity");
    auto cs = chunky_style(darkened(rc, 0.15), 12, 4);
    cs->set_content_margin(eng::SIDE_TOP, 4);
    cs->set_content_margin(eng::SIDE_BOTTOM, 6);
    chip->add_theme_stylebox_override("panel", cs);
    chip->set_mouse_filter(MouseFilter::Ignore);
    line(chip, rlabel + " Rarity", 26, {1, 1, 1, 1}, false);
  }

  //   5.2 Art row.
  std::vector<std::string> browse = _browse_ids(game);
  const bool can_browse =
      std::find(browse.begin(), browse.end(), id) != browse.end() && browse.size() > 1;
  {
    auto* row = col->add<eng::HBoxContainer>("ArtRow");
    row->set_separation(6);
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_mouse_filter(MouseFilter::Ignore);
    auto browse_key = [&](const char* name, const char* glyph, int step) {
      auto* k = put(row, big_button(glyph, PILL, 44));
      k->set_name(name);
      k->set_custom_minimum_size({78, 220});
      k->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
      k->set_visible(can_browse);
      eng::NodeRef pref(parent);
      k->pressed.connect(
          [self, pref, step] {
            CardPopup* p = self.get();
            if (!p) return;
            Game* g = p->game();
            // The list is built again at the press, so it reflects what is owned by then. The next
            // card and the host are both settled before queue_free because they read the popup. If
            // the original parent is gone, the window root hosts the next popup.
            const std::string next = _browse_step(g, p->card_id(), step);
            eng::Node* host = pref.get() ? pref.get() : (p->tree() ? p->tree()->root() : nullptr);
            p->queue_free();
            // An empty next means that the card has left the list or is alone in it, or that the
            // game is gone; the popup then closes and no other opens.
            if (!next.empty() && host) show_card_popup(host, g, next);
          },
          k);
    };
    browse_key("PrevKey", "\u2039", -1);
    auto* a = row->add<eng::TextureRect>("Art");
    a->set_texture(game->art_tex(id));
    a->set_expand_mode(eng::ExpandMode::IgnoreSize);
    a->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    a->set_custom_minimum_size({300, 300});
    a->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    a->set_mouse_filter(MouseFilter::Stop);
    eng::Ref<eng::TextureRect> aref(a);
    a->resized.connect(
        [aref] {
          // The art stretches with the row, so its centre is not known at build. Moving the pivot
          // along with the size keeps poke turning and squashing about the middle, for example
          // {150, 150} at 300 by 300.
          if (auto* t = aref.get()) t->set_pivot_offset(t->size() / 2);
        },
        a);
    a->gui_input.connect(
        [aref, self](const eng::InputEvent& ev) {
          if (ev.type != eng::InputType::PointerDown) return;
          if (CardPopup* p = self.get())
            if (Game* g = p->game()) g->sfx("boing", -6.0);
          poke(aref.get());
        },
        a);
    pop->art = eng::Ref<eng::TextureRect>(a);
    if (!owned)
      a->set_modulate(Color(0.28f, 0.26f, 0.36f, 0.92f));
    else if (const std::string fid = game->finish_of(id); !fid.empty())
      paint_finish(game, a, fid);
    browse_key("NextKey", "\u203a", 1);
  }

  //   5.3 Kind line.
  {
    std::string kind = dish ? "Dish (goes on tables)" : "Table (bumper base)";
    std::string cls;
    if (dish) {
      const auto& c = Game::CLASSES[game->class_of(id)];
      cls = " \u00b7 " + (c.found() ? c.name : std::string("Any food"));
    }
    const std::string en = elem.found() ? elem.name : "Plain";
    line(col, en + " \u00b7 " + kind + cls, 20, {1, 1, 1, 1}, true)->set_name("KindLine");
  }
  //   5.4 Element effect.
  if (dish && elem.found() && !elem.effect.empty()) {
    auto* l = line(col, elem.effect, 20, elem.color, true);
    l->set_name("EffectLine");
    l->set_font_color(elem.color);
  }
  //   5.5 Stars.
  {
    auto* stars = put(col, star_row(game, id, 44));
    stars->set_mouse_filter(MouseFilter::Ignore);
  }
  //   5.6 Versions and seasoning.
  if (owned && dish) {
    const auto fins = game->finishes_of(id);
    if (!fins.empty()) {
      std::string names;
      for (const auto& f : fins)
        names += (names.empty() ? "" : " + ") + upper(Game::FINISHES[f].name);
      const auto& worn = Game::FINISHES[game->finish_of(id)];
      auto* s = line(col, "SUPER CARD  \u00b7  " + names, 25, worn.found() ? worn.col : GOLD, true);
      s->set_name("SuperLine");
      // Beyond three finishes the effect lines are left out and the name line stands alone, which
      // keeps the column short.
      if (fins.size() <= 3) {
        for (const auto& f : fins) {
          const auto& fr = Game::FINISHES[f];
          line(col, "\u00b7 " + fr.eff, 17, fr.col, true)->set_name("VersionLine");
        }
      }
    }
    const int64_t pepper = game->ench_count(id, "pepper"), salt = game->ench_count(id, "salt");
    if (pepper + salt > 0) {
      std::snprintf(buf, sizeof buf,
                    "SEASONED  \u00b7  %lld pepper, %lld salt  \u00b7  +%d%% satiation, +%d%% life",
                    static_cast<long long>(pepper), static_cast<long long>(salt),
                    game->ench_pct(id), game->ench_life_pct(id));
      line(col, buf, 20, Color::hex("ffb27a"), true)->set_name("SeasonLine");
    }
  }
  //   5.7 Stat text.
  pop->stat = eng::Ref<eng::Label>(line(col, "", 22, {1, 1, 1, 1}, true));
  pop->stat->set_name("StatText");
  //   5.8 Rest line.
  if (dish) {
    auto* r = line(col, "", 21, Color::hex("f07850"), true);
    r->set_name("RestLine");
    r->set_font_color(Color::hex("f07850"));
    pop->rest = eng::Ref<eng::Label>(r);
    // Filled at once, as _process would otherwise leave it blank for the first quarter second.
    pop->refresh_rest();
  }
  //   5.9 Skins.
  if (dish && game->dish_skins.count(id)) {
    const auto& have = game->dish_skins.at(id);
    auto it = game->dish_skin_on.find(id);
    const std::string worn = it == game->dish_skin_on.end() ? "" : it->second;
    auto* row = col->add<eng::HBoxContainer>("Skins");
    row->set_separation(8);
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_mouse_filter(MouseFilter::Ignore);
    for (const char* sid : SKIN_ORDER) {
      const std::string s = sid;
      // The row follows SKIN_ORDER, not the order of the owned list. The "None" key passes the
      // test without being owned, so a choice can be undone.
      if (!s.empty() && std::find(have.begin(), have.end(), s) == have.end()) continue;
      const std::string text = s.empty() ? "None" : Game::SKINS[s].name;
      auto* k = put(
          row, big_button(text.empty() ? s : text, s == worn ? Color::hex("c88ae0") : PILL, 16));
      k->set_name("Skin_" + (s.empty() ? std::string("none") : s));
      k->set_custom_minimum_size({0, 60});
      k->pressed.connect(
          [self, s] {
            CardPopup* p = self.get();
            Game* g = p ? p->game() : nullptr;
            if (!g) return;
            // Choosing "None" stores an empty string instead of erasing the entry; the lookup that
            // finds the worn skin reads both the same way.
            g->dish_skin_on[p->card_id()] = s;
            g->save_game();
            float_text(p, {200, 300}, "Skin set!", GOLD);
          },
          k);
    }
  }
  //   5.10 Upgrade key.
  {
    auto* k = put(col, big_button("", Color::hex("7ec96b"), 24, IC_COIN));
    k->set_name("UpgradeKey");
    pop->key = eng::Ref<eng::Button>(k);
    k->pressed.connect(
        [self] {
          if (CardPopup* p = self.get()) _popup_upgrade(p, p->game(), p->card_id());
        },
        k);
  }
  // Runs after stat and key are both stored; earlier, the null tests would skip them and leave
  // both blank.
  pop->refresh();

  // 7. Version shelf.
  if (owned && dish) {
    auto* shelf = put(pop, version_shelf(game, id));
    shelf->set_anchor(eng::SIDE_LEFT, 0);
    shelf->set_anchor(eng::SIDE_RIGHT, 1);
    shelf->set_anchor(eng::SIDE_TOP, 1);
    shelf->set_anchor(eng::SIDE_BOTTOM, 1);
    shelf->set_offsets(8, -156, -8, -8);
    shelf->set_z_index(40);
    // The column gives up the bottom 13 % so that it centres above the shelf. In a window 1280
    // high it ends at 1113.6 and the shelf starts at 1124. Without a shelf the column area reaches
    // the window's bottom edge.
    center->set_anchor(eng::SIDE_BOTTOM, 0.87);
    center->set_offset(eng::SIDE_BOTTOM, 0);
  }

  // 3 (end). The back key above everything.
  pop->move_child(back, -1);
  back->set_z_index(60);
}

// Order matters: the kind of step is read first, then the reason, then the upgrade is tried, and
// the new texts and effects follow on success alone. The result tells the caller whether the
// upgrade happened.
bool UILib::_popup_upgrade(Control* popup, Game* game, const std::string& id) {
  if (!popup || !game) return false;
  // Both are read before upgrade(), since a successful upgrade moves the card on and they would
  // then describe a later step.
  const bool star = game->is_star_up(id);
  const int star_no = game->next_star_index(id);
  // The reason comes first: once the singleton refuses, nothing on the popup changes.
  const std::string why = game->upgrade_block(id);
  if (!game->upgrade(id)) {
    float_text(popup, {popup->size().x / 2 - 150, popup->size().y * 0.78},
               why.empty() ? "Can't upgrade!" : why, Color::hex("f07850"));
    return false;
  }
  if (auto* p = dynamic_cast<CardPopup*>(popup)) p->refresh();
  if (star) {
    // Five stars make a tier: star 5 gives 4 / 5 = 0, star 6 gives 1, star 25 gives 4. The clamp
    // keeps star 26 and up on the last tier, so the index stays inside 0..4.
    const int tier = std::clamp((star_no - 1) / 5, 0, 4);
    star_up_fx(popup, star_no, STAR_TIERS[static_cast<size_t>(tier)].color);
    game->sfx("levelup", -2.0);
  } else {
    lvlup_arrows(popup);
    particles(popup, {popup->size().x / 2, 330}, Color::hex("7ec96b"), 14, 190, 0.6, 45);
    game->sfx("chime", -4.0);
  }
  return true;
}
