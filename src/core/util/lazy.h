// A value fetched at its first read and then kept, whatever it is, until Reset.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace Framework::Types {

template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> fetch) : _fetch(std::move(fetch)) {}

  // A fetch that throws is tried again at the next read.
  const T& Value() const {
    if (!_cachedValue) _cachedValue.emplace(_fetch());
    return *_cachedValue;
  }

  void Reset() { _cachedValue.reset(); }

 private:
  std::function<T()> _fetch;
  mutable std::optional<T> _cachedValue;
};

}  // namespace Framework::Types
