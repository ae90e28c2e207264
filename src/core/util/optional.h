// A value that may not have been given yet. Unlike std::optional it cannot be read unchecked, and
// once given it cannot be taken away.
#pragma once

#include <optional>
#include <utility>

namespace Framework::Types {

template <class T>
class Optional {
 public:
  Optional() = default;
  Optional(T initialValue) : _value(std::move(initialValue)) {}

  bool HasValue() const { return _value.has_value(); }
  // Throws when no value was given.
  const T& Value() const { return _value.value(); }
  operator const T&() const { return Value(); }
  void SetValue(T value) { _value = std::move(value); }

 private:
  std::optional<T> _value;
};

}  // namespace Framework::Types
