// Switches for optional behaviour, found by name in any letter case. Content sets each through a
// FeatureAsset; a name that no asset defines is ON. Nothing is kept between runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/observables/properties.h"

namespace Framework {

class Feature {
 public:
  explicit Feature(std::string name, bool enabled = true) : Name(std::move(name)), Enabled(enabled) {}

  const std::string Name;
  BoolProperty Enabled;

  explicit operator bool() const { return Enabled; }
  void Enable() { Enabled.Enable(); }
  void Disable() { Enabled.Disable(); }
  void Try(auto logic) const {
    if (Enabled) logic();
  }
  // "Name: on"
  std::string ToString() const;
};

namespace Features {

// Lives for the whole run.
Feature& Get(std::string_view featureName);
bool Has(std::string_view featureName);
void Toggle(std::string_view featureName);

}  // namespace Features
}  // namespace Framework

// Gives the feature of its name its value, and from then on each follows the other while the asset lives.
class FeatureAsset : public Framework::Feature, public Tracked {
 public:
  // For content. The asset is made as soon as anyone asks for it or for its feature.
  static void Register(std::string name, bool enabled);

  FeatureAsset(std::string name, bool enabled);

 private:
  void CopyToFeature() { _feature.Enabled = Enabled.Value(); }
  void CopyFromFeature() { Enabled = _feature.Enabled.Value(); }

  Feature& _feature;
};

// How a component holds a FeatureAsset. It is true only when there is an asset and that is on.
class FeatureFlag {
 public:
  FeatureFlag() = default;
  FeatureFlag(std::shared_ptr<FeatureAsset> asset) : _asset(std::move(asset)) {}

  // Off, and noted as missing, when no asset has that name.
  static FeatureFlag Load(std::string_view name);

  explicit operator bool() const { return _asset && _asset->Enabled; }
  // Null when there is none.
  const std::shared_ptr<FeatureAsset>& Asset() const { return _asset; }

 private:
  std::shared_ptr<FeatureAsset> _asset;
};
