// Typed values under text keys. A store keeps integers, reals and texts: a truth value is kept as 1 or 0,
// and any other number as text. Where "no text" differs from empty text, use std::optional<std::string>.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

class IReadOnlyKeyValueDataStore {
 public:
  virtual ~IReadOnlyKeyValueDataStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;

  // Throws when a number kept as text does not read as one.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    if (!HasKey(key)) return fallback;
    if constexpr (std::same_as<T, bool>) {
      return ReadBool(key, fallback);
    } else if constexpr (std::same_as<T, int>) {
      return ReadInt(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
      return ReadFloat(key, fallback);
    } else if constexpr (std::same_as<T, int64_t>) {
      return ReadLong(key, fallback);
    } else if constexpr (std::same_as<T, double>) {
      return std::stod(ReadText(key, fmt::to_string(fallback)));
    } else {
      return ReadText(key, std::optional<std::string>(std::move(fallback)).value_or(""));
    }
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }

  // An absent key leaves the type's default in `value`.
  template <class T>
  bool TryGet(std::string_view key, T& value) const {
    value = Get<T>(key);
    return HasKey(key);
  }

 protected:
  // Asked only about keys that the store has.
  virtual int ReadInt(std::string_view key, int fallback) const = 0;
  virtual float ReadFloat(std::string_view key, float fallback) const = 0;
  virtual std::string ReadText(std::string_view key, std::string_view fallback) const = 0;
  virtual int64_t ReadLong(std::string_view key, int64_t fallback) const {
    return std::stoll(ReadText(key, std::to_string(fallback)));
  }
  virtual bool ReadBool(std::string_view key, bool fallback) const { return ReadInt(key, fallback) != 0; }
};

class IKeyValueDataStore : public IReadOnlyKeyValueDataStore {
 public:
  // Setting no text removes the key.
  template <class T>
  void Set(std::string_view key, const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
      WriteInt(key, value);
    } else if constexpr (std::same_as<T, float>) {
      WriteFloat(key, value);
    } else if constexpr (std::same_as<T, int64_t> || std::same_as<T, double>) {
      WriteText(key, fmt::to_string(value));
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
      if (value) {
        WriteText(key, *value);
      } else {
        Remove(key);
      }
    } else if (const std::optional<std::string> text{value}) {
      WriteText(key, *text);
    } else {
      Remove(key);
    }
  }

  virtual void Remove(std::string_view key) = 0;
  virtual void ClearAll() = 0;

 protected:
  virtual void WriteInt(std::string_view key, int value) = 0;
  virtual void WriteFloat(std::string_view key, float value) = 0;
  virtual void WriteText(std::string_view key, std::string_view value) = 0;
};
