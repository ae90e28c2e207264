// Holding a finished building opens the screen that changes it; a tap only makes it wobble.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Image;
class Label;
class MapPicker;
struct Finger;
namespace Orvia::Services {
class ICustomisationService;
}

namespace Vantu {

class TaskObject;
class UIDecorationScreen;

// The arrow that fills under a holding finger.
class DecorationSelectGizmoUIView : public ListeningComponent {
 public:
  Framework::BoolProperty visible;
  Framework::FloatProperty progressPct;
  Framework::Vector2Property screenPosition;

  Ref<CanvasGroup> _canvasGroup;
  Node _rootTransform;  // Anchored to the bottom left of its canvas.
  Ref<Image> _fillImage;
  std::vector<Sprite> arrowSprites;  // From empty to full.
  float _fadeInDuration = 0;
  float _fadeOutDuration = 0.2f;
  float _scaleDuration = 0.5f;

 private:
  void OnEnable() override;
  void Show(bool shown);
  void Fill(float progress);
  void MoveTo(Vec2 screenPoint);
};

}  // namespace Vantu

class DecorationScreenController : public ListeningComponent {
 public:
  Ref<Vantu::UIDecorationScreen> _screen;
  Ref<Vantu::DecorationSelectGizmoUIView> _gizmo;
  Ref<MapPicker> _mapPicker;
  float _maxScreenDeltaToSelect = 0;  // Pixels.

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void CopyCosts();
  bool CanInteract(const Finger& finger) const;
  void OnTaskSelected(const Finger& finger, Ref<Vantu::TaskObject> task);
  void OnTaskTapped(const Finger& finger, Ref<Vantu::TaskObject> task);

  Ref<Orvia::Services::ICustomisationService> _customisationService;
  INJECTED_SERVICES(_customisationService)
};

// The price under one choice of building.
class DecorationBuildPopupUI : public Component {
 public:
  void SetShowCost(bool shown);
  int GoldCost() const { return _goldCost; }
  void SetGoldCost(int cost);

  Node _costRootTransform;
  Ref<Label> _costLabel;

 private:
  int _goldCost = 0;
};
