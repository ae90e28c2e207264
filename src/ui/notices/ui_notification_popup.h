// The toast: a line that pops in with a shake, stays a moment and drops away.
#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class CanvasGroup;
class Graphic;
class Label;
namespace Signals {
struct ShowNotificationPopup;
}

// Build it active: it puts its own object away as it wakes.
class UINotificationPopupScreen : public Component {
 public:
  // The message that is up already, in any letter case, only stays longer. A stay of 0 is the default.
  void Show(std::string message, float stayDuration);
  void Hide();

  float _defaultStayDuration = 1;
  float _shakeIntensity = 1;
  Ref<CanvasGroup> _canvasGroup;  // May be left out.
  Ref<Graphic> _shadowGraphics;
  Ref<Label> _text;
  float _showYOffset = 0;
  float _hideYOffset = 0;
  Vec3 _hideScale{1};
  Curve _showOffsetCurve = Curve::Linear({{0, 0}, {1, 1}});
  // The shadow's vertical scale.
  float _shadowShowYOffset = 0;
  float _shadowHideYOffset = 0;
  float _shadowShowOpacity = 1;
  Node popupRT;
  Node _shadowRect;

 private:
  void OnWake() override;
  Routine AppearAndStay();
  Routine Disappear();
  void Pose(float shown);
  void SetOpacity(float opacity);

  bool _isPresenting = false;
  std::string _message;
  float _hideTime = 1;
  RoutineHandle _showRoutine;
};

// Passes Signals::ShowNotificationPopup to the toast.
class UINotificationPopupController : public Component {
 public:
  Ref<UINotificationPopupScreen> _screen;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRequest(const Signals::ShowNotificationPopup& request);
};

// A local notification that arrives during play shows no banner: this takes away any that is put up.
class NotificationCanvas : public Component {
 private:
  void OnEnable() override { Destroy(Object()); }
};
