// Presents a beaten boss that is about to join the player.
#pragma once

#include "ui/panels/ui_inspector_base.h"

class CanvasGroup;
class Image;

namespace Vantu {

class UINewCardUnlockScreen : public UIInspectorBase {
 public:
  // The victory screen follows when it is closed.
  void show();
  // Takes the card, once, and only after it has had time to be seen.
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
};

}  // namespace Vantu
