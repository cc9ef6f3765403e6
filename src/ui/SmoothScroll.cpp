/*
 * Turns pointer moves into a velocity, then _process spends it on the list once the finger is up.
 */
#include "ui/SmoothScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ScrollContainer.h"

eng::ScrollContainer* SmoothScroll::sc() const {
  return dynamic_cast<eng::ScrollContainer*>(sc_.get());
}

void SmoothScroll::setup(eng::ScrollContainer* target) {
  sc_ = eng::NodeRef(target);
  if (target) target->gui_input.connect([this](const eng::InputEvent& ev) { _input(ev); }, this);
  set_process(true);
}

void SmoothScroll::_input(const eng::InputEvent& ev) {
  switch (ev.type) {
    case eng::InputType::PointerDown:
      touching = true;
      vel = 0;
      last_y = ev.position.y;
      break;
    case eng::InputType::PointerUp:
      touching = false;
      break;
    case eng::InputType::PointerMove:
      if (touching) {
        double dy = ev.position.y - last_y;
        last_y = ev.position.y;
        // Goes halfway to the new speed to smooth jitter: two events of dy = -10 aim at 600 px/s
        // and give 300, then 450.
        vel += (-VEL_PER_PX * dy - vel) * 0.5;
      }
      break;
    default:
      break;
  }
}

void SmoothScroll::_process(double delta) {
  eng::ScrollContainer* list = sc();
  if (!list || touching || std::abs(vel) < MIN_VEL) return;
  // Whole pixels, cut towards zero; the list keeps the offset within its range.
  list->set_v_scroll(list->scroll_vertical() + std::trunc(vel * delta));
  // At 1/60 s a frame loses 7.5 %; the cap at 1 keeps a long frame (over 0.22 s) from reversing
  // the velocity.
  vel += (0.0 - vel) * std::min(1.0, DECAY * delta);
}
