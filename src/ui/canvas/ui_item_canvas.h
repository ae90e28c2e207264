// The canvas on which loot is placed. It makes itself Game::ItemCanvas.
#pragma once

#include "platform/scene/component.h"

class UIItemCanvas : public Component {
 public:
  Node Root() const { return _root; }

  Node _root;

 private:
  void OnWake() override;
};
