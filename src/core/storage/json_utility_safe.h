// Reads a record from JSON that came from outside the game.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/data/record.h"

namespace Orvia::JsonUtilitySafe {

// True when the text gave anything but a default T. Text that cannot be read is logged, and leaves the
// default in `output`.
template <class T>
bool FromJson(std::string_view json, T& output) {
  std::string error;
  const std::optional<T> parsed = ParseRecord<T>(json, &error);
  if (!parsed) Log::Exception(std::invalid_argument("JSON parse error: " + error));
  output = parsed.value_or(T{});
  return ToJson(output) != ToJson(T{});
}

}  // namespace Orvia::JsonUtilitySafe
