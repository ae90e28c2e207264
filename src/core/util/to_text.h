// The text of any value, as the log writes it: "True", "1.5", an enumerator's name, an object's ToString,
// and "null" for what is absent.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "platform/base/enum_names.h"
#include "platform/base/type_name.h"

namespace Framework {

// Chooses one way to write a value at compile time, from what its type can do. The first matching
// branch wins, so their order matters: a type's own ToString goes before the general forms, and
// the bare type name is the last resort.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return "null";
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::same_as<T, bool>) {
    // Must precede the arithmetic branch, where fmt would write "true" in lower case.
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
    // Handled before the string_view branch because a string_view must not be built from a null
    // pointer.
    return value ? value : "null";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_arithmetic_v<T> || DescribedEnum<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (requires {
                         static_cast<bool>(value);
                         *value;
                       }) {
    // Covers pointers, smart pointers and optionals; the recursion follows nested ones down to the
    // value or the first null.
    return value ? ToText(*value) : "null";
  } else if constexpr (requires { value.x + value.y + value.z; }) {
    // Tested before the pair below, which a type with x, y and z would match too.
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
  } else if constexpr (requires { value.x + value.y; }) {
    return fmt::format("({}, {})", value.x, value.y);
  } else if constexpr (requires { value.WithAlpha(1); }) {
    return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a);
  } else if constexpr (requires { value.what(); }) {
    return value.what();
  } else if constexpr (requires { value.generic_string(); }) {
    return value.generic_string();
  } else if constexpr (requires { std::string(value.Name()); }) {
    return std::string(value.Name());
  } else {
    return TypeName(typeid(value));
  }
}

}  // namespace Framework
