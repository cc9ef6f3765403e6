// Main: the dossier record and the dossier sheet that ends every scan.
//
// The sheet takes over the scan's own layer: the scan fades, a dark green sheet comes up, the
// character's portrait flies from the scan box to the top of the window and breathes, and its
// file is laid out under it. A tap anywhere (or on the big key) closes it, which ends the scan
// and lets the board move again. The layer's "dossier_up" tag keeps a late scan step or a second
// skip tap from opening it twice.
#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

const Color GREEN = Color::hex("6cff8a");

// A centred outlined label of the file.
std::unique_ptr<eng::Label> file_label(const std::string& text, int size, Color colour,
                                       bool wrap = false) {
  auto l = UILib::outline_label(text, size, colour);
  l->set_horizontal_alignment(eng::HAlign::Center);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  if (wrap) l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}

}  // namespace

DossierRecord Main::vats_info(const std::string& kind, const std::string& id) const {
  return DossierRecord::build(_game(), kind, id);
}

std::unique_ptr<eng::PanelContainer> Main::_vats_para(const std::string& head,
                                                      const std::string& body, Color colour) {
  auto panel = std::make_unique<eng::PanelContainer>("Para" + head);
  auto box = UILib::chunky_style(Color::hex("0d1f14"), 12, 3);
  box->set_border_color(UILib::darkened(colour, 0.35));
  panel->add_theme_stylebox_override("panel", box);
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(1);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* h = UILib::put(col, UILib::outline_label(head, 17, colour));
  h->set_name("Head");
  h->set_horizontal_alignment(eng::HAlign::Left);
  auto* b = UILib::put(col, UILib::outline_label(body, 21, Color::hex("e8f7ec")));
  b->set_name("Body");
  b->set_horizontal_alignment(eng::HAlign::Left);
  b->set_autowrap_mode(eng::AutowrapMode::Word);
  return panel;
}

