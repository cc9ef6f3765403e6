#include "screens/CollectionScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/GuestCard.h"
#include "screens/ShelfChip.h"
#include "ui/UILib.h"

using eng::Color;
using eng::MouseFilter;

const std::vector<CollectionScreen::Tab>& CollectionScreen::tabs() {
  static const std::vector<Tab> t = {{ShelfFilter::TAB_DISHES, "DISHES", Color::hex("b56bff")},
                                     {ShelfFilter::TAB_TABLES, "TABLES", Color::hex("c88ae0")},
                                     {ShelfFilter::TAB_GUESTS, "GUESTS", Color::hex("7af0d0")}};
  return t;
}

CollectionScreen::CollectionScreen(Game& g) : eng::Control("CollectionScreen"), g_(g) {}

Game* CollectionScreen::_game() const {
  return &g_;
}

void CollectionScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  if (find_child("Column")) return;  // re-entering after a move keeps what was built
  _build();
}

eng::HBoxContainer* CollectionScreen::_row(eng::Node* parent, const std::string& name) {
  auto* row = parent->add<eng::HBoxContainer>(name);
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_separation(8);
  current_row_ = eng::Ref<eng::HBoxContainer>(row);
  return row;
}

void CollectionScreen::_build() {
  Game* g = _game();
  // 1. One card view per build.
  if (g) g->ach_bump("cardview");
  tab_ = g ? g->codex_tab : std::string();

  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);

  // 2. Title and hint.
  UILib::put(col, UILib::outline_label("Collection", 40, UILib::GOLD))->set_name("Title");
  UILib::put(col, UILib::outline_label("Tap a card for the showcase \u00b7 filters below", 20))
      ->set_name("Hint");

  // 3. Tabs: the open one wears its own colour, the others the dark face.
  tab_row_ = eng::Ref<eng::HBoxContainer>(_row(col, "TabRow"));
  for (const Tab& t : tabs()) {
    const bool lit = tab_ == t.key;
    std::string key = t.key;
    eng::Button* b = _chip(
        t.text, [this, key] { _press_tab(key); }, lit ? t.lit : UILib::PILL);
    b->set_name(std::string("Tab") + t.text);
    b->set_meta("lit", lit);
    b->set_custom_minimum_size({200, ShelfChip::HEIGHT});
  }

  // 4.-6. Filter rows: ownership, rarity, food class. No chip shows whether it is on; each
  // press changes the filter and refills the grid.
  auto refill = [this](std::function<void(ShelfFilter&)> change) {
    return [this, change = std::move(change)] {
      change(filter_);
      _rebuild();
    };
  };
  chip_box_ = eng::Ref<eng::HBoxContainer>(_row(col, "ChipRow"));
  _chip("ALL", refill([](ShelfFilter& f) { f.press_all(); }), UILib::PILL);
  _chip("OWNED", refill([](ShelfFilter& f) { f.press_owned(); }), Color::hex("7ec96b"));
  _chip("UPGR!", refill([](ShelfFilter& f) { f.press_upgrade(); }), Color::hex("f5c93d"));

  rarity_box_ = eng::Ref<eng::HBoxContainer>(_row(col, "RarityRow"));
  for (const std::string& code : ShelfFilter::tier_order()) {
    const auto& r = Game::RARITIES[code];
    _chip(code, refill([code](ShelfFilter& f) { f.press_rarity(code); }),
          r.found() ? r.color : UILib::PILL)
        ->set_custom_minimum_size({92, ShelfChip::HEIGHT});
  }

  cls_box_ = eng::Ref<eng::HBoxContainer>(_row(col, "ClassRow"));
  for (const auto& row : Game::CLASSES) {
    const std::string cls = row.id;
    eng::Button* b = _chip("", refill([cls](ShelfFilter& f) { f.press_class(cls); }), UILib::BG);
    b->set_name("Class" + cls);
    b->set_custom_minimum_size({84, 72});
    b->set_tooltip_text(row.rec.name);
    auto* icon = b->add<eng::TextureRect>("Icon");
    icon->set_texture(g ? g->class_icon_tex(cls) : nullptr);
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    icon->set_offsets(14, 8, -14, -14);
    icon->set_mouse_filter(MouseFilter::Ignore);
  }
  current_row_ = {};

  // 7. The guests have no filters.
  const bool guests = tab_ == ShelfFilter::TAB_GUESTS;
  chip_box_->set_visible(!guests);
  rarity_box_->set_visible(!guests);
  cls_box_->set_visible(!guests);

  // 8. The list.
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  scroll->set_scroll_deadzone(UILib::SHELF_DEADZONE);
  scroll_ = eng::Ref<eng::ScrollContainer>(scroll);
  auto* grid = scroll->add<LazyGrid>("Grid");
  grid->set_separation(22, 18);
  grid_ = eng::Ref<LazyGrid>(grid);

  // 9. Watch the offset, then fill.
  scroll->scrolled.connect([this](double v) { _on_scroll(v); }, this);
  _rebuild();
  // A card upgraded in its showcase (or any other change of the collection) shows on the shelf
  // once the frame's handlers are done; the filters and the scroll offset stay.
  if (g) g->state_changed.connect([this] { _queue_refill(); }, this);
}

