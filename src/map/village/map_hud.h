// The two parts of the map's HUD that come and go: the player's counters, and the hotbar.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "ui/listening_component.h"

class TimedGiftIconController;
namespace Orvia::Services {
class ICutsceneService;
}
namespace Vantu::UI {
class FullscreenPanel;
}

// On "PlayerHUD".
class MapHud : public Component {
 public:
  void SetVisible(bool visible);
  void SetPageIconVisible(bool visible);
  Node RectTransform() const { return Object(); }
  Ref<TimedGiftIconController> TimedGiftController() const { return _timedGiftController; }

  Ref<TimedGiftIconController> _timedGiftController;
};

class MapHotbarUI : public ListeningComponent {
 public:
  Framework::BoolProperty isVisible{true};
  Ref<Vantu::UI::FullscreenPanel> _fullscreenPanel;

 private:
  void OnEnable() override;
  void OnStart() override;
};

// Has the hotbar in view only while nothing else is going on.
class MapHotbarController : public Component {
 public:
  Ref<MapHotbarUI> _mapHotbarUI;

 private:
  void OnWake() override;
  void OnStart() override { _mapHotbarUI->isVisible = false; }
  void OnUpdate() override { _mapHotbarUI->isVisible = IsMapIdle(); }
  bool IsMapIdle() const;

  Ref<Orvia::Services::ICutsceneService> _cutsceneService;
  INJECTED_SERVICES(_cutsceneService)
};
