// One of the cards that the loading screen may show.
#pragma once

#include <string>
#include <vector>

#include "game/device/device_service.h"
#include "platform/scene/component.h"

class Label;

class UILoadingHint : public Component {
 public:
  // Its weight in the draw.
  float Probability() const { return _probability; }
  void SetProbability(float probability) { _probability = probability; }
  // It may be drawn only above this battle index.
  int MinBattleIndex() const { return _minBattleIndex; }
  // Before each draw.
  virtual void RefreshProbabilities() {}

  std::string _hintName;  // "melds" shows HINT_MELDS_TITLE and HINT_MELDS_BODY.
  float _probability = 1;
  int _minBattleIndex = 0;
  Ref<Label> _titleLabel;
  Ref<Label> _bodyLabel;

 protected:
  void OnEnable() override;
};

class PlatformSpecificHint : public UILoadingHint {
 public:
  void RefreshProbabilities() override;

  std::vector<Services::Devices::Platforms> _supportedPlatforms;
};
