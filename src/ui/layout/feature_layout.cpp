/*
 * Both components mirror a feature's Enabled value into the scene through subscriptions that make
 * a first call on enabling and end on disabling.
 */
#include "ui/layout/feature_layout.h"

#include "core/storage/features.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/layout.h"

void FeatureSpecificLayoutElement::OnEnable() {
  Follow(_feature->Enabled, [this](bool on) { Object()->GetOrAdd<IgnoreLayout>()->SetEnabled(!on); });
}

void FeatureToggleChildren::OnEnable() {
  const auto refresh = [this](bool) { ShowChildren(Feature->Enabled.Value() == Enable.Value()); };
  // Only changes are followed here, since the Follow on Feature->Enabled makes the first call for
  // both.
  FollowChanges(Enable, refresh);
  Follow(Feature->Enabled, refresh);
}

void FeatureToggleChildren::OnDisable() {
  ListeningComponent::OnDisable();
  // With Feature no longer heard, the children are left as Enable alone has it: active for true,
  // inactive for false.
  ShowChildren(Enable);
}

void FeatureToggleChildren::ShowChildren(bool shown) {
  for (const Node child : Object()->Children()) child->SetActive(shown);
}
