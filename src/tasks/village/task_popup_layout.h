// The layer of the page bubbles over the village's tasks: each frame it puts every bubble over its task, as
// near as it can be while clear of the HUD, of the screen's edges and of the other bubbles.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Vantu {

// It must wake after the map's camera, so that the bubbles follow it in the same frame.
class TaskPopupLayout : public Component {
 public:
  // The parts of the HUD drawn over the village: all that each shows, the bubbles keep clear of.
  std::vector<Node> keepClearOf;

 private:
  void OnLateUpdate() override;
  std::vector<Rect> HudInView() const;
};

// Where the object's rectangle is on the screen, in pixels.
std::optional<Rect> ScreenRectOf(Node object);

}  // namespace Vantu
