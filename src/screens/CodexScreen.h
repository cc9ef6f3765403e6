// Codex (screen key "codex"). Until its content is built it shows its title and
// a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class CodexScreen : public TitledScreen {
 public:
  CodexScreen() : TitledScreen("Codex") {}
  const char* kind() const override { return "CodexScreen"; }
};
