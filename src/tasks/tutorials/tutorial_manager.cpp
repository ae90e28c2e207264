/*
 * Finds the battle's script among its children by name, activates it and passes touches on;
 * without one, script stays null and touches do nothing.
 */
#include "tasks/tutorials/tutorial_manager.h"

#include "game/run.h"
#include "player/player.h"
#include "tasks/tutorials/script_object.h"

namespace Vantu {

std::string TutorialManager::ScriptName(int battleIndex) {
  // Padded to three digits: battle 12 gives Script_Tutorial_012.
  return fmt::format("Script_Tutorial_{:03}", battleIndex);
}

void TutorialManager::OnWake() {
  const Node child = Object()->Find(ScriptName(Game::Player().BattleIndex()));
  if (!child) return;
  child->SetActive(true);
  script = child->Get<ScriptObject>();
}

void TutorialManager::advanceTutorial() {
  if (script) script->advanceTutorial();
}

}  // namespace Vantu
