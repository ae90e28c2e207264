// Counts the player's keys, and trades them for a gold chest.
#pragma once

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class UIChestButton : public Component {
 public:
  static inline Ref<UIChestButton> instance;

  Ref<Label> keysCountText;

  void refreshUI();
  void onChestButtonPressed();
  void restoreFromChestUI();

 private:
  void OnWake() override;
};

}  // namespace Vantu
