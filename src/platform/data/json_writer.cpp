/*
 * Writes a JSON value as text by walking it recursively and appending to one string. Objects and
 * arrays share a list routine that handles commas, depth and line breaks, and compact output
 * differs only in leaving out the breaks and the space after a colon. Strings are taken character
 * by character, with escapes and a check of their UTF-8.
 */
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/data/json.h"

namespace {

// The length of the well-formed multi-byte character that the text begins with, or 0.
std::size_t MultiByteLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The count of leading one bits is the length in UTF-8: 0xE2 is 11100010, so 3. A count of 1
  // marks a continuation byte, which cannot begin a character.
  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > text.size()) return 0;

  // Keeps the payload bits of the lead byte. For E2 82 AC the code goes from 2 to 0x82 to 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // A code that would fit a shorter form is refused: C0 AF decodes to 0x2F, below the 0x80 that
  // two bytes need.
  return code >= kSmallestOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

class Writer {
 public:
  explicit Writer(bool pretty) : _pretty(pretty) {}

  std::string TextOf(const Json& value) && {
    Write(value);
    return std::move(_text);
  }

 private:
  void Write(const Json& value) {
    if (value.IsObject()) return WriteObject(value.Members());
    if (value.IsArray()) return WriteArray(value.Items());
    if (value.IsString()) return WriteString(value.AsString());
    // Must precede the IsNumber test, which integers pass too; as doubles, large ones would lose
    // digits.
    if (value.IsInteger()) return Append(std::to_string(value.AsInt64()));
    if (value.IsNumber()) return WriteReal(value.AsDouble());
    if (value.IsBool()) return Append(value.AsBool() ? "true" : "false");
    Append("null");
  }

  void WriteObject(const Json::Object& members) {
    WriteList('{', members, '}', [this](const auto& member) {
      WriteString(member.first);
      Append(_pretty ? ": " : ":");
      Write(member.second);
    });
  }

  void WriteArray(const Json::Array& items) {
    WriteList('[', items, ']', [this](const Json& item) { Write(item); });
  }

  void WriteList(char open, const auto& entries, char close, auto writeEntry) {
    _text += open;
    ++_depth;
    for (const auto& entry : entries) {
      // Compares addresses to tell the first entry, so that a comma goes before every entry but
      // that one.
      if (&entry != &*entries.begin()) _text += ',';
      BreakLine();
      writeEntry(entry);
    }
    // Lowered before the break, so that the closing bracket lines up with the line that opened it.
    // An empty list stays on one line.
    --_depth;
    if (!entries.empty()) BreakLine();
    _text += close;
  }

  void WriteReal(double value) {
    if (!std::isfinite(value)) return Append("null");
    char digits[400];  // Enough for any double without an exponent.
    // Without a precision, to_chars gives the fewest digits that read back as the same double: 0.1
    // stays "0.1" and 3.0 becomes "3".
    Append({digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr});
  }

  void WriteString(std::string_view text) {
    _text += '"';
    while (!text.empty()) text.remove_prefix(WriteCharacter(text));
    _text += '"';
  }

  // Returns how many bytes it took.
  std::size_t WriteCharacter(std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

    // Unsigned, since bytes from 0x80 up could be negative as char and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(text[0]);
    if (const std::size_t escape = kEscaped.find(text[0]); escape != kEscaped.npos) {
      // The two strings run in parallel: a newline is at place 4 in the first, and 'n' at place 4
      // in the second.
      _text += {'\\', kEscapeLetters[escape]};
    } else if (byte < ' ') {
      Append(fmt::format("\\u{:04x}", byte));
    } else if (byte < 0x80) {
      _text += text[0];
    } else if (const std::size_t length = MultiByteLength(text)) {
      Append(text.substr(0, length));
      return length;
    } else {
      // Only one byte is consumed, so a valid character right after a broken one is still kept.
      Append("\uFFFD");
    }
    return 1;
  }

  void BreakLine() {
    if (_pretty) _text += '\n' + std::string(2 * _depth, ' ');
  }

  void Append(std::string_view text) { _text += text; }

  bool _pretty;
  std::size_t _depth = 0;
  std::string _text;
};

}  // namespace

std::string Json::Text() const { return Writer(false).TextOf(*this); }

std::string Json::PrettyText() const { return Writer(true).TextOf(*this) + '\n'; }
