// These keep the views of the free gift in step with its service.
#pragma once

#include "platform/scene/component.h"
#include "screens/start/ui_loading_hint.h"

class UITimedGiftIcon;
class UITimedGiftPanel;

// Not on the icon's own object, which it switches off.
class TimedGiftIconController : public Component {
 public:
  // It never shows before gifts have begun.
  void SetVisible(bool visible);

  Ref<UITimedGiftIcon> _ui;
  float _freeGiftReminderInSeconds = 2;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPressed();
  void OnMapEnter();
  void Refresh();
  void Remind();
};

class TimedGiftPanelController : public Component {
 public:
  // The panel asks for the gift itself.
  void OnClaimPressed() { Refresh(); }

  Ref<UITimedGiftPanel> _panel;
  float _refreshEverySeconds = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};

// A hint whose chance depends on whether a gift is waiting.
class FreeGiftLoadingHint : public UILoadingHint {
 public:
  void RefreshProbabilities() override;

  float _probabilityWhenAvailable = 1;
  float _probabilityWhenUnavailable = 1;
};
