// The run board's heads-up display and level banner: the level, score and quota, customers,
// curse and nudges, the boss picture, the close (pause) and LAUNCH keys. It owns its labels on a
// touch-transparent full-screen layer; the screen hands it a snapshot of the level to show.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Button;
class Control;
class Label;
class Node;
class TextureRect;
}  // namespace eng
class Game;

class RunHud {
 public:
  /// What the HUD shows.
  struct View {
    int64_t lvl = 1, score = 0, quota = 0, balls_left = 0, nudges = 0;
    int in_play = 0;
    std::string boss, curse;
    bool launch_shown = false;  ///< a launch is awaited, customers remain, no overlay
  };
  /// "LV %d", or "\u2620 LV %d" on a boss level.
  static std::string level_text(int64_t lvl, bool boss_level);
  /// One dot per customer to launch (at most 12), then "  +%d" with those in play.
  static std::string customers_text(int64_t balls_left, int in_play);
  /// The curse's name, then "NUDGE x%d" while nudges remain (two spaces after a name).
  static std::string curse_text(const std::string& curse, int64_t nudges);

  /// Builds the HUD over a screen of `size` px whose board rectangle starts `inset_x` from the
  /// sides and `inset_bottom` above the foot. The keys call back while `owner` lives.
  void build(eng::Control* parent, eng::Vec2 size, double inset_x, double inset_bottom,
             std::function<void()> on_close, std::function<void()> on_launch, eng::Node* owner);
  /// Shows the view; the boss picture is fetched only when the boss changes.
  void update(const View& v, Game& g);
  /// The level banner ("LEVEL %d" / "Reach %d", or the boss and its curse) across the screen at
  /// 36 % of its height: 1.6 s, a 0.5 s fade, then it frees itself.
  static void banner(eng::Control* parent, eng::Vec2 size, const View& v);

  eng::Button* launch_button() const;
  eng::Button* close_button() const;

 private:
  eng::Ref<eng::Label> lv_, score_, quota_, cust_, curse_;
  eng::Ref<eng::TextureRect> boss_pic_;
  eng::Ref<eng::Button> launch_, close_;
  std::string boss_shown_;
};
