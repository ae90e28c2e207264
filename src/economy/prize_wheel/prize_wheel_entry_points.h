// How the map and the team spinner make room for the wheel.
#pragma once

#include "core/services/injection.h"
#include "core/storage/features.h"
#include "game/gold_meter.h"
#include "ui/listening_component.h"

class PrizeWheelIconController;
class UITeamSpinner;
class UITeamSpinnerAnimator;

namespace PrizeWheel {

class IPrizeWheelService;
class PrizeWheelController;

class PrizeWheelMapController : public ListeningComponent {
 public:
  Ref<PrizeWheelController> _prizeWheelController;
  // With this on, a wait of up to that many seconds is waived on entering the map.
  FeatureFlag _skipMinWaitTime;
  int _minWaitTimeSec = 0;

 private:
  void OnEnable() override;
  void OnStart() override;

  Ref<IPrizeWheelService> _prizeWheelService;
  INJECTED_SERVICES(_prizeWheelService)
};

}  // namespace PrizeWheel

class PrizeWheelOnCharacterSelect : public ListeningComponent {
 public:
  Ref<PrizeWheelIconController> _prizeWheelIcon;
  Ref<PrizeWheel::PrizeWheelController> _prizeWheelController;
  Ref<UITeamSpinner> _ui;
  Ref<UITeamSpinnerAnimator> _spinnerAnimator;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void MakeRoom(bool wheelVisible);

  Pin _goldPin{"PrizeWheel", /*locked=*/true};

  Ref<PrizeWheel::IPrizeWheelService> _service;
  INJECTED_SERVICES(_service)
};
