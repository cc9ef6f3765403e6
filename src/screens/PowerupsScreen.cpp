/*
 * Fills the titled body with one row per power-up, each drawn from the game's state at the moment
 * of building. Nothing here updates a row in place: a successful upgrade ends with a request to
 * the shell for the whole screen again, and that is how the new level and price appear. A refused
 * upgrade only floats a message.
 */
#include "screens/PowerupsScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "screens/ShopRows.h"
#include "ui/UILib.h"

using eng::Color;

void PowerupsScreen::_build_body(eng::VBoxContainer* body) {
  if (auto* t = dynamic_cast<eng::Label*>(body->find_child("Title"))) {
    t->set_font_color(UILib::GOLD);
    t->set_font_size(42);
  }
  ShopRows::text(body, "Intro",
                 "Place them on the Dinner board like tables — tap a pad and pick one!", 16,
                 {1, 1, 1, 1}, true, true);
  eng::VBoxContainer* list = ShopRows::scroll_list(body, 10);
  for (const auto& p : Game::PU_ITEMS) _row(list, p.id);
}

void PowerupsScreen::_row(eng::VBoxContainer* list, const std::string& id) {
  Game* g = game();
  if (!g) return;
  const auto& rec = Game::PU_ITEMS[id];
  // Decides the whole row: the panel's colour, the tint of the picture, the texts, and whether
  // there is a key at all. A locked row gets no key, so no press can come from it.
  bool open = g->pu_unlocked(id);
  eng::HBoxContainer* row = ShopRows::row(
      list, "Pu_" + id,
      UILib::chunky_style(open ? UILib::lightened(UILib::BG, 0.12) : UILib::INK, 16, 4));
  eng::TextureRect* art = ShopRows::picture(row, UILib::ui_tex(rec.art), {84, 84});
  // The picture named in the table comes first; the game's art for the id stands in when that
  // gives no texture.
  if (!art->texture()) art->set_texture(g->art_tex(id));
  if (!open) art->set_modulate(Color(0.42f, 0.4f, 0.55f, 1));
  eng::VBoxContainer* texts = ShopRows::texts(row);
  char buf[200];
  if (open)
    std::snprintf(buf, sizeof buf, "%s  ·  Lv %d", rec.name.c_str(), g->pu_level(id));
  else
    std::snprintf(buf, sizeof buf, "??? (Lv %d)", rec.lvl);
  ShopRows::text(texts, "Title", buf, 21, open ? UILib::GOLD : Color::hex("9a8fd0"), true);
  if (open) {
    ShopRows::text(texts, "Desc", g->pu_desc(id), 14, Color::hex("dcd7ef"), true);
    Bundle c = g->pu_upgrade_cost(id);
    std::snprintf(buf, sizeof buf, "UPGRADE\n%lldg + %lld ess", static_cast<long long>(c.coins),
                  static_cast<long long>(c.essence));
    eng::Button* b = ShopRows::key(row, "Upgrade", buf, Color::hex("7ec96b"), 15, {170, 92});
    // The handler holds its own copy of `id`, since the parameter is a reference that ends with
    // this call.
    b->pressed.connect([this, id] { _press_upgrade(id); }, b);
  } else {
    std::snprintf(buf, sizeof buf, "Reach account Level %d to unlock", rec.lvl);
    ShopRows::text(texts, "Desc", buf, 14, Color::hex("dcd7ef"), true);
  }
}

void PowerupsScreen::_press_upgrade(const std::string& id) {
  Game* g = game();
  if (!g) return;
  if (!g->pu_upgrade(id)) {
    eng::Vec2 vp = UILib::vp_size(this);
    UILib::float_text(this, {vp.x * 0.5 - 160, 200}, "Can't afford!", Color::hex("f07850"));
    return;
  }
  char sub[64];
  // Read after the upgrade, so the toast names the level just reached.
  std::snprintf(sub, sizeof sub, "Now level %d", g->pu_level(id));
  UILib::achievement_toast(this, Game::PU_ITEMS[id].name + " upgraded!", sub);
  // The shell frees this screen when it shows it anew: ask once the press has run its course.
  ShopRows::later(this, [] {
    // The shell is looked up when the deferred call runs, and nothing of this screen is captured.
    // Without a shell the rows stay as they were built.
    if (ShellApi* shell = ShellApi::find()) shell->show_screen("powerups");
  });
}
