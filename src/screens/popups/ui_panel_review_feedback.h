// Asks the player to rate the game with stars.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class Canvas;
class CanvasGroup;
class Image;
class ModalDialog;

namespace Vantu {

class UIPanel_ReviewFeedback : public ListeningComponent {
 public:
  void show();
  // At once.
  void hide();
  // These two are ignored while the window is coming or going.
  void SetRating(int rating);
  void closeWindow(bool showTick);
  static void DispatchAppReviewRequest();

  Ref<ModalDialog> _modalDialog;
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Node panelRT;
  Ref<Image> darkBG;
  Sprite emptyStar_Android, fullStar_Android;
  std::vector<Ref<Image>> starSprites;
  Node tickRT;
  bool windowAnimating = false;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CloseUnrated() { closeWindow(false); }
  void FillStars(int count);
  Routine Appear();
  Routine ThankAndVanish();
  Routine FadeAway();
};

}  // namespace Vantu
