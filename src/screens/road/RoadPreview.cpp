/*
 * Turns a level's figures into text and shows them on a dim layer over the window. preview_info
 * gathers all strings first, and show_preview then only lays them out, so the wording can be
 * checked without a tree. The controls inside the layer ignore the mouse, which lets a press on
 * the panel reach the layer that closes the preview.
 */
#include "screens/road/RoadPreview.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/dinner/AdventureRun.h"
#include "screens/road/RoadScenery.h"
#include "ui/UILib.h"

namespace road {

namespace {
constexpr eng::Color BOSS_RED = eng::Color::rgb8(0xff, 0x5a, 0x5a);

std::string lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold in non-ASCII text.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The dim layer: a press anywhere on it (the panel included) closes it. Only a fresh press
// counts, so the release that ends the hold which opened it leaves it standing.
class PreviewLayer : public eng::ColorRect {
 public:
  PreviewLayer() : eng::ColorRect("LevelPreview") {
    set_color({0, 0, 0, 0.55f});
    // Stop keeps presses from reaching the map underneath while the preview is open.
    set_mouse_filter(eng::MouseFilter::Stop);
  }
  const char* kind() const override { return "RoadPreview"; }
  void _gui_input(const eng::InputEvent& ev) override {
    if (ev.type == eng::InputType::PointerDown) {
      accept_event();
      queue_free();
    }
  }
};
}  // namespace

std::vector<std::pair<std::string, int64_t>> count_in_order(const std::vector<std::string>& v) {
  std::vector<std::pair<std::string, int64_t>> out;
  for (const std::string& s : v) {
    // A linear search keeps the order of first occurrence, which a sorted map would lose: {b, a,
    // b} gives {b, 2}, {a, 1}.
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == s; });
    if (it == out.end())
      out.emplace_back(s, 1);
    else
      ++it->second;
  }
  return out;
}

PreviewInfo preview_info(const Game& g, int64_t level) {
  PreviewInfo p;
  char buf[256];
  std::snprintf(buf, sizeof buf, "Level %lld preview · %s", static_cast<long long>(level),
                biome_title(g.adv_biome(level)).c_str());
  p.title = buf;
  // A negative seat count becomes 0, both in the text and in the wave request below.
  const int64_t seats = std::max<int64_t>(g.adv_seats_for(level), 0);
  std::snprintf(buf, sizeof buf, "ALL %lld customers must be satisfied!",
                static_cast<long long>(seats));
  p.customers = buf;
  for (const std::string& b : g.adv_bosses_for(level))
    p.bosses.push_back("☠ BOSS: " + Game::BOSS_INFO[b].title);
  p.favorite = "Favorite dish: " + g.item_info(g.adv_fav(level)).name + " (x2.5 power!)";
  for (const auto& [cls, n] : count_in_order(AdventureRun::wave_craves(g, level, seats))) {
    const std::string name = Game::CLASSES[cls].name;
    // snprintf cuts a line that would pass 255 bytes rather than overrunning buf. Each result is
    // copied out before buf is used again.
    std::snprintf(buf, sizeof buf, " %s x%lld  (craves %s food)", name.c_str(),
                  static_cast<long long>(n), lower(name).c_str());
    // Ids and lines are pushed in pairs; show_preview uses one index for both, so neither may be
    // skipped on its own.
    p.class_ids.push_back(cls);
    p.class_lines.push_back(buf);
  }
  return p;
}

eng::Control* show_preview(eng::Node* host, const Game& g, int64_t level) {
  // Without a host in a tree there is no window root to attach to, so nothing is opened and the
  // caller gets nullptr.
  if (!host || !host->tree()) return nullptr;
  const PreviewInfo info = preview_info(g, level);
  auto layer = std::make_unique<PreviewLayer>();
  // Keep the raw pointer before the move, since the root owns the layer from the next line on. The
  // layer hangs on the root and not on `host`.
  PreviewLayer* dim = layer.get();
  host->tree()->root()->add_child(std::move(layer));
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);

  auto* centre = dim->add<eng::CenterContainer>("Centre");
  centre->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  centre->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* panel = centre->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel",
                                     UILib::chunky_style(UILib::lightened(UILib::BG, 0.1), 20, 6));
  panel->set_custom_minimum_size({500, 0});
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = panel->add<eng::VBoxContainer>("Rows");
  col->set_separation(8);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  // Adds one text row that ignores the mouse and returns its label so that the caller can name it.
  const auto line = [&](const std::string& text, int size, eng::Color c = {1, 1, 1, 1}) {
    eng::Label* l = UILib::put(col, UILib::outline_label(text, size, c));
    l->set_mouse_filter(eng::MouseFilter::Ignore);
    return l;
  };
  line(info.title, 28, UILib::GOLD)->set_name("Title");
  line(info.customers, 22)->set_name("Customers");
  for (const std::string& b : info.bosses) line(b, 22, BOSS_RED)->set_name("Boss");
  line(info.favorite, 22)->set_name("Favorite");
  for (size_t i = 0; i < info.class_lines.size(); ++i) {
    auto* row = col->add<eng::HBoxContainer>("Class");
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* icon = row->add<eng::TextureRect>("Icon");
    icon->set_texture(g.class_icon_tex(info.class_ids[i]));
    // With the texture's own size ignored, the 44 px minimum below decides how large the icon is,
    // whatever the picture's resolution.
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size({44, 44});
    icon->set_mouse_filter(eng::MouseFilter::Ignore);
    eng::Label* l = UILib::put(row, UILib::outline_label(info.class_lines[i], 20));
    l->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  // The pointer does not own the layer and is no longer valid once a press has closed it.
  return dim;
}

}  // namespace road
