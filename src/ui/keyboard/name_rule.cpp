#include "ui/keyboard/name_rule.h"

#include "platform/text/letters.h"
#include "platform/text/utf8.h"

namespace Orvia {
namespace {

constexpr char32_t kSpace = U' ';
constexpr char32_t kApostrophe = U'\'';

// What the next character becomes, or 0 when it is dropped.
char32_t Judge(std::u32string_view name, char32_t next) {
  const bool startsWord = name.empty() || name.back() == kSpace;
  const bool followsApostrophe = name.ends_with(kApostrophe);

  if (Letters::IsLetter(next)) {
    if (startsWord) return Letters::ToUpper(next);
    return followsApostrophe ? next : Letters::ToLower(next);
  }
  if (next == kSpace) return startsWord || followsApostrophe ? 0 : next;
  if (next == kApostrophe) return name.ends_with(kSpace) || name.find(kApostrophe) != name.npos ? 0 : next;
  return 0;
}

}  // namespace

std::string CleanName(std::string_view typed) {
  std::u32string name;
  for (const char32_t next : Utf8::Decode(typed)) {
    if (const char32_t kept = Judge(name, next)) name += kept;
  }
  return Utf8::Encode(name);
}

}  // namespace Orvia
