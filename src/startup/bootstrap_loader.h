// Goes first in every scene, so that the game starts up whichever scene is loaded first.
#pragma once

#include "platform/scene/component.h"

class BootstrapLoader : public Component {
 public:
  static inline bool IsLoaded = false;

  // Makes the "BOOTSTRAP" object, unless it is there already.
  static void Launch();

 private:
  void OnEnable() override { Launch(); }
};
