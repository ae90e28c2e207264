// Helpers for arrays, vectors and maps. An index outside the list throws std::out_of_range.
#pragma once

#include <algorithm>
#include <any>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random/random.h"

namespace Extensions {

void Fill(auto& list, const auto& value) { std::ranges::fill(list, value); }

void Fill(auto& list, const auto& value, int startIndex, int length) {
  if (length <= 0) return;
  if (startIndex < 0 || length > std::ssize(list) - startIndex) throw std::out_of_range("startIndex");
  std::fill_n(list.begin() + startIndex, length, value);
}

// Throws for an empty list.
decltype(auto) PickRandom(auto& list) { return Random::Pick(list); }

bool Contains(const auto& list, const auto& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

template <class T>
std::vector<T> Concat(std::vector<T> front, const std::vector<T>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

void Swap(std::ranges::range auto& list, int indexA, int indexB) {
  std::swap(list.at(indexA), list.at(indexB));
}

// Wraps past the end, but not past the start: stepping back from 0 gives a negative index.
int IncrementIndex(const auto& list, int index, int step = 1) {
  if (std::empty(list)) throw std::out_of_range("The list is empty.");
  return static_cast<int>((std::ptrdiff_t{index} + step) % std::ssize(list));
}

decltype(auto) NextItem(auto& list, int index, int step = 1) {
  return list.at(IncrementIndex(list, index, step));
}

// For a map of std::any. False, with a default value, unless the key holds exactly a T.
template <class T>
bool TryGetValue(const auto& dictionary, const auto& key, T& value) {
  const auto entry = dictionary.find(key);
  const T* held = entry == dictionary.end() ? nullptr : std::any_cast<T>(&entry->second);
  value = held ? *held : T{};
  return held != nullptr;
}

}  // namespace Extensions
