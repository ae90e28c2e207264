// A small map that is walked in the order its keys were first added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Look-up is linear, which suits the dozens of entries that saves, events and queries hold. As with
// a vector, adding or removing an entry invalidates pointers and iterators.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // Null when the key is absent.
  Value* Find(const auto& key) { return FindIn(_entries, key); }
  const Value* Find(const auto& key) const { return FindIn(_entries, key); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  // Throws std::out_of_range when the key is absent.
  Value& At(const auto& key) { return Require(Find(key)); }
  const Value& At(const auto& key) const { return Require(Find(key)); }

  Value ValueOr(const auto& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // Adds a default value when the key is absent.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value{}).second;
  }

  // A key that is already there keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* held = Find(key)) return *held = std::move(value);
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }

  // False, and nothing changes, when the key is already there.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }

  bool Remove(const auto& key) {
    const auto entry = std::ranges::find_if(_entries, [&](const auto& held) { return held.first == key; });
    if (entry == _entries.end()) return false;
    _entries.erase(entry);
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Order counts.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  static auto FindIn(auto& entries, const auto& key) -> decltype(&entries.front().second) {
    for (auto& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  template <class Found>
  static Found& Require(Found* value) {
    if (!value) throw std::out_of_range("The map has no such key.");
    return *value;
  }

  std::vector<value_type> _entries;
};
