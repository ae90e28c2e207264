// Small components that keep developer things away from players, or lend a developer a hand.
#pragma once

#include <string_view>
#include <vector>

#include "core/storage/features.h"
#include "platform/scene/template.h"

// Has copies of its templates as children while the debug mode is on, and no children otherwise.
class DebugOnly final : public Component {
 public:
  explicit DebugOnly(std::vector<Template> templates = {}) : templates(std::move(templates)) {}

  FeatureFlag _debugMode = FeatureFlag::Load("DebugMode");
  std::vector<Template> templates;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDebugModeChanged(bool wasOn, bool isOn);
};

// Switches its features off.
class DebugFeatures final : public Component {
 public:
  std::vector<FeatureFlag> _features;

 private:
  void OnEnable() override;
};

// A feature that begins every run off, whatever it was declared as.
class DebugFeatureAsset final : public FeatureAsset {
 public:
  explicit DebugFeatureAsset(std::string name) : FeatureAsset(std::move(name), false) {}
};

class DebugLoadScene final : public Component {
 public:
  void LoadScene(std::string_view name);
};

class DebugPerformance final : public Component {
 public:
  void UnloadUnusedAssets();
};

// Marks an object that is only a guide for whoever lays out a scene.
class EditorOnly final : public Component {
  void OnWake() override { Destroy(Object()); }
};
