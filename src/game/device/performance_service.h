// Chooses which costly effects the device is asked to draw.
#pragma once

#include <memory>

#include "core/storage/features.h"
#include "platform/scene/component.h"

class PerformanceService : public Component {
 public:
  std::shared_ptr<FeatureAsset> snapshottingFeature;
  std::shared_ptr<FeatureAsset> useBloom;

 private:
  void OnWake() override {
    snapshottingFeature->Disable();
    useBloom->Enable();
  }
};
