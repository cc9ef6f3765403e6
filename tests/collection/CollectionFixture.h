// The running game without a window, past its intro and with every mode open: a scene tree whose
// root holds the singleton ("Game", saving nowhere unless a test gives it a folder) and the shell
// ("Main"), on the injected clock and a seeded generator, stepped in frames of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/CodexScreen.h"
#include "screens/CollectionScreen.h"
#include "shell/Main.h"

namespace collection_test {

constexpr double FRAME = 1.0 / 60.0;

struct ShelfTest : testing::Test {
  std::unique_ptr<eng::SceneTree> tree;
  Game* game = nullptr;
  Main* shell = nullptr;

  void SetUp() override { start(""); }
  void TearDown() override { tree.reset(); }

  /// A fresh tree with the singleton (saving into `save_dir`, "" for nowhere) and the shell.
  void start(const std::string& save_dir) {
    tree.reset();
    eng::clock().set_manual(1'700'000'000.0);
    eng::global_rng().set_seed(7);
    tree = std::make_unique<eng::SceneTree>();
    game = tree->root()->add<Game>(save_dir);
    shell = tree->root()->add<Main>();
    shell->_end_intro();
    game->account_level = Game::MAX_LEVEL;
    game->state_changed.emit();
    step(2);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      eng::clock().advance(FRAME);
      tree->iteration(FRAME);
    }
  }
  /// Shows a screen key and runs the frame that builds it.
  eng::Control* show(const std::string& key) {
    shell->show_screen(key);
    step(1);
    eng::Control::flush_layout();
    return shell->current_screen();
  }
  CollectionScreen* collection(const std::string& tab) {
    game->codex_tab = tab;
    return dynamic_cast<CollectionScreen*>(show("cards"));
  }
  CodexScreen* codex(const std::string& tab) {
    game->codex_tab = tab;
    return dynamic_cast<CodexScreen*>(show("codex"));
  }
  /// Live children of a node, in order.
  static std::vector<eng::Node*> live(eng::Node* n) {
    std::vector<eng::Node*> out;
    if (!n) return out;
    for (auto& c : n->children())
      if (!c->is_queued_for_deletion()) out.push_back(c.get());
    return out;
  }
  /// The "card_id" (cards) or "cid" (guests) of each live child of the grid.
  static std::vector<std::string> grid_ids(eng::Node* grid) {
    std::vector<std::string> out;
    for (eng::Node* c : live(grid)) {
      if (c->has_meta("card_id"))
        out.push_back(c->get_meta("card_id").as_string());
      else if (c->has_meta("cid"))
        out.push_back(c->get_meta("cid").as_string());
      else if (c->has_meta("id"))
        out.push_back(c->get_meta("id").as_string());
    }
    return out;
  }
  /// The cards the Collection's grid holds now, in cell order.
  static std::vector<eng::Node*> built_cards(CollectionScreen* s) {
    std::vector<eng::Node*> out;
    for (size_t i : s->grid()->built()) out.push_back(s->grid()->card(i));
    return out;
  }
  /// Every card the grid holds is the grid's own live child and shows the id of its cell.
  static bool cards_match_cells(CollectionScreen* s) {
    for (size_t i : s->grid()->built()) {
      eng::Node* c = s->grid()->card(i);
      if (!c || c->parent() != s->grid() || i >= s->shown_ids().size()) return false;
      const char* key = c->has_meta("card_id") ? "card_id" : "cid";
      if (c->get_meta(key).as_string() != s->shown_ids()[i]) return false;
    }
    return live(s->grid()).size() == s->grid()->built().size();
  }
  /// A live node under `root` (depth first) that `pred` accepts.
  static eng::Node* find(eng::Node* root, const std::function<bool(eng::Node*)>& pred) {
    if (!root) return nullptr;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (pred(c.get())) return c.get();
      if (eng::Node* f = find(c.get(), pred)) return f;
    }
    return nullptr;
  }
  static eng::Node* named(eng::Node* root, const std::string& name) {
    return find(root, [&](eng::Node* n) { return n->name() == name; });
  }
  static eng::Button* button(eng::Node* root, const std::string& name) {
    return dynamic_cast<eng::Button*>(named(root, name));
  }
  static eng::Label* label_with(eng::Node* root, const std::string& text) {
    return dynamic_cast<eng::Label*>(find(root, [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::Label*>(n);
      return l && l->text() == text;
    }));
  }
  /// A press and release at a window point, delivered now.
  void tap(eng::Vec2 at) {
    eng::Control::flush_layout();
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = at;
    down.pressed = true;
    tree->deliver_input(down);
    eng::InputEvent up = down;
    up.type = eng::InputType::PointerUp;
    up.pressed = false;
    tree->deliver_input(up);
  }
  static eng::Vec2 centre(eng::Node* n) {
    eng::Control::flush_layout();
    auto* c = dynamic_cast<eng::Control*>(n);
    return c ? c->get_global_rect().center() : eng::Vec2{};
  }
};

}  // namespace collection_test
