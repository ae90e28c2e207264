// The panel behind the shop's and the settings' tabs, with a few controls for developers.
#pragma once

#include "platform/scene/component.h"

class InputField;

namespace Vantu {

// Build it active: it puts its own object away as it wakes.
class UIShop : public Component {
 public:
  static inline Ref<UIShop> instance;

  void show();
  void dismissInspector();
  int getSecondsSpentInShop() const { return static_cast<int>(timeSpentInShop); }

  // Jumping to a battle stops all saving.
  void onBattleIndexChanged();
  void onAddAllCards();
  void cheatAddCurrency();
  void cheatResetGame();
  void cheatSaveGameState(int index);
  void cheatRestoreGameState(int index);

  Ref<InputField> battleIndexInputField;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void ShowBattleIndex();

  float timeSpentInShop = 0;
};

}  // namespace Vantu
