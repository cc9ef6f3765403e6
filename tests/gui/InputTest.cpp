// Input routing: capture, pointer filters, layers and popups, the scroll list's dead zone,
// hover, drag and drop, focus and typing.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/GuiInput.h"
#include "engine/LineEdit.h"
#include "engine/Panel.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::reset_default_theme();
    tree = std::make_unique<SceneTree>();
    tree->unhandled_input.connect(
        [this](const InputEvent& ev) { unhandled += ev.type == InputType::PointerDown ? 1 : 0; });
  }
  void send(InputType t, Vec2 p, bool pressed, int pointer = 0) {
    InputEvent ev;
    ev.type = t;
    ev.position = p;
    ev.delta = p - last_;
    ev.pressed = pressed;
    ev.pointer = pointer;
    last_ = p;
    tree->deliver_input(ev);
  }
  void down(Vec2 p) { send(InputType::PointerDown, p, true); }
  void move(Vec2 p, bool pressed = true) { send(InputType::PointerMove, p, pressed); }
  void up(Vec2 p) { send(InputType::PointerUp, p, false); }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }

  /// A button at `r` that counts its signals.
  struct Counted {
    Button* b;
    int pressed = 0, down = 0, up = 0, entered = 0, exited = 0;
  };
  std::unique_ptr<Counted> button(Node* parent, Rect2 r, const char* name = "B") {
    auto c = std::make_unique<Counted>();
    c->b = parent->add<Button>(name, name);
    c->b->set_rect(r);
    Counted* raw = c.get();
    c->b->pressed.connect([raw] { ++raw->pressed; });
    c->b->button_down.connect([raw] { ++raw->down; });
    c->b->button_up.connect([raw] { ++raw->up; });
    c->b->mouse_entered.connect([raw] { ++raw->entered; });
    c->b->mouse_exited.connect([raw] { ++raw->exited; });
    return c;
  }

  std::unique_ptr<SceneTree> tree;
  int unhandled = 0;  // presses that no control took
  Vec2 last_;
};

}  // namespace

TEST_F(InputTest, PressIsCapturedAndFiresOnlyOnReleaseInside) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  auto b = button(tree->root(), {200, 0, 100, 100}, "B");
  tap({50, 50});
  EXPECT_EQ(a->pressed, 1);
  // Pressed on A, dragged over B and released there: A ends its press without firing and B
  // never hears of it.
  down({50, 50});
  EXPECT_TRUE(a->b->is_pressing());
  move({150, 50});
  move({250, 50});
  EXPECT_EQ(tree->gui().capture(), a->b);
  up({250, 50});
  EXPECT_EQ(a->pressed, 1);
  EXPECT_EQ(a->down, 2);
  EXPECT_EQ(a->up, 2);
  EXPECT_EQ(b->down + b->up + b->pressed, 0);
  // Sliding off and back on before the release still fires.
  down({50, 50});
  move({150, 50});
  move({60, 60});
  up({60, 60});
  EXPECT_EQ(a->pressed, 2);
  EXPECT_EQ(unhandled, 0);
}

TEST_F(InputTest, PassAndIgnoreFilters) {
  auto* screen = tree->root()->add<Control>("Screen");
  screen->set_rect({0, 0, 1080, 1920});
  screen->set_mouse_filter(MouseFilter::Pass);
  auto key = button(screen, {100, 100, 200, 100});
  // A child that lets touches through to the button (a gloss band), and one that ignores them.
  auto* gloss = key->b->add<Panel>("Gloss");
  gloss->set_rect({0, 0, 200, 40});
  gloss->set_mouse_filter(MouseFilter::Pass);
  auto* overlay = screen->add<Control>("FxLayer");
  overlay->set_rect({0, 0, 1080, 1920});
  overlay->set_mouse_filter(MouseFilter::Ignore);
  tap({150, 110});  // on the gloss: handed on to the button
  EXPECT_EQ(key->pressed, 1);
  tap({150, 180});  // below the gloss
  EXPECT_EQ(key->pressed, 2);
  EXPECT_EQ(tree->gui().control_at({150, 110}), gloss);

  // A sibling with filter Pass above the button takes the press; it goes to its parent (the
  // screen, Pass too) and then out as unhandled input, never to the button beneath.
  auto* pass = screen->add<Control>("PassOverlay");
  pass->set_rect({100, 100, 200, 100});
  pass->set_mouse_filter(MouseFilter::Pass);
  int seen = 0;
  pass->gui_input.connect([&](const InputEvent& ev) {
    if (ev.type == InputType::PointerDown) {
      ++seen;
      EXPECT_EQ(ev.position, Vec2(50, 50)) << "positions are local to the control";
    }
  });
  tap({150, 150});
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(key->pressed, 2);
  EXPECT_EQ(unhandled, 1);
  // Filter Stop ends the hand-on: nothing unhandled.
  pass->set_mouse_filter(MouseFilter::Stop);
  tap({150, 150});
  EXPECT_EQ(unhandled, 1);
  // Nothing under the pointer at all.
  screen->set_mouse_filter(MouseFilter::Ignore);
  tap({900, 1500});
  EXPECT_EQ(unhandled, 2);
}