void Main::_vats_dossier(eng::CanvasLayer* layer, const std::string& kind,
                         const std::string& /*id*/, const DossierRecord& r, eng::Rect2 focus) {
  eng::SceneTree* t = tree();
  // 1. Once per layer.
  if (!t || !layer || !eng::NodeRef(layer).valid() || layer->has_meta("dossier_up")) return;
  layer->set_meta("dossier_up", true);
  const Vec2 vp = _vp();
  const eng::NodeRef lref(layer), self(this);

  // 2. The sound of a find.
  if (Game* g = _game()) g->sfx(kind == "boss" ? "legendary" : "epic", -5.0);

  // 3. The scan fades away.
  if (auto* scan = dynamic_cast<eng::Control*>(layer->find_child("Scan"))) {
    scan->set_mouse_filter(eng::MouseFilter::Ignore);
    auto tw = t->create_tween(scan);
    tw->tween_property(scan, "modulate:a", 0.0, 0.22);
    tw->tween_callback([ref = eng::NodeRef(scan)] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }

  // 7 (wired first). Closing: once, and only while this layer is the scan that is up.
  auto close = [self, lref] {
    auto* m = dynamic_cast<Main*>(self.get());
    if (!m || !lref.get() || m->vats_layer_.get() != lref.get()) return;
    m->_vats_close();
  };

  // 4. The sheet: takes touches; a press anywhere closes.
  auto* sheet = layer->add<eng::ColorRect>("Sheet", Color{0.03f, 0.07f, 0.05f, 0.94f});
  sheet->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  sheet->set_mouse_filter(eng::MouseFilter::Stop);
  sheet->set_modulate({1, 1, 1, 0});
  t->create_tween(sheet)->tween_property(sheet, "modulate:a", 1.0, 0.3);
  sheet->gui_input.connect(
      [close](const eng::InputEvent& ev) {
        if (ev.type == eng::InputType::PointerDown) close();
      },
      sheet);

  // 5. The portrait flies from the scan box to the top and breathes.
  auto* portrait = layer->add<eng::TextureRect>("Portrait");
  portrait->set_mouse_filter(eng::MouseFilter::Ignore);
  portrait->set_expand_mode(eng::ExpandMode::IgnoreSize);
  portrait->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  portrait->set_texture(r.tex);
  portrait->set_size({300, 300});
  portrait->set_pivot_offset({150, 150});
  portrait->set_position(focus.center() - Vec2{150, 150});
  const double s0 = focus.size.x / 300.0;
  portrait->set_scale({s0, s0});
  {
    auto fly = t->create_tween(portrait);
    fly->set_parallel(true);
    fly->tween_property(portrait, "position", Vec2{vp.x / 2 - 150, 0.16 * vp.y}, 0.42)
        .trans(eng::Trans::Cubic)
        .ease(eng::Ease::Out);
    fly->tween_property(portrait, "scale", Vec2{1, 1}, 0.42)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
    auto breathe = t->create_tween(portrait);
    breathe->set_loops(0);
    breathe->tween_interval(0.45);
    breathe->tween_property(portrait, "scale", Vec2{1.04, 0.96}, 0.5)
        .trans(eng::Trans::Sine)
        .ease(eng::Ease::InOut);
    breathe->tween_property(portrait, "scale", Vec2{1, 1}, 0.5)
        .trans(eng::Trans::Sine)
        .ease(eng::Ease::InOut);
  }

  // 6. The file.
  auto* col = layer->add<eng::VBoxContainer>("File");
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  col->set_separation(10);
  col->set_position({26, 0.16 * vp.y + 310});
  col->set_size({vp.x - 52, 0});
  col->set_modulate({1, 1, 1, 0});
  t->create_tween(col)->tween_property(col, "modulate:a", 1.0, 0.3);

  UILib::put(col, file_label(r.tag + " IDENTIFIED", 22, GREEN))->set_name("Tag");
  UILib::put(col, file_label(UILib::upper(r.name), 52, UILib::lightened(r.col, 0.35)))
      ->set_name("Name");
  {
    auto* row = col->add<eng::HBoxContainer>("Favourite");
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_separation(8);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* icon = row->add<eng::TextureRect>("Icon");
    icon->set_mouse_filter(eng::MouseFilter::Ignore);
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size({38, 38});
    icon->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
    icon->set_texture(r.fav_tex);
    UILib::put(row, file_label("FAVOURITE FOOD: " + r.weak, 22, Color::hex("ff8a8a")))
        ->set_name("Text");
  }
  if (!r.appetite.empty())
    UILib::put(col, file_label(r.appetite, 20, Color::hex("7af0d0")))->set_name("Appetite");
  col->add_child(_vats_para("FILE", r.story, GREEN));
  col->add_child(_vats_para("LIKES", r.likes, Color::hex("ffd23f")));
  {
    auto* panel = col->add<eng::PanelContainer>("Bonus");
    auto box = UILib::chunky_style(Color::hex("14401f"), 14, 4);
    box->set_border_color(GREEN);
    panel->add_theme_stylebox_override("panel", box);
    panel->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* bc = panel->add<eng::VBoxContainer>("Column");
    bc->set_separation(2);
    bc->set_mouse_filter(eng::MouseFilter::Ignore);
    UILib::put(bc, file_label(r.bonus, 24, GREEN, true))->set_name("BonusText");
    if (!r.perk.empty())
      UILib::put(bc, file_label("HOUSE PERK: " + r.perk, 19, Color::hex("ffd23f")))
          ->set_name("Perk");
  }
  auto key = UILib::big_button("LOGGED  ·  TAP TO GO ON", UILib::darkened(GREEN, 0.35), 24);
  key->set_name("LoggedButton");
  key->set_custom_minimum_size({0, 78});
  key->pressed.connect(close, layer);
  col->add_child(std::move(key));
}

void Main::_vats_close() {
  if (eng::CanvasLayer* l = vats_layer_.get()) l->queue_free();
  vats_layer_ = nullptr;
  _vats_release(true);
}
