/*
 * Ties developer tools to feature flags: DebugOnly subscribes while enabled and rebuilds its
 * children on each change it is told of.
 */
#include "developer/debug_components.h"

#include <ranges>

#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"

void DebugOnly::OnEnable() {
  if (!_debugMode.Asset()) return;
  _debugMode.Asset()->Enabled.Subscribe(this, &DebugOnly::OnDebugModeChanged, true);
}

void DebugOnly::OnDisable() {
  if (_debugMode.Asset()) _debugMode.Asset()->Enabled.Unsubscribe(this, &DebugOnly::OnDebugModeChanged);
}

void DebugOnly::OnDebugModeChanged(bool wasOn, bool isOn) {
  if (wasOn) {
    // The list is held in a local vector, so destroying nodes does not disturb the loop. Every
    // child goes, including any that did not come from a template.
    const std::vector<Node> children = Object()->Children();
    for (const Node child : children | std::views::reverse) Destroy(child);
  }
  if (!isOn) return;
  for (const Template& tool : templates) tool.Instantiate(Object());
}

void DebugFeatures::OnEnable() {
  for (const FeatureFlag& feature : _features) {
    // Entries with no asset assigned are skipped.
    if (feature.Asset()) feature.Asset()->Disable();
  }
}

void DebugLoadScene::LoadScene(std::string_view name) { Scenes::Load(name); }

void DebugPerformance::UnloadUnusedAssets() {
  Log::Info("Asset Unload Started");
  Texture::ReleaseUnused();
  Log::Info("Asset Unload Completed");
}
