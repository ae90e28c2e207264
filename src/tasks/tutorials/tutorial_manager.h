// Wakes the script of the current battle, if it has one: its inactive child "Script_Tutorial_002" for
// battle 2.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Vantu {

class ScriptObject;

class TutorialManager final : public Component {
 public:
  static std::string ScriptName(int battleIndex);

  Ref<ScriptObject> script;

  // For the control that covers the screen while a script waits for a touch.
  void advanceTutorial();

 private:
  void OnWake() override;
};

}  // namespace Vantu
