// Reading the little notations that the sources are written in.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Bake {

// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<float> TryNumber(std::string_view text);
float Number(std::string_view text);
// Numbers parted by spaces or commas.
std::vector<float> Numbers(std::string_view text);

// "*" matches any letters and "|" parts alternatives.
bool Matches(std::string_view pattern, const std::string& name);

// The enumerator whose name, in lower case, is the word.
template <class Enum>
std::optional<Enum> TryWord(std::string_view word) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
    const auto lower = [](char letter) { return static_cast<char>(std::tolower(letter)); };
    if (std::ranges::equal(std::string_view(enumerator.name), word, {}, lower)) found = enumerator.value;
  });
  return found;
}

}  // namespace Bake
