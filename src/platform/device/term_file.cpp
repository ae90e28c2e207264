/*
 * Reads a translation file line by line into entries, in the order of the file. A line at the left
 * margin starts an entry, and an indented one adds to the last entry, so the parser carries only
 * that entry and a count of blank lines from one line to the next.
 */
#include "platform/device/term_file.h"

#include <algorithm>

namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  // For a blank text the search gives npos, which min turns into the full size, so the result is
  // empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view TakeLine(std::string_view& source) {
  const std::string_view line = source.substr(0, source.find('\n'));
  // The last line may lack a line break; min then keeps the cut within the text.
  source.remove_prefix(std::min(line.size() + 1, source.size()));
  return line;
}

std::string Unescaped(std::string_view text) {
  constexpr std::string_view kLetters = "ns\\";
  constexpr std::string_view kMeanings = "\n \\";

  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before any other letter, or at the very end, stays as it is.
    const bool escapes =
        text[i] == '\\' && i + 1 < text.size() && kLetters.find(text[i + 1]) != kLetters.npos;
    plain += escapes ? kMeanings[kLetters.find(text[++i])] : text[i];
  }
  return plain;
}

}  // namespace

TermFile TermFile::Parse(std::string_view source) {
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());

  TermFile file;
  std::size_t blankLines = 0;
  for (int number = 1; !source.empty(); ++number) {
    const std::string_view line = TakeLine(source);
    if (Trimmed(line).empty()) {
      ++blankLines;
      continue;
    }
    if (line.starts_with('#')) continue;

    const bool indented = kSpace.find(line.front()) != kSpace.npos;
    const std::size_t equals = line.find('=');
    if (indented && !file.entries.empty()) {
      std::string& text = file.entries.back().text;
      // One blank line between two lines of text gives two line breaks. An entry with no text yet
      // gets none, so blank lines before its first text are dropped.
      if (!text.empty()) text.append(blankLines + 1, '\n');
      text += Unescaped(Trimmed(line));
    } else if (!indented && equals != line.npos && equals > 0) {
      file.entries.push_back(
          {std::string(Trimmed(line.substr(0, equals))), Unescaped(Trimmed(line.substr(equals + 1)))});
    } else {
      file.badLines.push_back(number);
    }
    blankLines = 0;
  }
  return file;
}
