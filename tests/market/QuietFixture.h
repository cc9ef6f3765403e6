// The market, utensil, friends, settings and help screens in a running game without a window:
// the shell's fixture with the intro skipped and every mode open, plus helpers to reach the
// current screen and press its keys.
#pragma once
#include <string>

#include "engine/Button.h"
#include "shell2/Shell2Fixture.h"

namespace quiet_test {

struct QuietTest : shell2_test::Shell2Test {
  void SetUp() override {
    Shell2Test::SetUp();
    skip_intro();
    unlock_all();
  }
  /// Shows `key` and runs a frame; answers the new screen.
  template <class S>
  S* open(const std::string& key) {
    shell->show_screen(key);
    step(2);
    return dynamic_cast<S*>(shell->current_screen());
  }
  /// Presses a button as a tap would, then runs a frame for the deferred work.
  void press(eng::Button* b) {
    ASSERT_NE(b, nullptr);
    b->pressed.emit();
    step(1);
  }
  /// Live nodes under `root` that `pred` accepts.
  static int count(eng::Node* root, const std::function<bool(eng::Node*)>& pred) {
    int n = 0;
    if (!root) return 0;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (pred(c.get())) ++n;
      n += count(c.get(), pred);
    }
    return n;
  }
  /// Every live label text under `root`, joined by new lines (for searching floaters).
  static std::string texts(eng::Node* root) {
    std::string out;
    count_labels(root, out);
    return out;
  }

 private:
  static void count_labels(eng::Node* root, std::string& out) {
    if (!root) return;
    for (auto& c : root->children()) {
      if (c->is_queued_for_deletion()) continue;
      if (auto* l = dynamic_cast<eng::Label*>(c.get())) out += l->text() + "\n";
      count_labels(c.get(), out);
    }
  }
};

}  // namespace quiet_test
