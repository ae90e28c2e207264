// The observables that components and services declare as fields.
#pragma once

#include <optional>
#include <string>

#include "core/observables/observable.h"
#include "platform/math/color.h"
#include "platform/math/vectors.h"

class SceneObject;

namespace Framework {

class BoolProperty : public Observable<bool> {
 public:
  using Observable::Observable;
  using Observable::operator=;

  void Set(bool value) { SetValue(value); }
  void Toggle() { SetValue(!Value()); }
  void Enable() { SetValue(true); }
  void Disable() { SetValue(false); }
};

// Can be made from another, whose value it takes and nothing else.
template <class T>
class ValueProperty : public Observable<T> {
 public:
  using Observable<T>::Observable;
  using Observable<T>::operator=;

  explicit ValueProperty(const ValueProperty& other) : Observable<T>(other.Value()) {}
  ValueProperty& operator=(const ValueProperty&) = delete;
};

class PercentProperty : public Observable<float> {
 public:
  using Observable::operator=;

  // Made this way it does not clamp.
  PercentProperty() = default;
  // Throws std::out_of_range outside 0..1. A later value outside that is stored, and at once corrected.
  explicit PercentProperty(float initialValue);

 private:
  void OnSet(float previous, float current);
};

class ColorProperty : public Observable<Color> {
 public:
  using Observable::Observable;
  using Observable::operator=;

  ColorProperty() : Observable(Color::Black()) {}
};

using IntProperty = Observable<int>;
using FloatProperty = ValueProperty<float>;
using StringProperty = Observable<std::string>;
using Vector2Property = ValueProperty<Vec2>;
using Vector3Property = ValueProperty<Vec3>;
using SceneObjectProperty = Observable<Ref<SceneObject>>;
using TransformProperty = SceneObjectProperty;
using ObjectProperty = Observable<Ref<Tracked>>;

inline bool HasValue(const StringProperty& text) { return !text.Value().empty(); }
inline bool HasValue(const Observable<std::optional<std::string>>& text) {
  return text.Value() && !text.Value()->empty();
}
bool IsNullOrEmpty(const auto& text) { return !HasValue(text); }

// Empty when the property holds no object.
template <class T>
Ref<T> GetComponent(const std::derived_from<SceneObjectProperty> auto& observable) {
  return observable.Value() ? observable.Value()->template Get<T>() : nullptr;
}

}  // namespace Framework
