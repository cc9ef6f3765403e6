// Style boxes (chunky panels, depth keys, the HUD capsule), key building (gloss, press juice,
// deepen), the caption look of keys and the two restyle passes.
#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/RichTextLabel.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

using eng::Color;
using eng::StyleBoxFlat;

namespace {

// Builds the flat style boxes for panels and keys and applies them to single buttons or whole node
// trees. Depth keys start from the chunky box and override its bottom border, shadow and margins
// to get a raised and a pressed face. deepen puts these faces on a button and adds the gloss band
// and the press animation; deepen_tree does so for the eligible buttons below a root, then
// restyles the text there. Node metadata carries state between calls: "juiced" marks a button
// already wired, while "flat" and "darktext" opt a node out.
const Color SHADOW_BLACK{0, 0, 0, 1};

}  // namespace

// Each call returns a new box, so depth_style and depth_style_down can overwrite parts of it
// without touching another control's style.
std::shared_ptr<StyleBoxFlat> UILib::chunky_style(Color bg, int radius, int border) {
  auto s = std::make_shared<StyleBoxFlat>(bg);
  s->set_corner_radius_all(radius);
  s->set_border_width_all(border);
  s->set_border_color(INK);
  s->set_content_margin(eng::SIDE_LEFT, 14);
  s->set_content_margin(eng::SIDE_RIGHT, 14);
  s->set_content_margin(eng::SIDE_TOP, 10);
  s->set_content_margin(eng::SIDE_BOTTOM, 10);
  s->set_shadow(SHADOW_BLACK.with_alpha(0.35f), 4, {0, 4});
  return s;
}

std::shared_ptr<StyleBoxFlat> UILib::depth_style(Color bg, int radius, int border, int lip) {
  const int L = depth_half_lip(lip);
  auto s = chunky_style(bg, radius, border);
  s->set_border_width(eng::SIDE_BOTTOM, border + L);  // the key's side, in ink
  // Shadow size and drop grow with the lip inside fixed limits: L = 7 gives size 7 and drop 5,
  // while L = 20 stops at 10 and 9.
  s->set_shadow(SHADOW_BLACK.with_alpha(0.55f), std::clamp(L, 2, 10),
                {0, static_cast<double>(std::clamp(L - 2, 1, 9))});
  // The caption sits on the lit face above the lip.
  s->set_content_margin(eng::SIDE_TOP, 4);
  s->set_content_margin(eng::SIDE_BOTTOM, 16 + L);
  return s;
}

std::shared_ptr<StyleBoxFlat> UILib::depth_style_down(Color bg, int radius, int border, int lip) {
  const int L = depth_half_lip(lip);
  // The pressed face is darker and its bottom border shrinks from border + L to border + 2, so the
  // key looks pushed into its lip.
  auto s = chunky_style(darkened(bg, 0.16), radius, border);
  s->set_border_width(eng::SIDE_BOTTOM, border + 2);
  s->set_shadow(SHADOW_BLACK.with_alpha(0.30f), 2, {0, 2});
  // The caption travels down with the face.
  s->set_content_margin(eng::SIDE_TOP, 10 + static_cast<int>(std::floor(0.45 * L)));
  // With L = 7 the top margin goes from 4 to 13 and the bottom from 23 to 14: the caption moves
  // down while the total stays 27.
  s->set_content_margin(eng::SIDE_BOTTOM, 14);
  return s;
}

std::shared_ptr<StyleBoxFlat> UILib::capsule_style(int radius, int left_pad) {
  auto s = std::make_shared<StyleBoxFlat>(PILL_MAROON);
  s->set_corner_radius_all(radius);
  s->set_corner_detail(12);
  s->set_anti_aliased(true);
  s->set_anti_aliasing_size(1.0);
  s->set_border_width_all(3);
  s->set_border_color(darkened(PILL_MAROON, 0.46));
  s->set_content_margin(eng::SIDE_LEFT, left_pad);  // negative: the icon hangs off the end
  s->set_content_margin(eng::SIDE_RIGHT, 20);
  s->set_content_margin(eng::SIDE_TOP, 5);
  s->set_content_margin(eng::SIDE_BOTTOM, 5);
  s->set_shadow(SHADOW_BLACK.with_alpha(0.34f), 5, {0, 4});
  return s;
}

// A null node, a missing tag and a tag holding a false value all count as untagged.
bool UILib::has_tag(const eng::Node* n, const std::string& tag) {
  return n && n->has_meta(tag) && n->get_meta(tag).truthy();
}

void UILib::add_gloss(eng::Control* control, int radius) {
  // An existing band is kept as it is, so a later call with another radius does not reshape it.
  if (!control || control->find_child("Gloss")) return;
  auto* g = control->add<eng::Panel>("Gloss");
  g->set_mouse_filter(eng::MouseFilter::Ignore);
  auto box = std::make_shared<StyleBoxFlat>(Color(1, 1, 1, 0.13f));
  box->set_corner_radius_individual(radius, radius, radius / 2, radius / 2);
  g->add_theme_stylebox_override("panel", box);
  // From 6 px inside the left and right edges, 5 px below the top down to 42 % of the height.
  g->set_anchor(eng::SIDE_LEFT, 0);
  g->set_anchor(eng::SIDE_TOP, 0);
  g->set_anchor(eng::SIDE_RIGHT, 1);
  g->set_anchor(eng::SIDE_BOTTOM, 0.42);
  g->set_offsets(6, 5, -6, 0);
}

