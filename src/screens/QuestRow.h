// One row of the quest board: a panel with a square star stamp, a text column (title,
// description, an optional progress bar) and the claim key at the right. A finished row wears a
// warm gold face, its stamp pulses for as long as the row lives and a gold sparkle pops inside it
// every SPARKLE_S seconds while it is on screen. The row keeps no game state: the board builds
// it from the singleton and rebuilds it after a claim.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/PanelContainer.h"

namespace eng {
class Button;
class Control;
}  // namespace eng

/// The three looks of a claim key.
enum class ClaimState {
  Waiting,  ///< "…": disabled grey-violet
  Ready,    ///< "CLAIM": pressing it runs the claim
  Done,     ///< "done": green, takes no touches, not greyed
};

class QuestRow : public eng::PanelContainer {
 public:
  static constexpr double SPARKLE_S = 0.9;            ///< seconds between two sparkles
  static constexpr double STAMP_PX = 54;              ///< side of the stamp, px
  static constexpr eng::Vec2 CLAIM_SIZE = {102, 74};  ///< the claim key in every state, px

  /// What a row shows.
  struct Spec {
    std::string name;  ///< node name ("Ach_first_smile" ...)
    std::string title;
    std::string desc;
    bool bar = false;  ///< shows the progress bar of have / goal
    int64_t have = 0;
    int64_t goal = 1;
    eng::Color stamp;  ///< colour of the stamp's patch
    eng::Color claim;  ///< face of the key when ready
    ClaimState state = ClaimState::Waiting;
    bool finished = false;  ///< the gold face, the pulse and the sparkles
    std::function<void()> on_claim = {};
  };

  explicit QuestRow(Spec spec);
  const char* kind() const override { return "QuestRow"; }
  bool finished() const { return finished_; }

  void _enter_tree() override;
  void _process(double delta) override;

  /// The claim key (named "Claim"), CLAIM_SIZE in every state, caption size 18.
  static std::unique_ptr<eng::Button> _claim_btn(ClaimState state, eng::Color colour,
                                                 std::function<void()> action);
  /// The 34 px progress bar (named "Bar"): a dark trough, a fill inset 4 px to
  /// clamp(have / max(1, goal), 0, 1) of the inner width, the caption "%d / %d" of min(have, goal)
  /// and goal over it.
  static std::unique_ptr<eng::Control> _pbar(int64_t have, int64_t goal, eng::Color colour);
  /// A section divider (named "Divider"): a panel of its own colour with a white caption (22).
  static std::unique_ptr<eng::PanelContainer> _divider(const std::string& text, eng::Color colour);

  /// Face of an open row.
  static constexpr eng::Color OPEN_FACE = eng::Color::rgb8(0xf2, 0xe3, 0xc4);
  /// Face of a finished row.
  static constexpr eng::Color DONE_FACE = eng::Color::rgb8(0xe8, 0xcf, 0x7a);

 private:
  void _start_pulse();
  bool finished_ = false;
  double sparkle_t_ = 0;
  eng::Control* stamp_ = nullptr;  // children of this row: they live exactly as long as the row
  eng::Control* fx_ = nullptr;
};