TEST_F(InputTest, HitTestingFollowsLayersPopupsAndZ) {
  auto* main = tree->root()->add<Control>("Main");
  main->set_rect({0, 0, 1080, 1920});
  main->set_mouse_filter(MouseFilter::Ignore);
  auto content = button(main, {0, 0, 400, 400}, "Content");
  auto* fx = main->add<CanvasLayer>(90, "FxCanvas");
  auto fx_btn = button(fx, {300, 300, 200, 200}, "Fx");
  // A popup added to the window root after Main covers the content but not layer 90.
  auto popup = button(tree->root(), {100, 100, 400, 400}, "Popup");
  EXPECT_EQ(tree->gui().control_at({50, 50}), content->b);
  EXPECT_EQ(tree->gui().control_at({150, 150}), popup->b);
  EXPECT_EQ(tree->gui().control_at({350, 350}), fx_btn->b);
  fx->set_visible(false);
  EXPECT_EQ(tree->gui().control_at({350, 350}), popup->b);
  // z-index lifts an earlier sibling above a later one.
  content->b->set_z_index(5);
  EXPECT_EQ(tree->gui().control_at({150, 150}), content->b);
  // Clipping: a child outside its clipping parent is not under the pointer.
  auto* clip = tree->root()->add<Control>("Clip");
  clip->set_rect({600, 600, 100, 100});
  clip->set_clip_contents(true);
  clip->set_mouse_filter(MouseFilter::Ignore);
  auto inside = button(clip, {50, 50, 200, 200}, "Inside");
  EXPECT_EQ(tree->gui().control_at({680, 680}), inside->b);
  EXPECT_EQ(tree->gui().control_at({750, 750}), nullptr);
}

TEST_F(InputTest, ScrollListTakesTheDragFromAButtonAfterItsDeadZone) {
  auto* sc = tree->root()->add<ScrollContainer>("List");
  sc->set_rect({0, 0, 400, 300});
  sc->set_scroll_deadzone(42);
  auto* col = sc->add<VBoxContainer>();
  col->set_separation(0);
  std::vector<std::unique_ptr<Counted>> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(button(col, {}, "Row"));
    rows.back()->b->set_custom_minimum_size({0, 100});
  }
  int list_saw_down = 0, started = 0, ended = 0;
  sc->gui_input.connect(
      [&](const InputEvent& ev) { list_saw_down += ev.type == InputType::PointerDown; });
  sc->scroll_started.connect([&] { ++started; });
  sc->scroll_ended.connect([&] { ++ended; });
  Control::flush_layout();
  ASSERT_EQ(sc->max_v_scroll(), 700);

  // A tap on a row presses it.
  tap({100, 150});
  EXPECT_EQ(rows[1]->pressed, 1);
  EXPECT_EQ(list_saw_down, 1) << "the list watches presses on its children";

  // A drag within the dead zone leaves the press with the button.
  down({100, 250});
  move({100, 220});
  EXPECT_TRUE(rows[2]->b->is_pressing());
  EXPECT_EQ(sc->scroll_vertical(), 0);
  // Past 42 px the list takes over: the button forgets its press, the list follows the finger.
  move({100, 200});
  EXPECT_FALSE(rows[2]->b->is_pressing());
  EXPECT_EQ(rows[2]->up, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(tree->gui().capture(), sc);
  move({100, 150});
  EXPECT_EQ(sc->scroll_vertical(), 50);
  up({100, 150});
  EXPECT_EQ(rows[2]->pressed, 0) << "a drag that became a scroll never fires the button";
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(unhandled, 0);

  // Sideways drags never scroll a vertical list.
  down({100, 250});
  move({300, 250});
  EXPECT_TRUE(rows[2]->b->is_pressing() || rows[3]->b->is_pressing());
  up({300, 250});
  EXPECT_EQ(sc->scroll_vertical(), 50);
}

TEST_F(InputTest, HoverEntersAndExitsAndStaysWithThePress) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  auto b = button(tree->root(), {200, 0, 100, 100}, "B");
  move({50, 50}, false);
  EXPECT_EQ(a->entered, 1);
  EXPECT_TRUE(a->b->is_hovered());
  EXPECT_EQ(a->b->draw_mode(), ButtonDrawMode::Hover);
  move({250, 50}, false);
  EXPECT_EQ(a->exited, 1);
  EXPECT_EQ(b->entered, 1);
  // While A holds a press, B is not hovered when the finger passes over it.
  move({50, 50}, false);
  down({50, 50});
  EXPECT_EQ(a->b->draw_mode(), ButtonDrawMode::Pressed);
  move({250, 50});
  EXPECT_EQ(a->exited, 2);
  EXPECT_EQ(b->entered, 1);
  EXPECT_EQ(a->b->draw_mode(), ButtonDrawMode::Normal) << "a press dragged off shows the rest face";
  up({250, 50});
  EXPECT_EQ(b->entered, 2) << "after the release the pointer hovers what it is over";
}

