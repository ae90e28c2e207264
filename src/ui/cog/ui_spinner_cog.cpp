/*
 * Lays elements out on the rim of a wheel. The pitch angle between neighbours is worked out from
 * distance and radius at each use, not stored, so a change to either spreads or closes the
 * elements. Element i stands at pitch * i - rotation, and that angle decides both its visibility
 * and its place. The setters only change numbers; OnUpdate moves the objects.
 */
#include "ui/cog/ui_spinner_cog.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "ui/canvas/canvas_scaling.h"

namespace {

constexpr float kDegreesPerRadian = 180 / Math::kPi;

// A NaN, as from 0 / 0, would otherwise spread to whatever is worked out from it later.
float NumberOrZero(float value) { return std::isnan(value) ? 0 : value; }

}  // namespace

float UISpinnerCogElement::Opacity() const { return Group()->alpha; }

void UISpinnerCogElement::SetOpacity(float opacity) { Group()->alpha = opacity; }

Ref<CanvasGroup> UISpinnerCogElement::Group() const { return Object()->GetOrAdd<CanvasGroup>(); }

void UISpinnerCogElement::Punch(float amount, float duration, Ease ease) {
  // Killed first, or the old tween would overwrite the new depth.
  _punch.Kill();
  depth = amount;
  _punch = Tweens::Value(
               this, [this] { return depth; }, [this](float value) { depth = value; }, 0, duration)
               .With(ease);
}

float UISpinnerCog::CalcPitchAngle(float arcLength, float radius) {
  return radius == 0 ? 0 : arcLength / radius * kDegreesPerRadian;
}

float UISpinnerCog::CalcRadiusFromLengthAndAngle(float length, float angle) {
  return angle == 0 ? 0 : length / angle * kDegreesPerRadian;
}

float UISpinnerCog::CalcArcFromPitchAngle(float angle) const { return radius * angle / kDegreesPerRadian; }

void UISpinnerCog::SetDistance(float value) {
  // When locked, the radius follows: from a distance and radius of 1, a distance of 2 gives a
  // radius of 2, and the pitch stays at about 57.3 degrees. The pitch is read before Resize
  // changes the fields it comes from.
  Resize(value, locked ? CalcRadiusFromLengthAndAngle(value, PitchAngle()) : radius);
}

void UISpinnerCog::SetRadius(float value) {
  Resize(locked ? value * PitchAngle() / kDegreesPerRadian : distance, value);
}

void UISpinnerCog::Resize(float newDistance, float newRadius) {
  // Needs the old distance, so it runs before the fields are set. At a fixed radius, going from 1
  // to 2 doubles the pitch and the rotation alike, which keeps the same element in front.
  if (pinned && distance != 0) rotation *= NumberOrZero(newDistance) / distance;
  distance = NumberOrZero(newDistance);
  radius = NumberOrZero(newRadius);
}

void UISpinnerCog::SetRotation(float value) {
  // With no elements the last index is taken as 0, not -1, which holds the rotation at 0.
  const auto lastIndex = static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(elements) - 1, 0));
  rotation = Math::Clamp(value, 0, PitchAngle() * lastIndex);
}

float UISpinnerCog::AngleOf(int index) const { return PitchAngle() * static_cast<float>(index) - rotation; }

float UISpinnerCog::CalcVisibility(int index) const {
  // An element 45 degrees off, either way, gets 0.5.
  return 1 - Math::Clamp01(std::abs(AngleOf(index)) / 90);
}

int UISpinnerCog::CalcNearestIndex() const {
  return elements.empty() ? -1 : Math::RoundToInt(rotation / PitchAngle());
}

void UISpinnerCog::AddElement(Node element) {
  element->GetOrAdd<UISpinnerCogElement>();
  element->SetParent(Object(), Keep::Local);
  elements.push_back(element);
}

void UISpinnerCog::RemoveElement(Node element) {
  if (std::erase(elements, element) > 0 && element) Destroy(element->Get<UISpinnerCogElement>());
}

// RemoveElement takes its Node by value, so erasing the entry does not disturb the argument.
void UISpinnerCog::Clear() {
  while (!elements.empty()) RemoveElement(elements.back());
}

void UISpinnerCog::OnUpdate() {
  // SetRotation clamps in any case. This call catches direct writes to rotation, and a range that
  // has shrunk since.
  if (isClamped) SetRotation(rotation);

  // A taller canvas has smaller units, so the elements close up to match.
  const float closeUp =
      Vantu::CanvasModifier::baseReferenceResolution.y / Vantu::CanvasModifier::referenceResolution.y;
  const Vec3 axle = Object()->Position() + Object()->Forward() * radius;

  for (int i = 0; i < std::ssize(elements); ++i) {
    const Node element = elements[static_cast<std::size_t>(i)];
    // An empty entry keeps its index, so its place on the rim stays open.
    if (!element) continue;
    element->SetActive(CalcVisibility(i) > 0);
    if (!element->IsActive()) continue;

    const auto own = element->Get<UISpinnerCogElement>();
    element->SetRotation(Object()->Rotation() * Math::Euler(closeUp * AngleOf(i), 0, 0));
    // At angle 0 with no depth this is the cog's own position. Depth moves an element in towards
    // the axle.
    element->SetPosition(axle - element->Forward() * (radius - depth - (own ? own->depth : 0)));
  }
}
