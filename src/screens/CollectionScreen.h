// The Collection (screen key "cards", the Collection tab): every dish and table card of the game,
// owned or not, as the toolkit's collection cards in a scrolling 3-column grid, lowest rarity
// first and then by name, with chips for ownership, upgradable cards, rarity and food class; a
// tap on a card opens the toolkit's card showcase. The grid is a LazyGrid: it is as tall as every
// card of the list, but holds only the cards of the rows on screen or near it. The GUESTS tab lists
// the guest types instead (see GuestCard). The open tab is `Game::codex_tab`, shared with the
// Codex: "dishes", "tables" or "guests" light their tab; any other value lists dishes and tables
// together and lights none.
//
// Each build counts one card view (`ach_bump("cardview")`) and starts with no filters (the
// filter state lives in the screen's ShelfFilter). A tab press writes `codex_tab` and has the
// shell build the screen anew; a chip press, and any change the singleton reports
// (`state_changed`, such as an upgrade bought in the showcase), only refills the grid. The first
// scroll ever to the bottom of the list marks `Game::scrolled_bottom` (saved), which readies an
// award.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/ScrollContainer.h"
#include "screens/Screen.h"
#include "screens/ShelfFilter.h"
#include "ui/LazyGrid.h"

class Game;

class CollectionScreen : public eng::Control, public Screen {
 public:
  /// The tabs in row order: key, caption and the colour of the lit tab.
  struct Tab {
    const char* key;
    const char* text;
    eng::Color lit;
  };
  static const std::vector<Tab>& tabs();
  /// The floating text of the first scroll to the bottom.
  static constexpr const char* BOTTOM_TEXT = "Scrolled to the bottom! Achievement ready!";

  explicit CollectionScreen(Game& g);
  const char* kind() const override { return "CollectionScreen"; }
  void _enter_tree() override;

  /// Refills the grid from the open tab and the filters.
  void _rebuild();
  /// The card ids of the open tab in display order.
  std::vector<std::string> _sorted_ids() const;
  /// Adds one chip (caption, press action, face colour) to the chip row being built.
  eng::Button* _chip(const std::string& label, std::function<void()> action, eng::Color colour);
  /// The card of one guest type.
  std::unique_ptr<eng::Control> _guest_card(const std::string& cid) const;
  /// The card of one dish or table on the shelf.
  std::unique_ptr<eng::Control> _shelf_card(const std::string& id) const;
  /// Watches the scroll offset (px) for the first arrival at the bottom.
  void _on_scroll(double value);

  /// The tab the screen shows: Game::codex_tab (read once, when the screen is built).
  const std::string& tab() const { return tab_; }
  /// The chips' state (the chip actions change it and refill the grid).
  ShelfFilter& filter() { return filter_; }
  /// Presses a tab: writes Game::codex_tab and asks the shell to build the screen anew.
  void _press_tab(const std::string& key);
  /// Refills the grid at the deferred step of this frame (once however often it is asked).
  void _queue_refill();

  /// The ids the grid lists, cell by cell: card ids, or guest types on the GUESTS tab.
  const std::vector<std::string>& shown_ids() const { return shown_; }
  LazyGrid* grid() const { return grid_.get(); }
  eng::ScrollContainer* scroll() const { return scroll_.get(); }
  eng::HBoxContainer* chip_box() const { return chip_box_.get(); }
  eng::HBoxContainer* rarity_box() const { return rarity_box_.get(); }
  eng::HBoxContainer* cls_box() const { return cls_box_.get(); }

 private:
  Game* _game() const;
  void _build();
  eng::HBoxContainer* _row(eng::Node* parent, const std::string& name);
  void _open_card(const std::string& id);

  std::string tab_;
  ShelfFilter filter_;
  bool refill_queued_ = false;
  eng::Ref<eng::HBoxContainer> tab_row_, chip_box_, rarity_box_, cls_box_, current_row_;
  eng::Ref<eng::ScrollContainer> scroll_;
  eng::Ref<LazyGrid> grid_;
  std::vector<std::string> shown_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
