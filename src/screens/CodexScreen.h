// The Codex (screen key "codex", from the home menu): the register of guest types and bosses.
// Every one logged at its first sighting on the Dinner shows in colour with its name and bonus;
// every other one is a black silhouette named "???". The line at the top counts what is logged
// and the satiation bonus it has earned; two chips switch between CUSTOMERS and BOSSES (and
// write Game::codex_tab, which the screen never saves); a tap on a tile opens its dossier
// (CodexDossier). The screen reads the shell's dossier records (`vats_info`) and changes nothing
// but the remembered tab.
#pragma once
#include <optional>
#include <string>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/GridContainer.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/ScrollContainer.h"
#include "screens/Screen.h"
#include "shell/DossierRecord.h"

class Game;
class CodexDossier;

class CodexScreen : public eng::Control, public Screen {
 public:
  /// Tint of the chip that is not chosen.
  static constexpr eng::Color DIMMED{0.6f, 0.6f, 0.68f, 1.0f};
  /// Smallest height of a tile, px.
  static constexpr double TILE_MIN_H = 196;

  explicit CodexScreen(Game& g);
  const char* kind() const override { return "CodexScreen"; }
  void _enter_tree() override;

  /// Lights the chosen chip, rewrites the count line and refills the grid.
  void _rebuild();
  /// Adds one chip (caption, list key, face colour) to the chip row; its key is its "ckey".
  eng::Button* _chip(const std::string& label, const std::string& key, eng::Color colour);
  /// True when the guest type ("cust") or boss ("boss") has been logged.
  bool _seen(const std::string& kind, const std::string& id) const;
  /// One tile button with its small line.
  std::unique_ptr<eng::Button> _tile(const std::string& kind, const std::string& id);
  /// Opens the dossier popup on this screen; answers it.
  CodexDossier* _popup(const std::string& kind, const std::string& id, bool seen,
                       const std::optional<DossierRecord>& d);
  /// Chooses a list ("customers" or "bosses"), as a chip press does.
  void _press_chip(const std::string& key);

  /// The list shown: "customers" or "bosses".
  const std::string& mode() const { return mode_; }
  eng::Label* head_sub() const { return head_sub_.get(); }
  eng::HBoxContainer* chip_box() const { return chip_box_.get(); }
  eng::GridContainer* grid() const { return grid_.get(); }
  eng::ScrollContainer* scroll() const { return scroll_.get(); }
  /// The shell's record of a character, or std::nullopt without a shell.
  static std::optional<DossierRecord> _record(const std::string& kind, const std::string& id);

 private:
  Game* _game() const;
  void _build();

  std::string mode_;
  eng::Ref<eng::Label> head_sub_;
  eng::Ref<eng::HBoxContainer> chip_box_;
  eng::Ref<eng::ScrollContainer> scroll_;
  eng::Ref<eng::GridContainer> grid_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
