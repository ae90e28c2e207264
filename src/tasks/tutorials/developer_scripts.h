// Scripts for the developers. No scene carries them: the console adds one to the running game.
#pragma once

#include "tasks/tutorials/script_object.h"

namespace Vantu {

// A handsome opening deal in slow motion, for filming.
class Script_Tutorial_Adverts final : public ScriptObject {
  Routine main() override;
};

// Goes into one battle after another and out again, until one fails to come up.
class Script_AutoTestBattles final : public ScriptObject {
 public:
  int battleIndexStart = 9;
  // -1 until a battle fails.
  int battleIndexError = -1;

 private:
  static inline Ref<Script_AutoTestBattles> _satb;

  Routine main() override;
  static Routine WaitForScene(bool battle);
};

}  // namespace Vantu
