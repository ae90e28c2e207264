// The binary form of baked records: described fields in order, in the machine's own byte order.
// Baked files are made by the build that reads them, so there are no versions to keep up with.
#pragma once

#include <cstdint>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Baked {

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public>;

// What is neither described nor a sequence must be plain numbers, with no padding between them.
template <class T>
void Write(std::string& bytes, const T& value) {
  if constexpr (boost::describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) { Write(bytes, value.*field.pointer); });
  } else if constexpr (!std::ranges::range<T>) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  } else {
    Write(bytes, static_cast<std::uint32_t>(value.size()));
    if constexpr (std::is_same_v<T, std::string>) {
      bytes += value;
    } else {
      for (const auto& element : value) Write(bytes, element);
    }
  }
}

inline std::string_view Take(std::string_view& bytes, std::size_t count) {
  if (count > bytes.size()) throw std::runtime_error("a baked file is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <class T>
void Read(std::string_view& bytes, T& value) {
  if constexpr (boost::describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) { Read(bytes, value.*field.pointer); });
  } else if constexpr (!std::ranges::range<T>) {
    std::memcpy(static_cast<void*>(&value), Take(bytes, sizeof value).data(), sizeof value);
  } else {
    std::uint32_t count = 0;
    Read(bytes, count);
    if constexpr (std::is_same_v<T, std::string>) {
      value = Take(bytes, count);
    } else {
      for (; count > 0; --count) Read(bytes, value.emplace_back());
    }
  }
}

template <class T>
std::string Pack(const T& value) {
  std::string bytes;
  Write(bytes, value);
  return bytes;
}

// Throws when the bytes are too few or too many.
template <class T>
T Unpack(std::string_view bytes) {
  T value{};
  Read(bytes, value);
  if (!bytes.empty()) throw std::runtime_error("a baked file is too long");
  return value;
}

}  // namespace Baked
