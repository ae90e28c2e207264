// Presents a beaten boss that has joined the player. The battle is won, the creature taken in and both
// saved as it opens, so a game closed while it waits for its tap has lost nothing.
#pragma once

#include "ui/panels/ui_inspector_base.h"

class CanvasGroup;
class Image;

namespace Vantu {

class UIVictoryScreen;

class UINewCardUnlockScreen : public UIInspectorBase {
 public:
  // The victory screen follows when it is closed.
  void show();
  // Once, and only after the card has had time to be seen.
  void dismissScreen();
  void enableDismissButton() { playerCanDismiss = true; }

  // Waits a little, then clears the map's blur and goes.
  Routine collectRewards();
  // Tosses one object onto another, and destroys it there.
  static Routine animateTransform(Node trans, Node targetTrans, float animationTime);

  Ref<Image> fullScreenTap;
  Ref<CanvasGroup> cg;
  Ref<Image> newCardImage;

 private:
  void OnStart() override;
  Routine fadeCanvasIn();
  Routine fadeCanvasOut();

  bool collectedRewards = false;
  bool playerCanDismiss = false;
  // The one that credited the win, asleep until this screen has gone.
  Ref<UIVictoryScreen> _victory;
};

}  // namespace Vantu
