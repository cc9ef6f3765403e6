// Effects and small widgets that the card code uses and that the toolkit has not published yet:
// star rows and tiers, the shard pill, sparkles, rings, particles, shakes, pop texts, the stat
// card, the star-up take-over and level-up arrows. Internal to the card sources; each helper
// gives way to the toolkit's own operation of the same name once that exists.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Node;
class Control;
class HBoxContainer;
class PanelContainer;
}  // namespace eng
class Game;

namespace card_fx {

/// Colour of a star tier 0..4 (Silver, Gold, Epic, Super, Legendary); clamped.
eng::Color tier_color(int tier);
/// Name of a star tier 0..4; clamped.
const char* tier_name(int tier);
/// Colour of an unlit star.
inline constexpr eng::Color DIM_STAR{0.32f, 0.30f, 0.45f, 1.0f};

/// A centred row of five stars (2 px apart) of `px` for the card's star count.
std::unique_ptr<eng::HBoxContainer> star_row(Game* game, const std::string& id, double px = 34);
/// The small progress pill: a CYAN bar from 0 to maxv under an outlined caption.
std::unique_ptr<eng::PanelContainer> progress_pill(double value, double maxv,
                                                   const std::string& text, int height = 26);
/// One spinning diamond shooting off from pos (parent px) and fading.
void spawn_sparkle(eng::Node* parent, eng::Vec2 pos, eng::Color color);
/// A soft ring growing from start to end scale and fading over secs, at draw order z.
void ripple(eng::Node* parent, eng::Vec2 pos, eng::Color color, double start_scale,
            double end_scale, double secs, int z);
/// A burst of `count` squares at pos.
void particles(eng::Node* parent, eng::Vec2 pos, eng::Color color, int count, double spread,
               double secs, int z);
/// Jolts a control about its place for secs and puts it back exactly.
void shake(eng::Control* node, double amount, double secs);
/// Fat letters centred on pos that pop in, drift up and swell away.
void pop_text(eng::Node* parent, eng::Vec2 pos, const std::string& text, eng::Color color,
              int size_px);
/// The stat card on a tap-away layer at draw order 96 over the host's window.
void stat_popup(eng::Node* host, const std::string& title, const std::string& sub,
                const std::vector<std::pair<std::string, std::string>>& rows, eng::Color color);
/// The star-up take-over on a tap-away layer at draw order 97.
void star_up_fx(eng::Node* host, int star_index, eng::Color tier_color);
/// Fourteen arrows rising over the host.
void lvlup_arrows(eng::Control* host);

}  // namespace card_fx
