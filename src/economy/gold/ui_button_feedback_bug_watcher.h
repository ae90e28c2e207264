// A gold meter button that swelled to cover the screen would open the shop at every touch, for ever. This
// reports such a scale, once, and holds the button to its size from then on.
#pragma once

#include "platform/scene/component.h"

class UIButtonFeedbackBugWatcher final : public Component {
 public:
  static constexpr const char* kGoldMeterTag = "GoldMeter";

  static void LogGoldMeterScaling();

  Node _target;

 private:
  void OnLateUpdate() override;
  void Report() const;

  bool _faultFound = false;
};
