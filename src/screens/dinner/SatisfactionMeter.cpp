/*
 * Turns one feeding into a new satisfaction amount on the guest's record and mirrors the result on
 * the HUD. The arithmetic lies in DinnerRules: the new amount is divided by the guest's need, and
 * bar, percent, happiness and bubble are all drawn from the one view computed for that ratio. The
 * record is updated with or without a HUD, and the stage it last held decides whether the stage
 * sound plays.
 */
#include "screens/dinner/SatisfactionMeter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Node.h"
#include "game/Game.h"
#include "screens/DinnerRules.h"
#include "screens/GuestHud.h"
#include "screens/GuestRecord.h"
#include "ui/UILib.h"

using eng::Color;

const std::array<Color, 5> SatisfactionMeter::SAT_COLORS = {
    Color::hex("7ec96b"), Color::hex("f5c542"), Color::hex("f07850"), Color::hex("ff7ad9"),
    Color::hex("8ecff0")};
const std::array<SatisfactionMeter::BubbleStage, 5> SatisfactionMeter::BUBBLE_STAGES = {{
    {DinnerRules::STAGE_FROM[0], "assets/ui/ic_thumb.svg"},
    {DinnerRules::STAGE_FROM[1], "assets/ui/bub_smile.svg"},
    {DinnerRules::STAGE_FROM[2], "assets/ui/bub_heart.svg"},
    {DinnerRules::STAGE_FROM[3], "assets/ui/bub_love.svg"},
    {DinnerRules::STAGE_FROM[4], "assets/ui/bub_drool.svg"},
}};

namespace {
/// The bubble picture of a stage (-1: the dim thumb).
const char* stage_picture(int stage) {
  if (stage < 0) return SatisfactionMeter::BUBBLE_STAGES[0].picture;
  return SatisfactionMeter::BUBBLE_STAGES[std::min(stage, 4)].picture;
}
}  // namespace

int SatisfactionMeter::stage_for(double ratio) {
  return DinnerRules::stage_for(ratio);
}

GuestHud* SatisfactionMeter::hud_of(eng::Node* ball) {
  // A child of that name but of another type also gives nullptr.
  return ball ? dynamic_cast<GuestHud*>(ball->find_child("HUD")) : nullptr;
}

void SatisfactionMeter::add(Game& g, GuestRecord& rec, GuestHud* hud, int power) {
  const double need = DinnerRules::need_of(g.sat_need(), rec.needmult);
  // A floor id that is not found counts as factor 1.
  const double floor_sat = Game::FLOORS[g.floor_id].found() ? Game::FLOORS[g.floor_id].sat : 1.0;
  rec.sat = DinnerRules::sat_after(rec.sat, need, power, floor_sat, g.codex_sat_mult(),
                                   g.overfill_step());
  // rec.sat is an amount and becomes a ratio only here; a need of 0 or less reads as ratio 0
  // instead of dividing.
  const DinnerRules::SatView v = DinnerRules::sat_view(need > 0 ? rec.sat / need : 0.0);

  if (hud) {
    hud->set_bar(v.bar_w, SAT_COLORS[v.color_i]);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d%%", v.pct);
    hud->set_percent(buf);
    hud->set_happy(v.happy > 0 ? std::to_string(v.happy) : std::string(),
                   v.happy >= 10 ? UILib::GOLD : Color::hex("dcd7ef"));
    // Hungry shows the dim thumb; each stage its own picture at full opacity.
    hud->set_bubble(v.stage < 0 ? hud->bubble() : stage_picture(v.stage), v.stage < 0 ? 0.4 : 1.0);
  }
  rec.happy_lv = v.happy;
  // This must run before bstage is overwritten below. A jump over several stages plays one sound,
  // whose third argument follows the stage reached: 1.10 for stage 2, 1.20 for stage 4.
  if (v.stage > rec.bstage) g.sfx("tasty", -3.0, 1.0 + 0.05 * std::max(0, v.stage));
  rec.bstage = v.stage;
}

void SatisfactionMeter::boss_bar(GuestHud* hud, double ratio) {
  if (hud) hud->set_bar(DinnerRules::SAT_BAR_W * std::clamp(ratio, 0.0, 1.0), Color::hex("f07850"));
}
