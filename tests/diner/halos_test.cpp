// The dots' halo layer: its clock-driven beat follows the looping tween each halo used to run,
// and it draws one halo per live dot, tinted by the dot (a sleeping dot's halo fades with it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/CanvasItem.h"
#include "engine/Image.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "screens/board/DotHalos.h"

using board::DotHalos;

TEST(DotHalos, BeatMatchesTheLoopingTween) {
  for (double hold : {0.0, 0.37, 1.39}) {
    SCOPED_TRACE(hold);
    eng::Node2D halo;
    halo.set_modulate({1, 1, 1, 0.5f});
    eng::Tween tw(&halo);
    tw.set_loops(0);
    tw.tween_interval(hold);
    tw.tween_property(&halo, "modulate:a", 0.2, 0.8).trans(eng::Trans::Sine);
    tw.tween_property(&halo, "modulate:a", 0.6, 0.8).trans(eng::Trans::Sine);
    const double dt = 1.0 / 60.0;
    double worst = 0;
    for (int f = 1; f <= 60 * 8; ++f) {  // several beats
      tw.step(dt);
      const double want = halo.modulate().a;
      worst = std::max(worst, std::abs(DotHalos::alpha_at(f * dt, hold) - want));
    }
    // The tween lands on step ends a frame's fraction apart from the exact curve.
    EXPECT_LT(worst, 0.02);
  }
}

TEST(DotHalos, OneHaloPerLiveDotTintedByTheDot) {
  eng::Node2D layer;
  auto tex = eng::Texture::from_image(eng::Image(128, 128));
  auto* halos = layer.add<DotHalos>("Halos", tex);
  auto* awake = layer.add<eng::Node2D>("A");
  auto* asleep = layer.add<eng::Node2D>("B");
  auto* gone = layer.add<eng::Node2D>("C");
  awake->set_position({100, 50});
  asleep->set_position({200, 50});
  asleep->set_modulate({1, 1, 1, 0.07f});
  halos->add(awake, 1.0);
  halos->add(asleep, 1.0);
  halos->add(gone, 1.0);
  layer.remove_child(gone);  // freed: its halo is not drawn
  halos->set_start(DotHalos::now());
  halos->update_draw_commands();
  // Quads of one texture may share a command: gather the vertices and split them per halo.
  std::vector<eng::Vertex> verts;
  for (const auto& c : halos->draw_commands())
    verts.insert(verts.end(), c.verts.begin(), c.verts.end());
  ASSERT_FALSE(verts.empty());
  ASSERT_EQ(verts.size() % 2, 0u);  // two halos, the freed dot's left out
  const size_t per = verts.size() / 2;
  const double side = 128 * DotHalos::SCALE;
  for (size_t i = 0; i < 2; ++i) {
    float x0 = 1e9f, x1 = -1e9f;
    for (size_t k = i * per; k < (i + 1) * per; ++k)
      x0 = std::min(x0, verts[k].x), x1 = std::max(x1, verts[k].x);
    EXPECT_NEAR(x1 - x0, side, 1e-3);
    EXPECT_NEAR((x0 + x1) / 2, i == 0 ? 100 : 200, 1e-3);
    EXPECT_NEAR(verts[i * per].color.a, i == 0 ? 0.5 : 0.5 * 0.07, 1e-6);
  }
}
