// Keeps each child at its minimum size, centred (or, with use_top_left, centred on the
// container's top-left corner).
#pragma once
#include "engine/Container.h"

namespace eng {

class CenterContainer : public Container {
 public:
  explicit CenterContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* kind() const override { return "CenterContainer"; }
  bool use_top_left() const { return use_top_left_; }
  void set_use_top_left(bool on);
  Vec2 _get_minimum_size() const override;

 protected:
  void _sort() override;

 private:
  bool use_top_left_ = false;
};

}  // namespace eng
