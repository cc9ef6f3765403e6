/*
 * Assembles the road canvas from its layers and hands the moving parts to one driver. The
 * constructor makes the biome strip first, since the ground, the scenery plan and the lakes all
 * read it, then adds driver, ground, props and nodes in that order. Embers and effects wait for
 * _enter_tree and join the props layer, which puts them below the nodes.
 */
#include "screens/road/RoadMap.h"

#include <memory>

#include "engine/CanvasItem.h"
#include "engine/Random.h"
#include "engine/Sprite2D.h"
#include "game/Game.h"
#include "screens/road/RoadFx.h"
#include "screens/road/RoadGeometry.h"
#include "screens/road/RoadGround.h"
#include "screens/road/RoadNode.h"

namespace road {

RoadMap::RoadMap(const Game& g, double vw, PropCache& cache)
    : eng::Control("RoadMap"), cp_(map_cp(g.run_cp)), vw_(vw) {
  set_mouse_filter(eng::MouseFilter::Pass);
  const int64_t count = level_count(cp_);
  strip_ = std::make_unique<BiomeStrip>(count, [&g](int64_t l) { return g.adv_biome(l); });
  set_custom_minimum_size({vw, canvas_h(count)});
  // The driver has to exist before _build_props and _build_nodes, which register with it through
  // driver_.
  auto driver = std::make_unique<SwayDriver>();
  driver_ = eng::NodeRef(driver.get());
  add_child(std::move(driver));

  auto ground = std::make_unique<RoadGround>(*strip_, vw);
  ground->set_size({vw, canvas_h(count)});
  add_child(std::move(ground));
  scenery_ = plan_scenery(*strip_, vw, cache);
  _build_props();
  _build_nodes(g);
}

RoadMap::~RoadMap() = default;

SwayDriver* RoadMap::driver() const {
  return static_cast<SwayDriver*>(driver_.get());
}

LevelNode* RoadMap::node(int64_t l) const {
  auto* layer = nodes_.get();
  if (!layer || l < 1 || l > count()) return nullptr;
  // Relies on _build_nodes adding exactly one LevelNode per level in ascending order; any other
  // child in that layer would break both the index and the cast.
  return static_cast<LevelNode*>(layer->children()[static_cast<size_t>(l - 1)].get());
}

void RoadMap::_build_props() {
  auto props = std::make_unique<eng::Node2D>("Props");
  SwayDriver* sway = driver();
  // The wind need not repeat between visits: the sway draws from the process-wide generator.
  eng::Rng& wind = eng::global_rng();
  for (const Prop& p : scenery_.props) {
    auto s = std::make_unique<eng::Sprite2D>("Prop");
    s->set_texture(p.tex);
    s->set_centered(false);
    // Puts the middle of the picture's bottom edge at the node's origin, so position, scale and
    // lean all work from the prop's foot. A 64 by 80 texture gets the offset (-32, -80).
    s->set_offset({-p.tex->width() / 2.0, -static_cast<double>(p.tex->height())});
    s->set_position(p.base);
    s->set_scale({p.scale, p.scale});
    if (p.sway)
      sway->add(s.get(), wind.randf_range(0.015, 0.045), wind.randf_range(0, 1.4),
                wind.randf_range(1.0, 1.8), wind.randf_range(1.0, 1.8));
    props->add_child(std::move(s));
  }
  props_ = eng::NodeRef(props.get());
  add_child(std::move(props));
}

void RoadMap::_enter_tree() {
  // A map can enter a tree more than once; without the flag each entry would add a second set of
  // embers and count the lakes again.
  if (fx_built_) return;
  fx_built_ = true;
  _build_fx();
}

void RoadMap::_build_fx() {
  eng::Node* layer = props_.get();
  if (!layer) return;
  for (int64_t l = 1; l <= count(); ++l)
    if (auto c = lava_lake(*strip_, l, vw_)) {
      // The same strip and width as the ground's give the same centres, so the embers rise from
      // the painted lakes. lakes_ stays 0 until this has run.
      add_lava_particles(layer, *c);
      ++lakes_;
    }
  for (const Effect& e : scenery_.effects) add_effect(layer, e);
}

void RoadMap::_build_nodes(const Game& g) {
  auto layer = std::make_unique<eng::Control>("Nodes");
  layer->set_mouse_filter(eng::MouseFilter::Ignore);
  SwayDriver* sway = driver();
  const int64_t n = count();
  for (int64_t l = 1; l <= n; ++l) {
    std::vector<std::string> titles;
    for (const std::string& b : g.adv_bosses_for(l)) titles.push_back(Game::BOSS_INFO[b].title);
    auto node = std::make_unique<LevelNode>(l, cp_, eng::Vec2{node_x(l, vw_), lvl_y(l, n)}, titles);
    // Register before the move below empties the pointer. A peak of 0 means that this look does
    // not pulse.
    if (auto [peak, half] = node->pulse(); peak > 0) sway->add_pulse(node.get(), peak, half);
    layer->add_child(std::move(node));
  }
  nodes_ = eng::NodeRef(layer.get());
  add_child(std::move(layer));
}

}  // namespace road
