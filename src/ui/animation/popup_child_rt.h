// Hides its object's children, then pops them in one after another.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class PopupChildRT : public Component {
 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(PopInAll()); }
  Routine PopInAll();
  Routine PopIn(Node child);

  std::vector<Node> children;
};

}  // namespace Vantu
