// What every logger offers. A message is any value, written as ToText gives it, or a format and its values:
//
//   logger.Info("Saved {} bytes", size);
//   logger.Info("gold", 120);  // one value after a text without braces is a tag and its value: "gold=120"
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/util/to_text.h"

namespace Framework {

// Numbers go into a format as they are, so that "{:.2f}" works; all else goes in as its text.
template <class T>
using LogValue = std::conditional_t<std::is_arithmetic_v<T> && !std::same_as<T, bool>, T, std::string>;

template <class... Values>
using LogFormat = fmt::format_string<LogValue<Values>...>;

template <class T>
concept NoException = !std::derived_from<T, std::exception>;

class ILogger {
 public:
  virtual ~ILogger() = default;

  void Info(const auto& message) const { WriteInfo(ToText(message)); }
  void Warn(const auto& message) const { WriteWarning(ToText(message)); }
  void Error(const auto& message) const { WriteError(ToText(message)); }
  // The error, and then the exception's own entry.
  void Error(std::string_view message, const std::exception& exception) const;

  template <class First, class... Rest>
  void Info(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) const {
    WriteInfo(Compose(format, Prepare(first), Prepare(rest)...));
  }
  template <class First, class... Rest>
  void Warn(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) const {
    WriteWarning(Compose(format, Prepare(first), Prepare(rest)...));
  }
  template <NoException First, class... Rest>
  void Error(LogFormat<First, Rest...> format, const First& first, const Rest&... rest) const {
    WriteError(Compose(format, Prepare(first), Prepare(rest)...));
  }

  // The label, a rule, and then a line for each message.
  void InfoMultiline(std::string_view label, const std::vector<std::string>& messages) const;

 protected:
  virtual void WriteInfo(const std::string& text) const = 0;
  virtual void WriteWarning(const std::string& text) const = 0;
  virtual void WriteError(const std::string& text) const = 0;
  virtual char TagSeparator() const = 0;

 private:
  template <class T>
  static LogValue<T> Prepare(const T& value) {
    if constexpr (std::is_arithmetic_v<LogValue<T>>) {
      return value;
    } else {
      return ToText(value);
    }
  }

  std::string Compose(fmt::string_view format, const auto&... values) const {
    return ComposeFrom({format.data(), format.size()}, fmt::make_format_args(values...));
  }
  std::string ComposeFrom(std::string_view format, fmt::format_args values) const;
};

}  // namespace Framework
