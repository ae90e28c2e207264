// A guide that shows for as long as it exists.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIPanelGuideGeneric final : public Component {
 public:
  void hide() { Destroy(Object()); }
};

}  // namespace Vantu
