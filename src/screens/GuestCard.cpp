/*
 * Builds a guest's card in its constructor and turns pointer events into taps. Whether the guest
 * has been met is read once from Game and decides the colours, the name, the extra lines and
 * whether a tap does anything. _gui_input follows one press from down to up and calls _tap only if
 * the pointer stayed close to where it began.
 */
#include "screens/GuestCard.h"

#include "engine/BoxContainer.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

using eng::Color;
using eng::MouseFilter;

namespace {
const Color MET_FACE = Color::hex("1d3a2f"), MET_RIM = Color::hex("7ec96b");
const Color NEW_FACE = Color::hex("16122a"), NEW_RIM = Color::hex("3d2a7a");
const Color MET_NAME = Color::hex("c9f5c0"), NEW_NAME = Color::hex("8a7fb0");
// An unmet guest's picture is drawn nearly black.
const Color SILHOUETTE{0.06f, 0.05f, 0.12f, 1.0f};

eng::Label* line(eng::Node* parent, const std::string& name, const std::string& text, int size,
                 Color colour) {
  auto* l = UILib::put(parent, UILib::outline_label(text, size, colour));
  l->set_name(name);
  l->set_mouse_filter(MouseFilter::Ignore);
  return l;
}
}  // namespace

GuestCard::GuestCard(const Game* game, std::string cid)
    : eng::PanelContainer("GuestCard"), cid_(std::move(cid)) {
  // A snapshot: a guest met later needs a new card. Without a game the guest counts as unmet.
  met_ = game && game->cust_seen.count(cid_) > 0;
  const auto& rec = Game::CUSTOMER_TYPES[cid_];
  set_meta("cid", cid_);
  set_custom_minimum_size({MIN_W, 0});
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  auto face = UILib::chunky_style(met_ ? MET_FACE : NEW_FACE, 18, 5);
  face->set_border_color(met_ ? MET_RIM : NEW_RIM);
  add_theme_stylebox_override("panel", face);
  // Every event reaches the card and, through it, the scroll list.
  set_mouse_filter(MouseFilter::Pass);

  auto* col = add<eng::VBoxContainer>("Column");
  col->set_separation(4);
  col->set_mouse_filter(MouseFilter::Ignore);
  // The picture: the guest's art when its file exists, else an empty area of the same size.
  auto* pic = col->add<eng::TextureRect>("Picture");
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({PIC_W, PIC_H});
  pic->set_mouse_filter(MouseFilter::Ignore);
  if (game && rec.found() && !rec.art.empty()) pic->set_texture(game->art_tex(cid_));
  if (!met_) pic->set_modulate(SILHOUETTE);

  const std::string name = met_ ? (rec.name.empty() ? std::string("?") : rec.name) : "???";
  line(col, "Name", name, 26, met_ ? MET_NAME : NEW_NAME);
  if (!met_) return;
  // Shape 2 also proves that the game exists and the favourite has a name, so the line below can
  // use both unchecked.
  if (shape(game, cid_) == 2)
    line(col, "Favourite", "\u2665 " + game->item_info(rec.fav).name, 20, Color::hex("ff9db5"));
  line(col, "Bonus", "+1% satiation", 18, Color::hex("7ec96b"));
}

// Answers 0 for unmet, 1 for met, and 2 for met with a favourite dish that Game can name. A
// favourite id whose item has no name gives 1.
int GuestCard::shape(const Game* game, const std::string& cid) {
  if (!game || !game->cust_seen.count(cid)) return 0;
  const auto& rec = Game::CUSTOMER_TYPES[cid];
  return !rec.fav.empty() && !game->item_info(rec.fav).name.empty() ? 2 : 1;
}

void GuestCard::_tap() {
  if (!met_) return;
  if (ShellApi* shell = ShellApi::find()) shell->vats_run("cust", cid_, get_global_rect());
}

void GuestCard::_gui_input(const eng::InputEvent& ev) {
  switch (ev.type) {
    case eng::InputType::PointerDown:
      press_at_ = ev.position;
      down_ = true;
      moved_ = false;
      break;
    case eng::InputType::PointerMove:
      // Measured straight from the press point: from (100, 100) to (103, 104) is 5. Once over the
      // limit the flag stays set, so dragging back to the start does not make a tap.
      if (down_ && ev.pressed && (ev.position - press_at_).length() > UILib::CARD_TAP_SLOP)
        moved_ = true;
      break;
    case eng::InputType::PointerUp: {
      // A release whose press did not begin on this card is no tap.
      const bool tap = down_ && !moved_;
      down_ = false;
      if (tap) _tap();
      break;
    }
    default:
      break;
  }
}
