// The boss challenge (screen key "boss"), title "Boss Challenge": Grumbo, the giant hungry guest
// whose fed food carries over between attempts and who may be challenged again after a cooldown,
// and Dragoni, the daily event boss. The screen shows their state and hands the chosen boss to
// the Dinner by setting `Game::boss_requested` and showing "battle"; the Dinner clears the field
// and spawns the boss when it is built, so a refused switch leaves the request for next time.
//
// Every frame only Grumbo's countdown line, the challenge key's dimming and Dragoni's reset
// countdown follow the clock; everything else shows what it was when the screen was built.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/Screen.h"

class Game;

class BossScreen : public eng::Control, public Screen {
 public:
  /// The challenge key's face colour.
  static constexpr eng::Color GO_ORANGE = eng::Color::rgb8(0xf0, 0x78, 0x50);
  /// Dragoni's red (event line and key).
  static constexpr eng::Color DRAGON_RED = eng::Color::rgb8(0xd8, 0x4f, 0x4f);
  /// The greyed violet of the key once Dragoni has feasted today.
  static constexpr eng::Color FEASTED = eng::Color::rgb8(0x6b, 0x62, 0x8f);
  /// How the challenge key is dimmed while Grumbo is still full.
  static constexpr eng::Color DIM = eng::Color{0.6f, 0.6f, 0.68f, 1.0f};

  explicit BossScreen(Game& g);
  const char* kind() const override { return "BossScreen"; }

  /// "Reward: %d gems + %d gold\nDamage carries over if he escapes!" for a difficulty.
  static std::string reward_text(int64_t level);
  /// Grumbo's countdown line for `left` seconds of cooldown.
  static std::string countdown_text(int64_t left);

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  void _build();
  void _challenge();
  eng::NodeRef boss_timer_lbl_;
  eng::NodeRef go_btn_;
  eng::NodeRef dragon_timer_lbl_;
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
