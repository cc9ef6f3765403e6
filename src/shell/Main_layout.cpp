// Main: the layout tree (built or adopted once), the tab locks and the active tab.
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

namespace {

using eng::Color;

// The node of that name and kind under `parent`, adopted as it is; else a new one appended.
template <class T, class... A>
T* find_or_add(eng::Node* parent, const std::string& name, A&&... args) {
  // The match needs both name and type: a child with the right name but another type fails the
  // cast, and a new node is appended. The caller therefore gets a node of the type it asked for
  // and needs no null check.
  if (auto* n = dynamic_cast<T*>(parent->find_child(name))) return n;
  auto* n = parent->add<T>(std::forward<A>(args)...);
  n->set_name(name);
  return n;
}

// Each call makes a fresh box, so borders, corners and margins set on one result don't reach
// another.
std::shared_ptr<eng::StyleBoxFlat> flat_box(Color fill) {
  return std::make_shared<eng::StyleBoxFlat>(fill);
}

// The order is left, top, right, bottom: the top bar's 22, 10, 14, 8 leaves 22 px on the left and
// 8 below.
void set_margins(eng::StyleBox& b, double l, double t, double r, double bt) {
  b.set_content_margin(eng::SIDE_LEFT, l);
  b.set_content_margin(eng::SIDE_TOP, t);
  b.set_content_margin(eng::SIDE_RIGHT, r);
  b.set_content_margin(eng::SIDE_BOTTOM, bt);
}

// The three-bar glyph of the quick-menu key, drawn about the key's middle raised by 3 px.
class MenuBars : public eng::Control {
 public:
  // _build_layout looks for a child named "Bars" before it adds one, so the name here and the name
  // there must match.
  MenuBars() : eng::Control("Bars") {}
  bool has_custom_draw() const override { return true; }
  void _draw() override {
    // On a 64 by 66 key the middle is (32, 33), raised to y 30. The bars then lie at y 21, 30 and
    // 39, each running from x 19 to 45.
    eng::Vec2 c = size() * 0.5 + eng::Vec2{0, -3};
    for (int i = -1; i <= 1; ++i) {
      double y = c.y + 9.0 * i;
      draw_line({c.x - 13, y}, {c.x + 13, y}, Color::hex("fdf6ea"), 4.5);
    }
  }

 protected:
  // The bars are placed from the current size, so without a redraw they would stay at the old
  // middle after a resize.
  void _size_changed() override { queue_redraw(); }
};

}  // namespace

// Each row gives label, key, icon path and colour. The key does the linking: it forms the button's
// node name, indexes nav_buttons and Game::MODE_LOCKS, and is passed to show_screen. It can differ
// from the label, as with "Dinner" and "battle", so a label may change freely while a key must
// change everywhere at once.
const std::array<NavTab, 6> Main::NAV_TABS = {{
    {"Home", "home", "assets/ui/ic_home2.svg", Color::rgb8(0x3a, 0x8d, 0xff)},
    {"Dinner", "battle", "assets/ui/ic_dinner.svg", Color::rgb8(0xff, 0x4f, 0xa8)},
    {"Pot", "pot", "assets/ui/pot.svg", Color::rgb8(0xff, 0x8c, 0x42)},
    {"Collection", "cards", "assets/ui/ic_cards.svg", Color::rgb8(0xb5, 0x6b, 0xff)},
    {"Gacha", "gacha", "assets/ui/capsule.svg", Color::rgb8(0xff, 0x4a, 0x4a)},
    {"Plaza", "town", "assets/ui/ic_plaza.svg", Color::rgb8(0x2e, 0xc4, 0xb6)},
}};

