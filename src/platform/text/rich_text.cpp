/*
 * Turns a label's text into a flat list of characters, each with the colour in force where it
 * stands. With markup, one pass over the text cuts it at '<': a known tag changes the parser's
 * stack of colours or adds a sprite, and anything else is decoded and added as it stands. Plain
 * text skips the tags and leaves the colours unset.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "platform/text/utf8.h"

namespace {

// Gives nullopt when the prefix is missing, which keeps an empty value apart from no match. One
// pair of surrounding quotes is dropped, and the result is a view into the tag.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ParseColor(std::string_view text) {
  const auto digits = ValueAfter("#", text);
  if (!digits || (digits->size() != 6 && digits->size() != 8)) return std::nullopt;

  std::uint32_t rgba = 0;
  const char* end = digits->data() + digits->size();
  if (std::from_chars(digits->data(), end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: FF8000 becomes FF8000FF, whose channels are 1, about 0.5, 0
  // and 1.
  if (digits->size() == 6) rgba = rgba << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

class Parser {
 public:
  explicit Parser(Color emphasis) : _emphasis(emphasis) {}

  std::vector<RichCharacter> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
      if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
        continue;
      }
      // Searching from 1 steps over a '<' that opened no tag, so each round takes at least one
      // byte and the loop ends.
      const std::string_view words = text.substr(0, text.find('<', 1));
      for (const char32_t code : Utf8::Decode(words)) Add(code);
      text.remove_prefix(words.size());
    }
    return std::move(_characters);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (const auto name = ValueAfter("sprite name=", tag)) {
      Add(RichCharacter::kSprite, *name);
    } else if (const auto color = ParseColor(ValueAfter("color=", tag).value_or(tag))) {
      _colors.push_back(*color);
    } else if (ValueAfter("style=", tag) == "emphasis") {
      _colors.push_back(_emphasis);
    } else if (tag == "/color" || tag == "/style") {
      // Either closing tag takes off the newest colour, whichever tag set it. With none open the
      // tag is still swallowed.
      if (!_colors.empty()) _colors.pop_back();
    } else {
      return false;
    }
    return true;
  }

  void Add(char32_t code, std::string_view sprite = {}) {
    const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
    _characters.push_back({code, color, std::string(sprite)});
  }

  Color _emphasis;
  std::vector<Color> _colors;
  std::vector<RichCharacter> _characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, Color emphasis) {
  return Parser(emphasis).Parse(text);
}

std::vector<RichCharacter> ParsePlainText(std::string_view text) {
  std::vector<RichCharacter> characters;
  for (const char32_t code : Utf8::Decode(text)) characters.push_back({.code = code});
  return characters;
}
