// The run's pause menu behind the close key: RESUME, TO THE MAP, GIVE UP RUN. The board keeps
// playing behind it (customers in play still score), so an overlay that comes due (the rewards,
// RUN OVER) replaces it.
#pragma once
#include <string>

class RunScreen;

class RunPause {
 public:
  static constexpr const char* TITLE = "PAUSED";
  static constexpr const char* NOTE =
      "Leaving keeps your run - this level restarts when you come back.";
  static constexpr const char* RESUME = "RESUME";
  static constexpr const char* TO_MAP = "TO THE MAP";
  static constexpr const char* GIVE_UP = "GIVE UP RUN";

  explicit RunPause(RunScreen& s) : s_(s) {}
  /// Opens the menu (replacing an open overlay).
  void open();
  /// A choice by its label; runs from the deferred queue, as the buttons free their overlay.
  void choose(const std::string& label);

 private:
  RunScreen& s_;
};
