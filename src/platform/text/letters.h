// Letters and their case, in any alphabet.
#pragma once

#include <string_view>

namespace Letters {

bool IsLetter(char32_t code);
// What has no such form stays as it is.
char32_t ToUpper(char32_t code);
char32_t ToLower(char32_t code);
bool EqualIgnoringCase(std::string_view utf8, std::string_view other);

}  // namespace Letters
