// The run's first-run tutorial: five lines that pop over the board at set times after a level
// start, once per save (the mark lives in Game's tut_seen).
#pragma once
#include <cstdint>

class RunScreen;

class RunTutorial {
 public:
  struct Line {
    double at_s;
    const char* text;
  };
  static constexpr Line LINES[] = {
      {2.2, "LAUNCH fires a customer up the lane"},    {5.0, "Drag the PLATE to keep them eating"},
      {8.0, "Bites score; full belly = SATISFIED x2"}, {11.0, "Reach the QUOTA, then PICK 1 of 3"},
      {14.0, "Boss every 10 levels = CHECKPOINT"},
  };

  explicit RunTutorial(RunScreen& s) : s_(s) {}
  /// At every level start: nothing once seen; else marks it seen (saved) and schedules the lines.
  /// True when it scheduled them.
  bool run();

 private:
  RunScreen& s_;
};
