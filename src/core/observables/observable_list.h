// A list that tells of single additions and removals, and of being replaced whole. Every other change
// is silent. An index outside the list throws std::out_of_range.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/event.h"

namespace Framework {

template <class T>
class ObservableList {
 public:
  using List = std::vector<T>;

  Event<const List&, const List&> Changed;  // the previous list and the next
  Event<const List&, const T&> Added;       // the list as it now is, and the item
  Event<const List&, const T&> Removed;

  ObservableList() = default;
  ObservableList(const ObservableList&) = delete;
  ObservableList& operator=(const ObservableList&) = delete;

  const std::shared_ptr<List>& Value() const { return _value; }
  void SetValue(std::shared_ptr<List> value) {
    if (!value) throw std::invalid_argument("value");
    if (value == _value) return;
    const auto previous = std::exchange(_value, value);
    Changed(*previous, *value);
  }

  int Count() const { return static_cast<int>(_value->size()); }
  T& operator[](int index) const { return _value->at(index); }
  auto begin() const { return _value->cbegin(); }
  auto end() const { return _value->cend(); }

  // -1 when there is none.
  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) throw std::out_of_range("arrayIndex");
    std::copy(begin(), end(), array.begin() + arrayIndex);
  }

  void Add(T item) { Insert(Count(), std::move(item)); }
  void Insert(int index, T item) {
    const auto list = _value;
    list->insert(Gap(index), item);
    Added(*list, item);
  }
  void Insert(int index, List items) { _value->insert(Gap(index), items.begin(), items.end()); }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void RemoveAt(int index) {
    const auto list = _value;
    const T item = list->at(index);
    list->erase(begin() + index);
    Removed(*list, item);
  }
  void Clear() { _value->clear(); }

 private:
  auto Gap(int index) const {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    return begin() + index;
  }

  std::shared_ptr<List> _value = std::make_shared<List>();
};

}  // namespace Framework