eng::Button* CollectionScreen::_chip(const std::string& label, std::function<void()> action,
                                     Color colour) {
  eng::HBoxContainer* row = current_row_.get();
  if (!row) return nullptr;
  auto* b = UILib::put(row, ShelfChip::make(label, colour, 22, 96));
  if (action) b->pressed.connect([action = std::move(action)] { action(); }, b);
  return b;
}

void CollectionScreen::_press_tab(const std::string& key) {
  Game* g = _game();
  if (!g) return;
  g->codex_tab = key;  // a hand-off field: never saved by the screen
  // The shell frees this screen at the end of the frame: nothing of it runs after the call.
  if (ShellApi* shell = ShellApi::find()) shell->show_screen("cards");
}

std::vector<std::string> CollectionScreen::_sorted_ids() const {
  Game* g = _game();
  return g ? ShelfFilter::ids_for_tab(*g, tab_) : std::vector<std::string>{};
}

std::unique_ptr<eng::Control> CollectionScreen::_guest_card(const std::string& cid) const {
  return std::make_unique<GuestCard>(_game(), cid);
}

void CollectionScreen::_open_card(const std::string& id) {
  if (Game* g = _game()) UILib::show_card_popup(this, g, id);
}

void CollectionScreen::_queue_refill() {
  eng::SceneTree* t = tree();
  if (!t || refill_queued_) return;
  refill_queued_ = true;
  t->call_deferred([self = eng::Ref<CollectionScreen>(this)] {
    if (CollectionScreen* s = self.get(); s && !s->is_queued_for_deletion()) {
      s->refill_queued_ = false;
      s->_rebuild();
    }
  });
}

std::unique_ptr<eng::Control> CollectionScreen::_shelf_card(const std::string& id) const {
  Game* g = _game();
  eng::Ref<CollectionScreen> self(this);
  auto card = UILib::make_card(
      id, g, g && g->owned_count(id) > 0,
      [self](const std::string& cid) {
        if (CollectionScreen* s = self.get()) s->_open_card(cid);
      },
      false);
  card->set_h_size_flags(eng::SIZE_SHRINK_CENTER | eng::SIZE_EXPAND);
  return card;
}

void CollectionScreen::_rebuild() {
  LazyGrid* grid = grid_.get();
  Game* g = _game();
  if (!grid) return;
  // 1. Forget the cards at once, so a chip press refills the grid in the same frame. Safe: the
  // chips that call this are not in the grid, and a card's tap only opens a popup.
  shown_.clear();
  grid->clear();
  if (!g) return;
  eng::Ref<CollectionScreen> self(this);
  auto make = [self](std::unique_ptr<eng::Control> (CollectionScreen::*card)(const std::string&)
                         const) {
    return [self, card](size_t i) -> std::unique_ptr<eng::Control> {
      CollectionScreen* s = self.get();
      return s && i < s->shown_.size() ? (s->*card)(s->shown_[i]) : nullptr;
    };
  };

  // 2. Guests: two columns, met first, then by level; a met guest's card is taller.
  if (tab_ == ShelfFilter::TAB_GUESTS) {
    grid->set_columns(2);
    shown_ = ShelfFilter::guest_order(ShelfFilter::guest_keys(*g));
    grid->fill(shown_.size(), make(&CollectionScreen::_guest_card), [self](size_t i) {
      CollectionScreen* s = self.get();
      return s ? GuestCard::shape(s->_game(), s->shown_[i]) : 0;
    });
    return;
  }

  // 3.-4. Cards: three columns of the ones that pass the chips; still art for a long grid.
  grid->set_columns(3);
  for (const std::string& id : _sorted_ids())
    if (filter_.passes(ShelfFilter::facts_of(*g, id))) shown_.push_back(id);
  grid->fill(shown_.size(), make(&CollectionScreen::_shelf_card));
}

void CollectionScreen::_on_scroll(double value) {
  Game* g = _game();
  eng::ScrollContainer* sc = scroll_.get();
  if (!g || !sc || g->scrolled_bottom) return;
  if (!ShelfFilter::at_bottom(value, sc->content_height(), sc->page())) return;
  if (!g->mark_scrolled_bottom()) return;
  UILib::float_text(this, {size().x / 2 - 300, 200}, BOTTOM_TEXT, UILib::GOLD);
}
