// A gallery page of the UI toolkit (`glimmy --gallery toolkit`): the floor tiers, the HUD
// pills, big buttons in both fonts with their depth faces (resting, pressed, disabled), pills
// and badges with numbers, the pop text, the achievement toast and floating texts wearing each
// of their icons. Built for looking at by eye and for screenshots.
#pragma once
#include <memory>

#include "engine/Control.h"

class ToolkitGallery : public eng::Control {
 public:
  ToolkitGallery();
  const char* kind() const override { return "ToolkitGallery"; }
  void _ready() override;

 private:
  void _build();
  void _spawn_floaters();
  void _spawn_pops();

  eng::Ref<eng::Control> float_stage_;
  eng::Ref<eng::Control> pop_stage_;
  eng::Ref<eng::Control> hold_key_;
};

/// Builds the page; it installs the toolkit's fonts on first use.
std::unique_ptr<ToolkitGallery> make_toolkit_gallery();
