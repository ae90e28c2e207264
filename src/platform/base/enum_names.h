// Enumerators as text, for enumerations declared with BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or
// BOOST_DESCRIBE_NESTED_ENUM. Such enumerations also format by name: fmt::format("{}", suit).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
  E value;
  std::string_view name;
};

// In the order of their description.
template <DescribedEnum E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
  return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>{});

// Empty for a value that has no enumerator.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (enumerator.value == value) return enumerator.name;
  }
  return {};
}

// By exact name.
template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& enumerator : kEnumerators<E>) {
    if (enumerator.name == name) return enumerator.value;
  }
  return std::nullopt;
}

template <DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    const auto name = EnumName(value);
    if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<long long>(value));
    return fmt::formatter<std::string_view>::format(name, context);
  }
};
