// Fooddoku (screen key "sudoku"), an arcade minigame of the plaza; it holds the navigation lock
// while a try runs. Until its board is built it offers the shared try frame of MinigameScreen.
#pragma once
#include "screens/MinigameScreen.h"

class SudokuScreen : public MinigameScreen {
 public:
  SudokuScreen() : MinigameScreen("sudoku", "Fooddoku") {}
  const char* kind() const override { return "SudokuScreen"; }
};
