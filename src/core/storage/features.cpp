#include "core/storage/features.h"

#include <map>

#include "core/extensions/text.h"
#include "platform/scene/resources.h"

namespace Framework {
namespace {

std::map<std::string, Feature>& FeaturesByName() {
  [[clang::no_destroy]] static std::map<std::string, Feature> features;
  return features;
}

std::string Normalised(std::string_view name) { return Extensions::ToLower(Extensions::Trim(name)); }

Feature& FindOrCreate(std::string_view name) {
  return FeaturesByName().try_emplace(Normalised(name), std::string(name)).first->second;
}

// Done on demand, so that nobody can ask early enough to find on what content has switched off.
void LoadAssetsFor(const std::string& key) {
  if (FeaturesByName().contains(key)) return;
  for (const std::string& name : Resources::Names<FeatureAsset>()) {
    if (Normalised(name) == key) Resources::Load<FeatureAsset>(name);
  }
}

}  // namespace

std::string Feature::ToString() const { return Name + (Enabled ? ": on" : ": off"); }

Feature& Features::Get(std::string_view featureName) {
  LoadAssetsFor(Normalised(featureName));
  return FindOrCreate(featureName);
}

bool Features::Has(std::string_view featureName) {
  const std::string key = Normalised(featureName);
  LoadAssetsFor(key);
  return FeaturesByName().contains(key);
}

void Features::Toggle(std::string_view featureName) { Get(Normalised(featureName)).Enabled.Toggle(); }

}  // namespace Framework

void FeatureAsset::Register(std::string name, bool enabled) {
  Resources::Register<FeatureAsset>(
      name, [name, enabled] { return std::make_shared<FeatureAsset>(name, enabled); });
}

FeatureAsset::FeatureAsset(std::string name, bool enabled)
    : Feature(std::move(name), enabled), _feature(Framework::FindOrCreate(Name)) {
  Enabled.Subscribe(this, &FeatureAsset::CopyToFeature, true);
  _feature.Enabled.Subscribe(this, &FeatureAsset::CopyFromFeature);
}

FeatureFlag FeatureFlag::Load(std::string_view name) { return Resources::Load<FeatureAsset>(name); }
