// CodexDossier: the Codex's file of one guest type or boss, opened by a tap on its tile. An
// overlay layer (draw order 96) that belongs to the Codex screen itself, so it goes with the
// screen and the shell's back button (which closes only the window root's overlays) leaves it
// alone. A dimming sheet takes every tap outside the panel and does nothing with it; "CLOSE"
// removes the layer through the deferred queue (the key's own press is still running then).
//
// Logged: the portrait, the name in capitals and four sections "FAVOURITE FOOD", "FILE",
// "LIKES" and "LOGGED BONUS". Not logged: a silhouette, "???" and three sections of "???" (no
// bonus is shown for what has not been earned).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/CanvasItem.h"
#include "engine/Math.h"
#include "shell/DossierRecord.h"

namespace eng {
class PanelContainer;
}

class CodexDossier : public eng::CanvasLayer {
 public:
  /// Draw order of the layer.
  static constexpr int LAYER = 96;
  /// Colour of the dimming sheet.
  static constexpr eng::Color DIM{0.04f, 0.03f, 0.09f, 0.86f};
  /// Tint of a portrait not logged yet (also the tiles').
  static constexpr eng::Color SILHOUETTE{0.05f, 0.04f, 0.09f, 0.95f};

  /// The dossier of `kind` ("cust" or "boss") `id`, logged or not, from the shell's record `d`
  /// (std::nullopt without a shell). Its widgets are built at once.
  CodexDossier(const std::string& kind, const std::string& id, bool logged,
               const std::optional<DossierRecord>& d);
  const char* kind() const override { return "CodexDossier"; }

  /// One section: a dark panel with the heading in `colour` over the wrapped body.
  static std::unique_ptr<eng::PanelContainer> _para(const std::string& head,
                                                    const std::string& body, eng::Color colour);
  /// Removes the layer at the deferred step of this frame (once).
  void _close();

 private:
  bool closing_ = false;
};
