// A running game without a window, its start-up intro left to play: a scene tree whose root holds
// the singleton ("Game", saving nowhere unless a test gives it a folder) and the shell ("Main"),
// on the injected clock and a seeded generator, stepped in whole frames of 1/60 s like the
// headless runner. FakeScreen stands in for a screen with the optional hooks a test chooses.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "shell/Main.h"

namespace shell2_test {

constexpr double FRAME = 1.0 / 60.0;

/// Frames of 1/60 s that make up `seconds` (rounded up).
inline int frames_for(double seconds) {
  return static_cast<int>(seconds * 60.0 + 0.999);
}

/// A screen with the hooks a test gives it; it counts every hook call.
class FakeScreen : public eng::Control, public Screen {
 public:
  explicit FakeScreen(unsigned bits) : eng::Control("FakeScreen"), bits_(bits) {}
  unsigned hook_bits() const override { return bits_; }
  void vats_freeze(bool on) override { freezes.push_back(on); }
  void _buy_space() override { calls.push_back("_buy_space"); }
  void _toggle_autoplay() override { calls.push_back("_toggle_autoplay"); }
  void _upgrade_dinner() override { calls.push_back("_upgrade_dinner"); }
  void _toggle_auto() override { calls.push_back("_toggle_auto"); }
  bool on_back() override {
    calls.push_back("on_back");
    return back_answer;
  }
  std::vector<bool> freezes;
  std::vector<std::string> calls;
  bool back_answer = false;

 private:
  unsigned bits_;
};

struct Shell2Test : testing::Test {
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
  }
  /// Runs whole frames of 1/60 s.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      eng::clock().advance(FRAME);
      tree->iteration(FRAME);
    }
  }
  /// Ends the intro at once and runs a frame (for tests about the game itself).
  void skip_intro() {
    shell->_end_intro();
    step(1);
  }
  /// Opens every mode.
  void unlock_all() {
    game->account_level = Game::MAX_LEVEL;
    game->state_changed.emit();
  }
  /// Makes a fake screen with `bits` the shell's current screen under `key`.
  FakeScreen* fake_screen(unsigned bits, const std::string& key = "battle") {
    auto* s = shell->content()->add<FakeScreen>(bits);
    shell->_set_screen_for_tests(s, key);
    return s;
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
  /// The platform's back request, delivered now.
  void back() {
    eng::InputEvent ev;
    ev.type = eng::InputType::Back;
    tree->deliver_input(ev);
  }
  /// Live (not queued for freeing) children of the window root, by name.
  std::vector<std::string> root_names() const {
    std::vector<std::string> out;
    for (auto& c : tree->root()->children())
      if (!c->is_queued_for_deletion()) out.push_back(c->name());
    return out;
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
  /// The live node named `name` under `root`.
  static eng::Node* named(eng::Node* root, const std::string& name) {
    return find(root, [&](eng::Node* n) { return n->name() == name; });
  }
  /// A live label under `root` whose text is exactly `text`.
  static eng::Label* label_with(eng::Node* root, const std::string& text) {
    return dynamic_cast<eng::Label*>(find(root, [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::Label*>(n);
      return l && l->text() == text;
    }));
  }
  /// The live button named `name` under `root`.
  static eng::Button* button(eng::Node* root, const std::string& name) {
    return dynamic_cast<eng::Button*>(named(root, name));
  }
  /// The centre of a control on the canvas.
  static eng::Vec2 centre(eng::Node* n) {
    eng::Control::flush_layout();
    auto* c = dynamic_cast<eng::Control*>(n);
    return c ? c->get_global_rect().center() : eng::Vec2{};
  }
};

}  // namespace shell2_test
