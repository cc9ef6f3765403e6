/*
 * Builds the whole dossier in the constructor: a dimming sheet over the window, a centred panel
 * above it, and in the panel one column of portrait, name, sections and the CLOSE key. `logged`
 * and the record `d` choose texts and colours at that moment and are not read again, so an open
 * dossier does not follow later changes. After that the only flow is the key's press into
 * _close(), which uses closing_ to schedule the removal once.
 */
#include "screens/CodexDossier.h"

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "screens/CodexRules.h"
#include "ui/UILib.h"

using eng::Color;
using eng::MouseFilter;

namespace {
const Color PANEL_FACE = Color::hex("1b1730");
const Color PARA_FACE = Color::hex("120f22");
const Color PALE_VIOLET = Color::hex("c9c2e0");
const Color BODY_WHITE = Color::hex("efe8ff");
// The panel's 600 px less its two content margins of 22 leave 556, so a section of 520 fits
// without widening it.
constexpr double PANEL_MIN_W = 600, PARA_MIN_W = 520, PORTRAIT_MIN_H = 210;
}  // namespace

// Answers a detached panel that the caller must hand to a parent. Its node name comes from the
// heading, so "FILE" gives "ParaFILE", and two sections in one column need different headings to
// be told apart.
std::unique_ptr<eng::PanelContainer> CodexDossier::_para(const std::string& head,
                                                         const std::string& body, Color colour) {
  auto panel = std::make_unique<eng::PanelContainer>("Para" + head);
  auto face = UILib::chunky_style(PARA_FACE, 12, 3);
  face->set_content_margin_all(12);
  panel->add_theme_stylebox_override("panel", face);
  panel->set_custom_minimum_size({PARA_MIN_W, 0});
  panel->set_mouse_filter(MouseFilter::Ignore);
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(2);
  col->set_mouse_filter(MouseFilter::Ignore);
  auto* h = UILib::put(col, UILib::outline_label(head, 17, colour));
  h->set_name("Head");
  h->set_horizontal_alignment(eng::HAlign::Left);
  h->set_mouse_filter(MouseFilter::Ignore);
  auto* b = UILib::put(col, UILib::outline_label(body, 22, BODY_WHITE));
  b->set_name("Body");
  b->set_horizontal_alignment(eng::HAlign::Left);
  // Only the body wraps. The panel's minimum height is 0, so the section grows with its lines.
  b->set_autowrap_mode(eng::AutowrapMode::Word);
  b->set_mouse_filter(MouseFilter::Ignore);
  return panel;
}

CodexDossier::CodexDossier(const std::string& kind, const std::string& id, bool logged,
                           const std::optional<DossierRecord>& d)
    : eng::CanvasLayer(LAYER, "CodexDossier") {
  set_meta("kind", kind);
  set_meta("id", id);
  // An unlogged entry gets the neutral accent even when the record has a colour, so nothing of it
  // shows early. The accent colours the border, the name and the first heading.
  const Color accent = logged ? CodexRules::accent(d) : CodexRules::UNLOGGED;

  // 1. The sheet: takes every tap, does nothing with it.
  auto* dim = add<eng::ColorRect>("Dim", DIM);
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Without Stop a tap could reach the tiles below and open a second dossier over this one.
  dim->set_mouse_filter(MouseFilter::Stop);

  // 2. The panel in the middle of the window.
  auto* center = add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // This container also spans the window and lies over the sheet, so it lets the mouse through and
  // leaves taps beside the panel to the sheet.
  center->set_mouse_filter(MouseFilter::Ignore);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  auto face = UILib::chunky_style(PANEL_FACE, 22, 5);
  face->set_border_color(accent);
  face->set_content_margin_all(22);
  panel->add_theme_stylebox_override("panel", face);
  panel->set_custom_minimum_size({PANEL_MIN_W, 0});
  panel->set_mouse_filter(MouseFilter::Stop);
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(10);
  col->set_mouse_filter(MouseFilter::Ignore);

  // 3. Portrait and name.
  auto* pic = col->add<eng::TextureRect>("Portrait");
  pic->set_texture(d ? d->tex : nullptr);
  // The texture's own size must not drive the layout; the 210 px minimum does, and it also keeps
  // the space when there is no texture.
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({0, PORTRAIT_MIN_H});
  pic->set_mouse_filter(MouseFilter::Ignore);
  if (!logged) pic->set_modulate(SILHOUETTE);
  auto* name = UILib::put(col, UILib::outline_label(CodexRules::shown_name(d, logged), 40, accent));
  name->set_name("Name");
  name->set_mouse_filter(MouseFilter::Ignore);

  // 4. The sections.
  if (logged) {
    const std::string weak = d && !d->weak.empty() ? d->weak : "???";
    col->add_child(_para("FAVOURITE FOOD", weak, accent));
    col->add_child(_para("FILE", d ? d->story : std::string(), PALE_VIOLET));
    col->add_child(_para("LIKES", d ? d->likes : std::string(), PALE_VIOLET));
    col->add_child(_para("LOGGED BONUS", d ? d->bonus : std::string(), CodexRules::GREEN));
  } else {
    // The record is not read in this branch, so its texts cannot leak into an unlogged dossier.
    col->add_child(_para("FAVOURITE FOOD", "???", accent));
    col->add_child(_para("FILE", "???\nNobody has analysed this one yet.", PALE_VIOLET));
    col->add_child(_para("LIKES", "???", PALE_VIOLET));
  }

  // 5. CLOSE.
  auto close = UILib::big_button("CLOSE", UILib::PILL, 28);
  close->set_name("CloseKey");
  // The handler keeps a Ref and tests it at each press instead of relying on a bare `this`.
  eng::Ref<CodexDossier> self(this);
  close->pressed.connect(
      [self] {
        if (CodexDossier* s = self.get()) s->_close();
      },
      close.get());
  // The move comes last because connect() above still needs close.get(), which is null afterwards.
  col->add_child(std::move(close));
}

void CodexDossier::_close() {
  // A second press before the deferred step ends here, so the removal is scheduled once.
  if (closing_ || is_queued_for_deletion()) return;
  closing_ = true;
  eng::SceneTree* t = tree();
  if (!t) return;
  // The screen may go, and this layer with it, before the deferred call runs; the Ref then answers
  // null and nothing is freed twice.
  eng::Ref<CodexDossier> self(this);
  t->call_deferred([self] {
    if (CodexDossier* s = self.get()) s->queue_free();
  });
}
