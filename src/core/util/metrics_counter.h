// A count for each id. Walking it gives the ids in the order they were first counted, so that what is
// saved from it is the same on every run.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/scalars.h"

template <class T = std::string>
class MetricsCounter {
 public:
  // 0 for an id that was never counted.
  int Get(const T& id) const {
    const size_t index = IndexOf(id);
    return index < _counts.size() ? _counts[index] : 0;
  }
  int operator[](const T& id) const { return Get(id); }

  void Set(const T& id, int count) {
    const size_t index = IndexOf(id);
    if (index < _counts.size()) {
      _counts[index] = count;
    } else {
      _ids.push_back(id);
      _counts.push_back(count);
    }
  }
  // A count stops at the top of its range, and at the bottom.
  void Increment(const T& id, int count = 1) { Set(id, Math::SaturatingAdd(Get(id), count)); }
  void Decrement(const T& id, int count = 1) { Set(id, Math::SaturatingAdd(Get(id), -count)); }

  void Clear() {
    _ids.clear();
    _counts.clear();
  }

  auto begin() const { return _ids.begin(); }
  auto end() const { return _ids.end(); }

 private:
  size_t IndexOf(const T& id) const { return std::find(_ids.begin(), _ids.end(), id) - _ids.begin(); }

  std::vector<T> _ids;
  std::vector<int> _counts;
};
