// Takes a container's copies back before the scene that they are out in is unloaded.
#pragma once

#include "platform/scene/component.h"

class MultiTemplatePool;

class ReclaimPoolOnSceneTransition : public Component {
 public:
  Ref<MultiTemplatePool> _pool;  // by default, the one on this object

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneChanging();
};