void UILib::add_press_juice(eng::Button* button) {
  // The tag keeps a second call from connecting the handlers twice.
  if (!button || has_tag(button, "juiced")) return;
  button->set_meta("juiced", true);
  // The pivot is in pixels, so it must follow the button's size for the squash to stay centred.
  auto centre_pivot = [ref = eng::Ref<eng::Button>(button)] {
    if (auto* b = ref.get()) b->set_pivot_offset(b->size() * 0.5);
  };
  centre_pivot();
  button->resized.connect(centre_pivot, button);
  // One squash at a time: a new press or release takes over from the running animation.
  auto running = std::make_shared<std::shared_ptr<eng::Tween>>();
  // Both handlers hold copies of this lambda, but the copies share one tween slot through the
  // outer pointer; that is how a release finds the press animation to kill.
  auto squash = [ref = eng::Ref<eng::Button>(button), running](eng::Vec2 to, double secs,
                                                               eng::Trans trans, eng::Ease ease) {
    eng::Button* b = ref.get();
    if (!b || !b->tree()) return;
    if (*running) (*running)->kill();
    *running = b->tree()->create_tween(b);
    (*running)->tween_property(b, "scale", to, secs).trans(trans).ease(ease);
  };
  button->button_down.connect(
      [squash] {
        squash({0.94, 0.90}, 0.06, eng::Trans::Sine, eng::Ease::InOut);
      },
      button);
  button->button_up.connect(
      [squash] {
        squash({1, 1}, 0.16, eng::Trans::Back, eng::Ease::Out);
      },
      button);
}

// Calling this again swaps the style boxes for the new colour and sizes, while the gloss and press
// wiring from the first call stay.
void UILib::deepen(eng::Button* button, Color bg, int radius, int border, int lip) {
  if (!button) return;
  button->add_theme_stylebox_override("normal", depth_style(bg, radius, border, lip));
  button->add_theme_stylebox_override("hover",
                                      depth_style(lightened(bg, 0.1), radius, border, lip));
  button->add_theme_stylebox_override("pressed", depth_style_down(bg, radius, border, lip));
  button->add_theme_stylebox_override("disabled",
                                      depth_style(darkened(bg, 0.35), radius, border, lip));
  button->add_theme_stylebox_override("focus", std::make_shared<eng::StyleBoxEmpty>());
  add_gloss(button, radius);
  add_press_juice(button);
}

// A font_size of zero or less keeps the current size. Otherwise it is scaled with a floor of 16:
// 40 becomes 38, and 15 becomes 16.
void UILib::face_text(eng::Button* button, Color bg, int font_size) {
  if (!button) return;
  _caption_text(button, lightened(bg, 0.62), 6);
  // Captions in the button face run about 1.25 times as wide as in the body face.
  if (font_size > 0)
    button->set_font_size(std::max(16, static_cast<int>(round_half_away(0.95 * font_size))));
}

namespace {

// Visits parents before their children and leaves out n itself, so a root passed to the restyle
// passes is not restyled.
template <class Fn>
void each_descendant(eng::Node* n, Fn&& fn) {
  for (const auto& c : n->children()) {
    fn(c.get());
    each_descendant(c.get(), fn);
  }
}

}  // namespace

void UILib::deepen_tree(eng::Node* root) {
  if (!root || !eng::NodeRef(root).valid()) return;
  // Buttons are gathered before any is changed, because deepen adds a gloss child and would
  // otherwise alter the tree during the walk.
  std::vector<eng::Ref<eng::Button>> buttons;
  each_descendant(root, [&](eng::Node* n) {
    if (auto* b = dynamic_cast<eng::Button*>(n)) buttons.emplace_back(b);
  });
  for (auto& ref : buttons) {
    eng::Button* b = ref.get();
    // Skipping juiced buttons makes a repeated pass leave them alone; without it face_text would
    // shrink the caption each time, such as 40 to 38 to 36.
    if (!b || has_tag(b, "juiced") || has_tag(b, "flat") || b->has_custom_draw()) continue;
    auto face = std::dynamic_pointer_cast<StyleBoxFlat>(b->get_theme_stylebox("normal"));
    // Without a flat normal box there is no colour, radius or border to derive the key from.
    if (!face) continue;
    // The old look is carried over within limits: a radius of 2 becomes 6, and a border of 1
    // becomes 3.
    const int radius = std::max(6, face->corner_radius(eng::CORNER_TOP_LEFT));
    const int border = std::clamp(face->border_width(eng::SIDE_TOP), 3, 6);
    const Color colour = face->bg_color();
    deepen(b, colour, radius, border, 12);
    if (!b->text().empty()) face_text(b, colour, b->font_size());
  }
  whiten_tree(root);
}

void UILib::whiten_tree(eng::Node* root) {
  if (!root || !eng::NodeRef(root).valid()) return;
  each_descendant(root, [](eng::Node* n) {
    // This leaves only the callback, so the children of a tagged node are still visited and need
    // their own tag.
    if (has_tag(n, "darktext")) return;
    if (auto* l = dynamic_cast<eng::Label*>(n)) {
      int fs = l->font_size();
      if (fs <= 0) fs = 22;
      l->set_font_color(bright_ink(l->get_theme_color("font_color")));
      l->set_outline(fat_outline(fs), INK);
    } else if (auto* r = dynamic_cast<eng::RichTextLabel*>(n)) {
      int fs = r->get_theme_font_size("normal_font_size");
      if (fs <= 0) fs = 22;
      r->add_theme_color_override("default_color", bright_ink(r->get_theme_color("default_color")));
      r->add_theme_color_override("font_outline_color", INK);
      r->add_theme_constant_override("outline_size", fat_outline(fs));
    }
  });
}
