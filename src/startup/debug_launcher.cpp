/*
 * Starts a chosen battle when its scene is the first one loaded. Waking launches the game and
 * hands the quest to a debugger component; OnStart() then unlocks the roster if the battle is a
 * custom one.
 */
#include "startup/debug_launcher.h"

#include "battle/sequence/custom_battle_asset.h"
#include "developer/game_cheats.h"
#include "developer/vantu_quest_debugger.h"
#include "platform/scene/scene_object.h"
#include "startup/bootstrap_loader.h"

void DebugLauncher::OnWake() {
  if (!IsEnabled()) return;
  // Read before Launch(), as the start of the lifecycle raises the flag and a debug run would then
  // look like a usual one.
  _debugging = !BootstrapLoader::IsLoaded;
  for (const Node dependency : _dependencies) dependency->SetActive(_debugging);
  if (!_debugging) return;

  BootstrapLoader::Launch();
  const auto loader = Object()->Add<Vantu::VantuQuestDebugger>();
  const Vantu::VantuQuestDebugger::Choice choice{_debugQuest.battleIndex, _debugQuest.targetArea};
  if (HasCustomBattle()) {
    loader->LoadQuest(choice,
                      _customBattle->GenerateBattleDefinition(choice.battleIndex, *_creatureDefinitions));
  } else {
    loader->LoadQuest(choice);
  }
}

void DebugLauncher::OnStart() {
  if (_debugging && HasCustomBattle()) GameCheats::UnlockRoster(_customBattle->includeUnreleased);
}
