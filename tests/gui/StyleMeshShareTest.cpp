// A flat style box's cached mesh is held by the draw lists that paint it, not copied into them:
// the pixels are those of a copied mesh, and stay so after the cache lets the entry go.
#include <gtest/gtest.h>

#include "SoftSurface.h"
#include "engine/CanvasItem.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/StyleBoxFlat.h"

using namespace eng;

namespace {

std::shared_ptr<StyleBoxFlat> rounded_box() {
  auto box = std::make_shared<StyleBoxFlat>(Color::hex("f5b93d"));
  box->set_corner_radius_all(12);
  box->set_border_width_all(3);
  box->set_border_color(Color::hex("2a2440"));
  box->set_shadow(Color{0, 0, 0, 0.4f}, 5, {2, 4});
  return box;
}

std::vector<uint8_t> frame_of(Node* root) {
  SoftSurface s(160, 120);
  Renderer r(s.sdl);
  r.draw_tree(root, {160, 120}, {160, 120}, Color::rgb8(20, 10, 30));
  return s.read();
}

// Style boxes between plain fills and under a turned draw transform, either held by reference
// or copied vertex by vertex into the command.
struct Mixed : Node2D {
  std::shared_ptr<StyleBoxFlat> a = rounded_box(), b = rounded_box();
  bool copy = false;
  void paint(const StyleBoxFlat& box, Rect2 r) {
    if (!copy) return box.draw(*this, r);
    const auto& m = box.mesh_for(r.size);
    draw_mesh(m.verts, m.indices, nullptr, r.position);
  }
  void _draw() override {
    draw_rect({4, 4, 60, 14}, {0.2f, 0.7f, 0.9f, 0.8f});
    paint(*a, {10, 12, 70, 40});
    draw_circle({30, 70}, 12, {0.9f, 0.3f, 0.5f, 0.7f});
    draw_set_transform({90, 50}, 0.35, {1.2, 0.9});
    paint(*b, {-20, -10, 50, 36});
    draw_rect({-10, 0, 20, 8}, {1, 1, 1, 0.6f});
    paint(*a, {0, 20, 70, 40});
  }
};

TEST(StyleMeshShare, DrawListHoldsTheCachedMeshAndKeepsItPastEviction) {
  auto box = rounded_box();
  Panel panel;
  panel.add_theme_stylebox_override("panel", box);
  panel.set_size({120, 80});
  panel.update_draw_commands();
  ASSERT_EQ(panel.draw_commands().size(), 1u);
  const DrawCmd& cmd = panel.draw_commands()[0];
  ASSERT_EQ(cmd.meshes.size(), 1u);
  EXPECT_TRUE(cmd.verts.empty()) << "no vertex copied into the draw list";
  std::shared_ptr<const Mesh> held = box->shared_mesh_for({120, 80});
  EXPECT_EQ(cmd.meshes[0].mesh, held) << "the cache's own mesh";
  const auto before = frame_of(&panel);
  ASSERT_FALSE(before.empty());

  // Other sizes push the entry out of the cache; the draw list keeps it alive and unchanged.
  const Mesh* kept = held.get();
  const size_t kept_verts = kept->verts.size();
  held.reset();
  for (int i = 1; i <= 8; ++i) box->shared_mesh_for({120.0 + i, 80});
  EXPECT_NE(box->shared_mesh_for({120, 80}).get(), kept) << "evicted and built again";
  ASSERT_EQ(cmd.meshes[0].mesh.get(), kept);
  EXPECT_EQ(cmd.meshes[0].mesh.use_count(), 1) << "only the draw list holds it now";
  EXPECT_EQ(kept->verts.size(), kept_verts);
  EXPECT_EQ(frame_of(&panel), before);

  // A new size records a new mesh.
  panel.set_size({100, 60});
  panel.update_draw_commands();
  ASSERT_EQ(panel.draw_commands().size(), 1u);
  ASSERT_EQ(panel.draw_commands()[0].meshes.size(), 1u);
  const Mesh* resized = panel.draw_commands()[0].meshes[0].mesh.get();
  EXPECT_NE(resized, kept);
  EXPECT_EQ(resized, &box->mesh_for({100, 60}));
  EXPECT_NE(frame_of(&panel), before);
}

TEST(StyleMeshShare, SharedMeshesAmongFillsDrawLikeCopiedOnes) {
  Mixed shared, copied;
  copied.copy = true;
  shared.update_draw_commands();
  copied.update_draw_commands();
  ASSERT_EQ(shared.draw_commands().size(), copied.draw_commands().size());
  for (size_t i = 0; i < shared.draw_commands().size(); ++i) {
    const DrawCmd& s = shared.draw_commands()[i];
    const DrawCmd& c = copied.draw_commands()[i];
    EXPECT_TRUE(c.meshes.empty());
    EXPECT_EQ(s.meshes.size(), 3u);
    EXPECT_LT(s.verts.size(), c.verts.size());
    // Laid out in full, the shared command is the copied one.
    std::vector<Vertex> sv, cv;
    s.for_each_vertex([&](const Vertex& v) { sv.push_back(v); });
    c.for_each_vertex([&](const Vertex& v) { cv.push_back(v); });
    ASSERT_EQ(sv.size(), cv.size());
    ASSERT_EQ(s.vertex_count(), cv.size());
    for (size_t k = 0; k < sv.size(); ++k) {
      EXPECT_EQ(sv[k].x, cv[k].x) << k;
      EXPECT_EQ(sv[k].y, cv[k].y) << k;
    }
    std::vector<int> si, ci;
    s.append_indices(si, 5);
    c.append_indices(ci, 5);
    EXPECT_EQ(si, ci);
    EXPECT_EQ(s.index_count(), ci.size());
  }
  EXPECT_EQ(frame_of(&shared), frame_of(&copied));
}

}  // namespace
