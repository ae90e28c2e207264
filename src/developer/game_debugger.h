// The developer's panel of cheats. There is at most one, and only while the debug mode is on.
#pragma once

#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

class Toggle;

namespace Vantu {

class UIChestSlot;

class GameDebugger final : public Component {
 public:
  static inline Ref<GameDebugger> instance;

  bool recordFlyThrough = false;
  bool instantPowers = false;
  // Both optional.
  Ref<Toggle> toggleFlyThrough, toggleInstantPowers;
  // The scene's chest slots, gathered by the chest cheat, which is built into every scene.
  std::vector<Ref<UIChestSlot>> chestSlots;

  void Win();
  void CheatWinBattle();
  void RandomBattle();
  void RandomBattleForBattleIndex(int index);
  void SimulateToBattle(int index);

  void cheatAddAllCards();
  void cheatAddCurrency();
  void cheatAddAllChests();

  void cheatResetGame();
  void cheatSaveGameState(int index);
  // The game goes on as it was: the restored save is read at the next launch.
  void cheatRestoreGameState(int index);

  void toggleRecordFlyThrough();
  void onToggleInstantPowers();

 private:
  void OnWake() override;
  Routine BackUpOnceSaved(int index);
};

}  // namespace Vantu
