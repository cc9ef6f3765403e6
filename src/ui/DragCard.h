// DragCard: a panel that stands for one gear piece and can be dragged onto a DropSlot.
//
// A press that travels more than the router's drag threshold (10 px) starts a drag: the payload
// is a GearPayload ({"gear_key": key}) and the preview is a copy of the card at 80 % opacity,
// held where the finger grabbed it. A press released without a drag is a tap: it calls `on_tap`
// with the key. The tap comes on the release, so a press that turns into a drag never opens
// anything. Children (picture, texts) should ignore the pointer so presses reach the card.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/PanelContainer.h"

/// The payload of a gear drag: a dictionary with the one key "gear_key".
using GearPayload = std::map<std::string, std::string>;

class DragCard : public eng::PanelContainer {
 public:
  explicit DragCard(std::string name = "DragCard");
  const char* kind() const override { return "DragCard"; }

  /// The gear piece this card stands for ("" by default: no drag starts).
  std::string gear_key;
  /// Called with gear_key on a tap (a press released without a drag).
  std::function<void(const std::string&)> on_tap;
  /// Builds the drag preview's face (a fresh card like this one); without it the preview is a
  /// plain panel of the card's size.
  std::function<std::unique_ptr<eng::Control>()> make_preview;
  /// Opacity of the drag preview.
  static constexpr float PREVIEW_ALPHA = 0.8f;

  /// The payload a drag of this card hands over ({"gear_key": gear_key}).
  GearPayload payload() const { return {{"gear_key", gear_key}}; }

  std::any _get_drag_data(eng::Vec2 at) override;
  void _gui_input(const eng::InputEvent& ev) override;
  void _pointer_cancelled() override;

 private:
  bool pressed_ = false;
};
