// A small picture that springs up above its parent's, and shrinks away when told.
#pragma once

#include "platform/scene/component.h"

class Surface;

namespace Vantu {

class RPGPopup : public Component {
 public:
  // It destroys itself once it has shrunk.
  void beginDisappear() { appearing = false; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<Surface> parentRenderer;
  Ref<Surface> myRenderer;
  float popupAnimation = 0;
  bool appearing = true;
};

}  // namespace Vantu
