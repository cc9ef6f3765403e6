/*
 * Assembles list screens from nested containers: scroll_list gives the column, row adds a panel to
 * it, and picture, texts, text and key fill that row. Each builder returns the node the caller
 * goes on filling or adjusting, while later postpones work that would replace those nodes.
 */
#include "screens/ShopRows.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "ui/UILib.h"

eng::VBoxContainer* ShopRows::scroll_list(eng::Control* parent, double separation) {
  auto* scroll = parent->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  scroll->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* list = scroll->add<eng::VBoxContainer>("List");
  list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list->set_separation(separation);
  return list;
}

eng::HBoxContainer* ShopRows::row(eng::VBoxContainer* list, const std::string& name,
                                  std::shared_ptr<eng::StyleBoxFlat> style) {
  // The caller's name goes on the outer margin, not on the panel, so a lookup by that name finds
  // the wrapper. The margin sits outside the panel so that the gap beside the scroll bar is not
  // covered by the panel's style.
  auto* margin = list->add<eng::MarginContainer>(name);
  margin->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  margin->set_margins(0, 0, BAR_MARGIN, 0);
  auto* panel = margin->add<eng::PanelContainer>("Panel");
  panel->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  panel->add_theme_stylebox_override("panel", std::move(style));
  auto* row = panel->add<eng::HBoxContainer>("Row");
  row->set_separation(12);
  return row;
}

eng::TextureRect* ShopRows::picture(eng::Control* parent, eng::TextureRef tex, eng::Vec2 size) {
  auto* t = parent->add<eng::TextureRect>("Art");
  t->set_texture(std::move(tex));
  // The texture's own size no longer counts towards the minimum, so large art cannot stretch the
  // row; the size set below decides.
  t->set_expand_mode(eng::ExpandMode::IgnoreSize);
  t->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  t->set_custom_minimum_size(size);
  t->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  t->set_mouse_filter(eng::MouseFilter::Ignore);
  return t;
}

eng::VBoxContainer* ShopRows::texts(eng::HBoxContainer* row) {
  auto* col = row->add<eng::VBoxContainer>("Texts");
  col->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  col->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  col->set_separation(4);
  return col;
}

eng::Label* ShopRows::text(eng::Control* parent, const std::string& name, const std::string& s,
                           int size, eng::Color color, bool wrap, bool centred) {
  std::unique_ptr<eng::Label> l = UILib::outline_label(s, size, color);
  l->set_name(name);
  l->set_horizontal_alignment(centred ? eng::HAlign::Center : eng::HAlign::Left);
  if (wrap) {
    l->set_autowrap_mode(eng::AutowrapMode::Word);
    // Wrapping text can shrink very narrow, so 60 px keeps a floor under it; the height is left to
    // the text.
    l->set_custom_minimum_size({60, 0});
  }
  l->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  return UILib::put(parent, std::move(l));
}

eng::Button* ShopRows::key(eng::Control* parent, const std::string& name, const std::string& s,
                           eng::Color bg, int size, eng::Vec2 min, const std::string& icon) {
  std::unique_ptr<eng::Button> b = UILib::big_button(s, bg, size, icon);
  b->set_name(name);
  eng::Vec2 m = b->custom_minimum_size();
  // Each axis takes the larger value, so the caller can enlarge the key but never shrink it: a
  // toolkit minimum of 200 x 64 with `min` 120 x 80 gives 200 x 80.
  b->set_custom_minimum_size({std::max(m.x, min.x), std::max(m.y, min.y)});
  b->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  return UILib::put(parent, std::move(b));
}

void ShopRows::later(eng::Node* host, std::function<void()> fn) {
  // A host outside the tree has no queue, so `fn` is dropped, not run at once.
  if (!host || !host->tree()) return;
  // The handle is checked when the queue runs, since the host may be freed in between; `fn` is
  // moved in so that it outlives this call.
  host->tree()->call_deferred([ref = eng::NodeRef(host), fn = std::move(fn)] {
    if (ref.get()) fn();
  });
}

std::string ShopRows::single_pct(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    // Skips the second sign of a pair: "50%%" gives "50%", "%%%" gives "%%", and a lone "%" stays.
    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
  }
  return out;
}