// The bar is handed over unparented, so the caller owns it until add_child. It asks for 10 px of
// height and no width, leaving the width to its container.
std::unique_ptr<eng::ProgressBar> Main::_mini_bar(Color colour) {
  auto bar = std::make_unique<eng::ProgressBar>();
  bar->set_show_percentage(false);
  bar->set_custom_minimum_size({0, 10});
  auto fill = flat_box(colour);
  fill->set_corner_radius_all(3);
  auto bg = flat_box(UILib::lightened(UILib::PILL, 0.08));
  bg->set_corner_radius_all(3);
  bar->add_theme_stylebox_override("fill", fill);
  bar->add_theme_stylebox_override("background", bg);
  return bar;
}

void Main::_build_layout() {
  // The steps below aren't all repeatable: the pills and the pot column are added without a
  // lookup, and the capsule's press handler is connected without a mark. A second pass would
  // double them.
  if (_layout_built) return;
  _layout_built = true;
  Game* g = _game();

  // 1. The layout root, hidden until the reveal.
  auto* root = find_or_add<eng::VBoxContainer>(this, "Root");
  root->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  root->set_separation(0);
  root->hide();
  _game_root = root;

  // 3. The window's clear colour: the engine clears to a colour of its own, so a fill of the
  //    clear colour lies beneath everything, even beneath the wallpaper.
  auto* clear = find_or_add<eng::ColorRect>(this, "ClearColour");
  clear->set_color(Color::hex("0a0712"));
  clear->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // The fill covers the whole window, so it has to let pointer events through.
  clear->set_mouse_filter(eng::MouseFilter::Ignore);
  clear->set_z_index(eng::Z_MIN);  // first child: beneath everything, even the board's floor
  move_child(clear, 0);

  // 2. The plank wallpaper behind everything but the clear colour.
  eng::Control* wood = dynamic_cast<eng::Control*>(find_child("WoodBackground"));
  if (!wood) wood = UILib::wood_bg(this, 0.10);
  if (wood) {
    wood->set_name("WoodBackground");
    // Slot 1 relies on ClearColour already being in slot 0, so this block has to stay after step
    // 3.
    move_child(wood, 1);
    wood_bg_ = wood;
  }

  // 4. The safe strip under the camera cut-out.
  auto* safe = find_or_add<eng::PanelContainer>(root, "SafeStrip");
  safe->set_custom_minimum_size({0, 62});
  safe->set_mouse_filter(eng::MouseFilter::Ignore);
  {
    auto box = flat_box(Color::hex("120e1c"));
    box->set_border_width(eng::SIDE_BOTTOM, 3);
    box->set_border_color(Color::hex("2a2138"));
    safe->add_theme_stylebox_override("panel", box);
  }

  // 5. The top bar and its pills.
  auto* top = find_or_add<eng::PanelContainer>(root, "TopBar");
  {
    auto box = flat_box(UILib::BAR_WOOD);
    box->set_border_width(eng::SIDE_BOTTOM, 7);
    box->set_border_color(UILib::BAR_WOOD_DK);
    set_margins(*box, 22, 10, 14, 8);
    top->add_theme_stylebox_override("panel", box);
  }
  auto* pills = find_or_add<eng::HBoxContainer>(top, "Pills");
  pills->set_separation(18);
  // Without a game the pills start at 0 coins, 0 gems, level 1 and 0 of 1 experience.
  // _refresh_currencies and _refresh_timers write the live numbers later.
  int64_t coins = g ? g->coins.value() : 0, gems = g ? g->gems.value() : 0;
  int lvl = g ? g->account_level : 1;
  double xp = g ? static_cast<double>(g->account_xp) : 0, need = g ? g->xp_need() : 1;
  std::unique_ptr<eng::Control> cp = UILib::icon_pill(UILib::IC_COIN, UILib::amt_txt(coins));
  std::unique_ptr<eng::Control> gp = UILib::icon_pill(UILib::IC_GEM, UILib::amt_txt(gems));
  std::unique_ptr<eng::Control> lp = UILib::level_pill(lvl, xp, need);
  cp->set_name("CoinPill");
  gp->set_name("GemPill");
  for (auto* p : {cp.get(), gp.get()}) {
    p->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    p->set_stretch_ratio(1.0);
  }
  lp->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // The ratios split the row 1 : 1 : 1.28. With 328 px to share and no minimum size in the way,
  // that is 100, 100 and 128.
  lp->set_stretch_ratio(1.28);
  // The pointers are taken while the unique_ptrs still own the pills; after the moves below, get()
  // would return null.
  coin_pill_ = cp.get();
  gem_pill_ = gp.get();
  lvl_pill_ = lp.get();
  // The pills go first in the row, before an adopted MenuBtn.
  pills->add_child(std::move(cp), 0);
  pills->add_child(std::move(gp), 1);
  pills->add_child(std::move(lp), 2);

  // 6. A press on the experience capsule shows exact numbers for a while.
  if (auto* stack = lvl_pill_->get<eng::Control>("Row/Cap/Stack")) {
    stack->set_mouse_filter(eng::MouseFilter::Stop);
    stack->gui_input.connect(
        [this](const eng::InputEvent& ev) {
          if (ev.type != eng::InputType::PointerDown) return;
          // _refresh_timers counts this down every frame and shows "have / need" while it is above
          // zero, a percentage afterwards. The time is set, not added, so another press restarts
          // the full period.
          _xp_abs_t = XP_ABS_S;
          if (Game* gg = _game()) gg->sfx("click", -6.0);
        },
        this);
  }

  // 7. The quick-menu key with its three bars.
  auto* menu = find_or_add<eng::Button>(pills, "MenuBtn");
  menu->set_text("");
  menu->set_custom_minimum_size({64, 0});
  UILib::deepen(menu, Color::hex("3a72c8"), 14, 4, 6);
  if (!menu->find_child("Bars")) {
    auto* bars = menu->add<MenuBars>();
    bars->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    // The glyph covers the whole key and would otherwise take the presses meant for the button.
    bars->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  // The mark sits on the node itself, so an adopted key that already carries it isn't connected
  // again; two connections would open the menu twice per press.
  if (!menu->has_meta("_menu_hooked")) {
    menu->set_meta("_menu_hooked", true);
    menu->pressed.connect([this] { _open_quick_menu(); }, this);
  }

  // 8. One face for the three pills and the quick-menu key.
  {
    auto face = flat_box(Color::hex("1b1430"));
    face->set_corner_radius_all(14);
    face->set_border_width_all(2);
    face->set_border_color(Color::hex("3d2a7a"));
    set_margins(*face, 10, 4, 10, 4);
    for (auto* p : {coin_pill_.get(), gem_pill_.get(), lvl_pill_.get()}) {
      p->add_theme_stylebox_override("panel", face);
      // The null checks let a pill without these child paths pass with just the new face.
      if (auto* icon = p->get<eng::Control>("H/Icon")) icon->set_custom_minimum_size({44, 44});
      if (auto* val = p->get<eng::Label>("H/Value")) {
        val->set_font_size(27);
        val->add_theme_constant_override("outline_size", 6);
      }
    }
    // These overrides come after deepen, so they replace whatever it set for the same states.
    menu->add_theme_stylebox_override("normal", face);
    menu->add_theme_stylebox_override("hover", face);
    // The copy keeps the border, corners and margins, and recolouring it leaves the shared face as
    // it was.
    auto down = face->copy();
    down->set_bg_color(Color::hex("241a52"));
    menu->add_theme_stylebox_override("pressed", down);
  }

  // 9. The pot timer strip.
  auto* bars = find_or_add<eng::PanelContainer>(root, "TimerBars");
  {
    auto box = UILib::chunky_style(Color::hex("130d24"), 0, 0);
    // Size, colour and offset are all cleared, so the strip draws flat whatever shadow
    // chunky_style brings.
    box->set_shadow_size(0);
    box->set_shadow_color(Color{0, 0, 0, 0});
    box->set_shadow_offset({0, 0});
    box->set_content_margin(eng::SIDE_TOP, 2);
    box->set_content_margin(eng::SIDE_BOTTOM, 4);
    bars->add_theme_stylebox_override("panel", box);
  }
  timer_bars_ = bars;
  auto* rows = find_or_add<eng::HBoxContainer>(bars, "Rows");
  rows->set_separation(12);
  {
    auto* col = rows->add<eng::VBoxContainer>("PotColumn");
    col->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    col->set_separation(2);
    auto* head = col->add<eng::HBoxContainer>("Head");
    std::unique_ptr<eng::Label> cap = UILib::outline_label("Next serving", 13);
    cap->set_horizontal_alignment(eng::HAlign::Left);
    head->add_child(std::move(cap));
    // The spacer takes the spare width and so pushes the time label to the right end of the row.
    head->add<eng::Control>("Spacer")->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    // The label starts blank; _refresh_timers fills it with "full" or the seconds left, such as
    // "42s".
    std::unique_ptr<eng::Label> t = UILib::outline_label("", 13, UILib::GOLD);
    t->set_name("PotTime");
    pot_time_ = t.get();
    head->add_child(std::move(t));
    std::unique_ptr<eng::ProgressBar> pb = _mini_bar(UILib::AMBER);
    pb->set_name("PotBar");
    pot_bar_ = pb.get();
    col->add_child(std::move(pb));
  }

  // 10. The content area.
  auto* content = find_or_add<eng::MarginContainer>(root, "Content");
  content->set_margins(14, 10, 14, 10);
  // The expand flag gives the content area the height that the strips above and below leave over.
  content->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  content_ = content;

  // 11. The bottom navigation.
  auto* nav = find_or_add<eng::PanelContainer>(root, "NavBar");
  {
    auto box = flat_box(UILib::NAV_WOOD);
    box->set_border_width(eng::SIDE_TOP, 5);
    box->set_border_color(UILib::darkened(UILib::NAV_WOOD, 0.35));
    set_margins(*box, 8, 10, 8, 10);
    nav->add_theme_stylebox_override("panel", box);
  }
  auto* tabs = find_or_add<eng::HBoxContainer>(nav, "Tabs");
  tabs->set_separation(6);
  // Children whose name isn't "Tab" plus a listed key are dropped: "Tabtown" stays, "Tabshop"
  // goes. The comparison is case-sensitive.
  for (int i = tabs->child_count() - 1; i >= 0; --i) {
    eng::Node* c = tabs->child(i);
    bool ours = false;
    for (const NavTab& t : NAV_TABS) ours = ours || c->name() == std::string("Tab") + t.key;
    if (!ours) c->queue_free();
  }
  for (const NavTab& t : NAV_TABS) {
    std::string name = std::string("Tab") + t.key;
    auto* b = dynamic_cast<eng::Button*>(tabs->find_child(name));
    // Size and expand flag are set for new buttons alone; the styling after this block applies to
    // adopted ones too.
    if (!b) {
      b = tabs->add<eng::Button>(name);
      b->set_custom_minimum_size({0, 112});
      b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    }
    eng::TextureRef icon = UILib::ui_tex(t.icon);
    b->set_text(t.label);
    b->set_icon(icon);
    // _refresh_nav_locks blanks a locked tab's text and icon and restores them from base_text and
    // base_icon. _mark_active_tab reads tab_col to rebuild the faces. All three must be set before
    // either method runs.
    b->set_meta("base_text", t.label);
    b->set_meta("tab_col", UILib::hex6(t.color));
    b->set_meta("base_icon", t.icon);
    b->set_expand_icon(true);
    b->set_vertical_icon_alignment(eng::VAlign::Top);
    b->set_icon_alignment(eng::HAlign::Center);
    b->add_theme_constant_override("icon_max_width", 60);
    _set_tab_faces(b, t.color, false);
    b->add_theme_stylebox_override("focus", std::make_shared<eng::StyleBoxEmpty>());
    UILib::add_press_juice(b);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_hover_pressed_color", "font_focus_color"})
      b->add_theme_color_override(state, Color{1, 1, 1, 1});
    b->add_theme_color_override("font_outline_color", UILib::INK);
    b->add_theme_constant_override("outline_size", 7);
    // The length is counted in bytes: "Dinner" has 6 and gets size 20, "Collection" has 10 and
    // gets 15.
    b->set_font_size(std::string_view(t.label).size() <= 7 ? 20 : 15);
    if (!b->has_meta("_tab_hooked")) {
      b->set_meta("_tab_hooked", true);
      // The handler outlives this loop, so it captures its own copy of the key.
      std::string key = t.key;
      b->pressed.connect([this, key] { show_screen(key); }, this);
    }
    nav_buttons[t.key] = b;
  }

  // 12.
  _refresh_nav_locks();
}

// A pushed tab wears the sunken face at rest and on hover too, so it looks held down. An unpushed
// one is raised and brightens slightly under the pointer. Calling this again simply replaces the
// faces.
void Main::_set_tab_faces(eng::Button* b, Color c, bool pushed) {
  if (pushed) {
    auto down = UILib::depth_style_down(c, 18, 4, 10);
    b->add_theme_stylebox_override("normal", down);
    b->add_theme_stylebox_override("hover", down);
  } else {
    b->add_theme_stylebox_override("normal", UILib::depth_style(c, 18, 4, 10));
    b->add_theme_stylebox_override("hover",
                                   UILib::depth_style(UILib::lightened(c, 0.08), 18, 4, 10));
  }
  b->add_theme_stylebox_override("pressed", UILib::depth_style_down(c, 18, 4, 10));
}

// This may run any number of times: the overlay is found by name and reused, and an open tab gets
// back just what is blank.
void Main::_refresh_nav_locks() {
  Game* g = _game();
  for (auto& [key, ref] : nav_buttons) {
    eng::Button* b = ref.get();
    if (!b) continue;
    const auto& lock = Game::MODE_LOCKS[key];
    // The order of the tests matters: g is checked before it is used. With no game, or no lock
    // entry for the key, the tab counts as open.
    bool locked = g && lock.found() && g->mode_locked(key);
    auto* ov = dynamic_cast<eng::Label*>(b->find_child("LockOv"));
    if (locked) {
      b->set_modulate(Color{0.5f, 0.5f, 0.58f, 1});
      b->set_icon(nullptr);
      b->set_text("");
      if (!ov) {
        ov = b->add<eng::Label>("LockOv");
        ov->set_font_size(22);
        ov->set_font_color(Color{1, 1, 1, 1});
        ov->set_outline(8, UILib::INK);
        ov->set_horizontal_alignment(eng::HAlign::Center);
        ov->set_vertical_alignment(eng::VAlign::Center);
        ov->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
        // The overlay spans the whole button, so it must let presses through to it.
        ov->set_mouse_filter(eng::MouseFilter::Ignore);
      }
      // The longest text takes 20 bytes: 4 for the glyph, a newline, "Lv ", up to 11 for a 32-bit
      // number and the terminator.
      char buf[48];
      std::snprintf(buf, sizeof buf, "\xF0\x9F\x94\x92\nLv %d", lock.level);
      ov->set_text(buf);
    } else {
      b->set_modulate(Color{1, 1, 1, 1});
      if (!b->icon()) b->set_icon(UILib::ui_tex(b->get_meta("base_icon").as_string()));
      if (b->text().empty()) b->set_text(b->get_meta("base_text").as_string());
      if (ov) ov->queue_free();
    }
  }
}

// Every tab is restyled, so the one active before rises again without being remembered. A key that
// matches no tab leaves them all raised.
void Main::_mark_active_tab(std::string_view key) {
  for (auto& [k, ref] : nav_buttons) {
    eng::Button* b = ref.get();
    if (!b) continue;
    Color c = Color::hex(b->get_meta("tab_col").as_string());
    _set_tab_faces(b, c, k == key);
  }
}
