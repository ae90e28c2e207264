// Holds the bubbles over the map, which show only while it can be moved.
#pragma once

#include "platform/scene/scene_object.h"

namespace Vantu {

class UIGameCanvasPopups : public Component {
 public:
  static inline Ref<UIGameCanvasPopups> instance;

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void setVisible(bool visible) { Object()->SetActive(visible); }

 private:
  void OnWake() override { instance = this; }
};

}  // namespace Vantu
