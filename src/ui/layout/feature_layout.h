// Parts of a screen that come and go with a feature.
#pragma once

#include <memory>

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class FeatureAsset;

// Its object has a place in the layout above it only while the feature is on.
class FeatureSpecificLayoutElement : public ListeningComponent {
 public:
  std::shared_ptr<FeatureAsset> _feature;

 private:
  void OnEnable() override;
};

// Its object's children are active while the feature's value is that of Enable.
class FeatureToggleChildren : public ListeningComponent {
 public:
  Framework::BoolProperty Enable{true};
  std::shared_ptr<FeatureAsset> Feature;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowChildren(bool shown);
};
