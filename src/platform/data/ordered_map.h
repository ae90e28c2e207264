// A small map that is walked in the order its keys were first added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Look-up is linear, which suits the dozens of entries that saves, events and queries hold. A map of text
// keys that grows past that keeps an index of them besides, so that a file of a great many keys is still read
// in linear time. As with a vector, adding or removing an entry invalidates pointers and iterators.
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
  OrderedMap(const OrderedMap& other) : _entries(other._entries) { Reindex(); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      _entries = other._entries;
      Reindex();
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  ~OrderedMap() = default;

  // Null when the key is absent.
  Value* Find(const auto& key) { return FindIn(*this, key); }
  const Value* Find(const auto& key) const { return FindIn(*this, key); }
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
    return Append(key, Value{});
  }

  // A key that is already there keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* held = Find(key)) return *held = std::move(value);
    return Append(std::move(key), std::move(value));
  }

  // False, and nothing changes, when the key is already there.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  bool Remove(const auto& key) {
    const auto entry = std::ranges::find_if(_entries, [&](const auto& held) { return held.first == key; });
    if (entry == _entries.end()) return false;
    _entries.erase(entry);
    Reindex();
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  void clear() {
    _entries.clear();
    _index.reset();
  }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Order counts.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  static constexpr bool kTextKeys = std::is_convertible_v<const Key&, std::string_view>;
  static constexpr std::size_t kIndexedPast = 32;

  // The hash of each key, to its place.
  using Index = std::unordered_multimap<std::size_t, std::size_t>;

  static std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

  template <class Self>
  static auto FindIn(Self& self, const auto& key) -> decltype(&self._entries.front().second) {
    if constexpr (kTextKeys && std::is_convertible_v<const decltype(key)&, std::string_view>) {
      if (self._index) {
        const auto [first, last] = self._index->equal_range(HashOf(key));
        for (auto place = first; place != last; ++place) {
          auto& entry = self._entries[place->second];
          if (entry.first == key) return &entry.second;
        }
        return nullptr;
      }
    }
    for (auto& entry : self._entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  Value& Append(Key key, Value value) {
    auto& entry = _entries.emplace_back(std::move(key), std::move(value));
    if constexpr (kTextKeys) {
      if (_index) {
        _index->emplace(HashOf(entry.first), _entries.size() - 1);
      } else if (_entries.size() > kIndexedPast) {
        Reindex();
      }
    }
    return _entries.back().second;
  }

  void Reindex() {
    _index.reset();
    if constexpr (kTextKeys) {
      if (_entries.size() <= kIndexedPast) return;
      _index = std::make_unique<Index>();
      _index->reserve(_entries.size());
      for (std::size_t place = 0; place < _entries.size(); ++place) {
        _index->emplace(HashOf(_entries[place].first), place);
      }
    }
  }

  template <class Found>
  static Found& Require(Found* value) {
    if (!value) throw std::out_of_range("The map has no such key.");
    return *value;
  }

  std::vector<value_type> _entries;
  std::unique_ptr<Index> _index;  // Only past kIndexedPast text keys, so that a small map stays small.
};
