#include "platform/text/letters.h"

#include <algorithm>
#include <locale>

#include "platform/text/utf8.h"

namespace Letters {
namespace {

// The same on every device, whatever its language. A system without it knows only A to Z.
const std::locale& Alphabets() {
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

}  // namespace

bool IsLetter(char32_t code) { return std::isalpha(static_cast<wchar_t>(code), Alphabets()); }

char32_t ToUpper(char32_t code) {
  return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(code), Alphabets()));
}

char32_t ToLower(char32_t code) {
  return static_cast<char32_t>(std::tolower(static_cast<wchar_t>(code), Alphabets()));
}

bool EqualIgnoringCase(std::string_view utf8, std::string_view other) {
  return std::ranges::equal(Utf8::Decode(utf8), Utf8::Decode(other), {}, ToLower, ToLower);
}

}  // namespace Letters
