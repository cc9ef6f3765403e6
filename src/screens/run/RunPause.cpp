#include "screens/run/RunPause.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "screens/RunScreen.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

void RunPause::open() {
  eng::Control* ov = s_._overlay_layer(s_._make_overlay("Pause", true));
  const Vec2 s = s_.overlay_size();
  const double y0 = s.y * 0.30;
  auto line = [ov, s](const std::string& text, int px, Color c, double y) {
    auto l = UILib::outline_label(text, px, c);
    l->set_position({20, y});
    l->set_size({s.x - 40, px * 1.5});
    l->set_horizontal_alignment(eng::HAlign::Center);
    l->set_autowrap_mode(eng::AutowrapMode::Word);
    l->set_mouse_filter(eng::MouseFilter::Ignore);
    ov->add_child(std::move(l));
  };
  line(TITLE, 48, RunCabinet::NEON_B, y0);
  line(NOTE, 20, Color::hex("e8dcff"), y0 + 80);
  const char* labels[] = {RESUME, TO_MAP, GIVE_UP};
  const Color cols[] = {RunCabinet::NEON_A.darkened(0.25f), Color::hex("5b4a8a"),
                        Color::hex("d8413a")};
  for (int i = 0; i < 3; ++i) {
    auto b = UILib::big_button(labels[i], cols[i], 24);
    b->set_name(labels[i]);
    b->set_size({260, 60});
    b->set_position({s.x / 2 - 130, y0 + 170 + 80.0 * i});
    const std::string label = labels[i];
    b->pressed.connect(
        [this, label, ov_ref = eng::NodeRef(ov)] {
          // Acts only while the menu is still the open overlay: a rewards or RUN OVER overlay
          // that replaced it, or a second tap, is left alone.
          s_.tree()->call_deferred([self = eng::Ref<RunScreen>(&s_), label, ov_ref] {
            if (auto* r = self.get(); r && r->overlay_is(ov_ref.get())) r->pause.choose(label);
          });
        },
        ov);
    ov->add_child(std::move(b));
  }
}

void RunPause::choose(const std::string& label) {
  if (label == RESUME) {
    s_._close_overlay();
  } else if (label == TO_MAP) {
    // The run record stays as it is: the level restarts on return.
    if (ShellApi* shell = ShellApi::find()) shell->show_screen("adventure");
  } else if (label == GIVE_UP) {
    s_._close_overlay();
    s_.give_up();
  }
}
