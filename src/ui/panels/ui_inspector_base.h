// The base of the screens that cover the whole view, behind which the world need not be drawn.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layers.h"

class Camera;
class CanvasGroup;

namespace Vantu {

class UIInspectorBase : public Component {
 public:
  // Anything but 0 also blanks the main camera and the map's; 0 gives them back what they saw.
  void setAlpha(float a);

 protected:
  void OnStart() override;

  Ref<CanvasGroup> TheCanvasGroup;

 private:
  void SaveMasks();

  LayerMask cameraCullingMask = Layers::kAll;
  LayerMask mapObjectCullingMask = Layers::kAll;
  Ref<Camera> mapObjectCamera;
  bool _blanked = false;
};

}  // namespace Vantu
