// Collection (screen key "cards", the Collection tab). Until its content is built it shows its
// title and a short note; it builds when it enters the tree and keeps no state.
#pragma once
#include "screens/TitledScreen.h"

class CollectionScreen : public TitledScreen {
 public:
  CollectionScreen() : TitledScreen("Collection") {}
  const char* kind() const override { return "CollectionScreen"; }
};