TEST_F(InputTest, DisablingOrHidingDuringAPressCancelsIt) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  down({50, 50});
  a->b->set_disabled(true);
  EXPECT_EQ(a->up, 1);
  a->b->set_disabled(false);
  up({50, 50});
  EXPECT_EQ(a->pressed, 0);
  down({50, 50});
  a->b->hide();
  EXPECT_EQ(a->up, 2);
  a->b->show();
  up({50, 50});
  EXPECT_EQ(a->pressed, 0);
}

TEST_F(InputTest, DragAndDropBetweenControls) {
  auto* source = tree->root()->add<Control>("Card");
  source->set_rect({0, 0, 100, 100});
  bool last_ok = false;
  source->drag_data_fn = [&](Vec2 at) -> std::any {
    auto preview = std::make_unique<Control>("Preview");
    preview->set_rect({-10, -10, 20, 20});
    source->set_drag_preview(std::move(preview));
    return std::string("card:") + std::to_string(int(at.x));
  };
  struct Slot : Control {
    bool accepts = true;
    std::string got;
    bool _can_drop_data(Vec2, const std::any& d) const override {
      return accepts && d.type() == typeid(std::string);
    }
    void _drop_data(Vec2, const std::any& d) override { got = std::any_cast<std::string>(d); }
  };
  auto* slot = tree->root()->add<Slot>();
  slot->set_rect({300, 0, 100, 100});
  // How the drag ended shows in is_drag_successful() after the release.
  down({20, 50});
  move({25, 50});
  EXPECT_FALSE(tree->gui().dragging()) << "not past the drag threshold yet";
  move({60, 50});
  ASSERT_TRUE(tree->gui().dragging());
  Node* layer = tree->root()->find_child("GuiTopLayer");
  ASSERT_NE(layer, nullptr);
  auto* preview = dynamic_cast<Control*>(layer->find_child("Preview"));
  ASSERT_NE(preview, nullptr);
  move({340, 50});
  EXPECT_EQ(preview->position(), Vec2(330, 40)) << "the preview keeps its offset from the pointer";
  up({340, 50});
  EXPECT_FALSE(tree->gui().dragging());
  last_ok = tree->gui().drag_successful();
  EXPECT_TRUE(last_ok);
  EXPECT_EQ(slot->got, "card:20") << "drag data comes from where the press began";
  // A slot that refuses: nothing is dropped.
  slot->accepts = false;
  slot->got.clear();
  down({20, 50});
  move({340, 50});
  move({345, 50});
  up({345, 50});
  EXPECT_FALSE(tree->gui().drag_successful());
  EXPECT_EQ(slot->got, "");
  tree->iteration(1.0 / 60);  // frees the previews
  EXPECT_EQ(layer->child_count(), 0);
}

TEST_F(InputTest, TapFocusesATextFieldThatTakesTyping) {
  auto* field = tree->root()->add<LineEdit>("Name");
  field->set_rect({0, 0, 400, 60});
  field->set_max_length(6);
  std::string changed, submitted;
  field->text_changed.connect([&](const std::string& t) { changed = t; });
  field->text_submitted.connect([&](const std::string& t) { submitted = t; });
  auto type = [&](const std::string& s) {
    InputEvent ev;
    ev.type = InputType::Text;
    ev.text = s;
    tree->deliver_input(ev);
  };
  auto key = [&](EditKey k) {
    InputEvent ev;
    ev.type = InputType::Key;
    ev.key = k;
    tree->deliver_input(ev);
  };
  type("ignored");
  EXPECT_EQ(field->text(), "") << "no focus, no typing";
  tap({390, 30});
  EXPECT_TRUE(field->has_focus());
  type("Glim");
  type("my€x");
  EXPECT_EQ(field->text(), "Glimmy") << "cut at six characters";
  key(EditKey::Backspace);
  key(EditKey::Home);
  key(EditKey::Delete);
  EXPECT_EQ(field->text(), "limm");
  EXPECT_EQ(changed, "limm");
  type("é");
  EXPECT_EQ(field->text(), "élimm");
  key(EditKey::Enter);
  EXPECT_EQ(submitted, "élimm");
  tap({500, 500});
  EXPECT_FALSE(field->has_focus()) << "a tap elsewhere ends the editing";
}

