/*
 * Keeps the living entries in a list linked through _older, with `newest` at its head.
 * Construction pushes an entry and destruction unlinks it, so the keyboard falls back to the next
 * older one. Typed text loses its control characters, then goes through SetText, which cuts it to
 * the limit.
 */
#include "platform/input/text_entry.h"

#include <utility>

#include "platform/text/utf8.h"

namespace {

// Plain data, so that an entry held by a static object may outlive everything else.
constinit TextEntry* newest = nullptr;

bool IsControl(char32_t code) { return code < U' ' || code == 0x7F; }

}  // namespace

TextEntry::TextEntry(std::string_view text, int characterLimit)
    : _characterLimit(characterLimit), _older(std::exchange(newest, this)) {
  SetText(text);
}

TextEntry::~TextEntry() {
  // Entries may die in any order, so this looks for whichever link points here, the head included.
  TextEntry** link = &newest;
  while (*link != this) link = &(*link)->_older;
  *link = _older;
}

TextEntry* TextEntry::Focused() { return newest; }

void TextEntry::SetText(std::string_view text) {
  _text = _characterLimit > 0 ? Utf8::Left(text, _characterLimit) : std::string(text);
}

void TextEntry::Type(std::string_view utf8) {
  if (_done) return;
  std::u32string typed = Utf8::Decode(utf8);
  std::erase_if(typed, IsControl);
  SetText(_text + Utf8::Encode(typed));
}

void TextEntry::EraseLast() {
  if (!_done) _text = Utf8::Left(_text, Utf8::Length(_text) - 1);
}
