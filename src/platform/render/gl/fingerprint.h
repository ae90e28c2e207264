// A 64-bit summary of some bytes, for telling cheaply whether what is drawn has changed.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

class Fingerprint {
 public:
  void AddBytes(std::span<const std::byte> bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + i, 8);
      Mix(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes.data() + i, bytes.size() - i);
    Mix(rest ^ (bytes.size() << 56));
  }

  // For plain values without padding: numbers, enumerations, vectors and matrices of floats.
  template <typename T>
    requires std::is_standard_layout_v<T> && (!std::is_pointer_v<T>)
  void Add(const T& value) {
    AddBytes(std::as_bytes(std::span(&value, 1)));
  }

  template <typename T>
    requires std::is_standard_layout_v<T>
  void AddAll(std::span<const T> values) {
    AddBytes(std::as_bytes(values));
  }

  void Add(std::string_view text) { AddBytes(std::as_bytes(std::span(text.data(), text.size()))); }

  std::uint64_t Value() const {
    std::uint64_t h = _state;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
  }

 private:
  void Mix(std::uint64_t word) {
    word *= 0x87c37b91114253d5ULL;
    word = std::rotl(word, 31);
    word *= 0x4cf5ad432745937fULL;
    _state = std::rotl(_state ^ word, 27) * 5 + 0x52dce729;
  }

  std::uint64_t _state = 0x9e3779b97f4a7c15ULL;
};
