/*
 * Turns a save into one quoted line and back. CopyToClipboard passes the JSON through Quote, which
 * decodes the UTF-8 and hands each character to Escape, so the result holds printable ASCII alone.
 * Load runs the other way, through Unquote and then the JSON parser, and fills a separate object
 * first, so a failed parse never touches the current data.
 */
#include "game/save/save_game_snapshot_asset.h"

#include <charconv>

#include "game/save/save_game_service_provider.h"
#include "platform/text/utf8.h"

namespace Orvia::Persistence {
namespace {

// Each character of the first is written as a backslash and the letter below it.
constexpr std::string_view kEscaped = "\b\t\n\f\r\"\\";
// Matched to kEscaped by position, so both must keep the same length and order: the third of each
// pairs a newline with n.
constexpr std::string_view kLetters = "btnfr\"\\";

// Beyond 16 bits a character is written as a pair of these.
constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kFirstPaired = 0x10000;
constexpr char32_t kSurrogateCount = 0x400;

std::string Escape(char32_t character) {
  if (character >= kFirstPaired) {
    const char32_t offset = character - kFirstPaired;
    return Escape(kHighSurrogate + offset / kSurrogateCount) +
           Escape(kLowSurrogate + offset % kSurrogateCount);
  }
  if (character <= '~') {
    const size_t index = kEscaped.find(static_cast<char>(character));
    if (index != std::string_view::npos) return {'\\', kLetters[index]};
    if (character >= ' ') return {static_cast<char>(character)};
  }
  return fmt::format("\\u{:04x}", static_cast<unsigned>(character));
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char32_t character : Utf8::Decode(text)) quoted += Escape(character);
  return quoted + '"';
}

void AppendHex(std::u32string& text, std::u32string_view digits) {
  const std::string narrow = Utf8::Encode(digits);
  unsigned unit = 0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), unit, 16);

  // The subtractions are unsigned, so a value below the base wraps to a huge one and a single
  // comparison tests both ends of the range.
  const bool endsAPair = unit - kLowSurrogate < kSurrogateCount && !text.empty() &&
                         text.back() - kHighSurrogate < kSurrogateCount;
  if (endsAPair) {
    text.back() = kFirstPaired + (text.back() - kHighSurrogate) * kSurrogateCount + (unit - kLowSurrogate);
  } else {
    // A high half is stored as it stands, and the next call joins the low half to it.
    text += static_cast<char32_t>(unit);
  }
}

std::string Unquote(std::string_view line) {
  constexpr size_t kHexDigits = 4;
  const std::u32string quoted = Utf8::Decode(line);
  std::u32string text;
  for (size_t at = 1; at < quoted.size() && quoted[at] != '"'; ++at) {
    if (quoted[at] != '\\') {
      text += quoted[at];
      continue;
    }
    // When a backslash ends the line, this reads the string's terminating null, which matches no
    // escape, and the loop stops.
    const char32_t letter = quoted[++at];
    const auto known =
        std::ranges::find_if(kLetters, [letter](char32_t candidate) { return candidate == letter; });
    if (known != kLetters.end()) {
      text += kEscaped[known - kLetters.begin()];
    } else if (letter == '/') {
      text += letter;
    } else if (letter == 'u') {
      AppendHex(text, quoted.substr(at + 1, kHexDigits));
      // Leaves `at` on the last digit, as the loop's own step then moves past it.
      at += kHexDigits;
    }
  }
  return Utf8::Encode(text);
}

}  // namespace

void SaveGameSnapshotAsset::CopyToClipboard() const {
  Log::Info("{}", Quote(Services::SaveGameServiceProvider::ToJson(data)));
}

void SaveGameSnapshotAsset::Load(std::string_view escapedText) {
  SaveGameData parsed;
  if (Services::SaveGameServiceProvider::TryParseSnapshot(Unquote(escapedText), parsed)) {
    data = parsed;
  } else {
    Log::Warning("Bad data.");
  }
}

}  // namespace Orvia::Persistence