TEST_F(InputTest, TooltipShowsAfterTheDelayAndHidesOnPress) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  a->b->set_tooltip_text("Buy more seats");
  auto* popup = tree->root()->add<Control>("Popup");  // the newest overlay on the root
  move({50, 50}, false);
  for (int i = 0; i < 5; ++i) tree->iteration(0.1);
  Node* layer = tree->root()->find_child("GuiTopLayer");
  EXPECT_TRUE(!layer || layer->child_count() == 0) << "not before the delay";
  for (int i = 0; i < 2; ++i) tree->iteration(0.1);
  layer = tree->root()->find_child("GuiTopLayer");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->child_count(), 1);
  EXPECT_EQ(tree->root()->child(-1), popup) << "the router's layer never becomes the newest child";
  down({50, 50});
  tree->iteration(1.0 / 60);
  EXPECT_EQ(layer->child_count(), 0) << "a press hides the tip";
  up({50, 50});
}

TEST_F(InputTest, ALiftedFingerLeavesNoHover) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  InputEvent ev;
  ev.touch = true;
  ev.position = {50, 50};
  ev.type = InputType::PointerDown;
  ev.pressed = true;
  tree->deliver_input(ev);
  EXPECT_TRUE(a->b->is_hovered());
  ev.type = InputType::PointerUp;
  ev.pressed = false;
  tree->deliver_input(ev);
  EXPECT_EQ(a->pressed, 1);
  EXPECT_FALSE(a->b->is_hovered()) << "a tapped key does not keep its hover face";
  EXPECT_EQ(a->b->draw_mode(), ButtonDrawMode::Normal);
  EXPECT_EQ(a->exited, 1);
}

// A release the platform never sent (the window lost the finger, a dialog took it) must not
// leave the old press stuck: the next press on the same pointer ends it first.
TEST_F(InputTest, LostReleaseEndsTheOldPressOnTheNextPress) {
  auto a = button(tree->root(), {0, 0, 100, 100}, "A");
  auto b = button(tree->root(), {200, 0, 100, 100}, "B");
  down({50, 50});
  ASSERT_TRUE(a->b->is_pressing());
  down({250, 50});  // no release came for A
  EXPECT_FALSE(a->b->is_pressing());
  EXPECT_EQ(a->up, 1);
  EXPECT_EQ(tree->gui().capture(), b->b);
  up({250, 50});
  EXPECT_EQ(b->pressed, 1);
  EXPECT_EQ(a->pressed, 0);
  EXPECT_EQ(a->b->draw_mode(), ButtonDrawMode::Normal);
  // The same on one button: the second press restarts it, one release fires it once.
  down({50, 50});
  down({50, 50});
  up({50, 50});
  EXPECT_EQ(a->pressed, 1);
  EXPECT_EQ(a->down, a->up);
}

// The wheel scrolls a list from over its buttons, but never through a control that blocks the
// pointer on top of it (a dimmed popup): what is under a popup stays where it was.
TEST_F(InputTest, WheelScrollsUnderButtonsButNotThroughABlockingLayer) {
  auto* sc = tree->root()->add<ScrollContainer>("List");
  sc->set_rect({0, 0, 400, 300});
  auto* col = sc->add<VBoxContainer>();
  col->set_separation(0);
  std::vector<std::unique_ptr<Counted>> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(button(col, {}, "Row"));
    rows.back()->b->set_custom_minimum_size({0, 100});
  }
  Control::flush_layout();
  ASSERT_EQ(sc->max_v_scroll(), 700);
  auto wheel = [&](Vec2 at, double notches) {
    InputEvent ev;
    ev.type = InputType::Wheel;
    ev.position = at;
    ev.delta = {0, notches};
    tree->deliver_input(ev);
  };
  wheel({100, 150}, -1);  // over a row, which stops pointer presses
  EXPECT_EQ(sc->scroll_vertical(), ScrollContainer::WHEEL_STEP);

  struct Case {
    const char* what;
    MouseFilter filter;
    bool scrolls;
  };
  const Case cases[] = {
      {"a blocking layer keeps the wheel", MouseFilter::Stop, false},
      {"a passing layer hands nothing to a sibling beneath", MouseFilter::Pass, false},
      {"an ignored layer is not there for the pointer", MouseFilter::Ignore, true},
  };
  for (const Case& c : cases) {
    auto* dim = tree->root()->add<Panel>("Dim");
    dim->set_rect({0, 0, 400, 300});
    dim->set_mouse_filter(c.filter);
    const double before = sc->scroll_vertical();
    wheel({100, 150}, -1);
    EXPECT_EQ(sc->scroll_vertical() != before, c.scrolls) << c.what;
    EXPECT_EQ(rows[1]->down + rows[2]->down, 0) << c.what;
    dim->free_now();
  }
}
