// The format of the translation files.
//
//   # A comment, on a line of its own.
//   PLAY_BUTTON = Play
//   LETTER_BODY = Dear [NAME],
//     Indented lines continue the text, each as a new line.
//
//     A blank line between them is kept.
//
// Space around a text is dropped. Within it, \n is a line break, \s a space and \\ a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TermFile {
  struct Entry {
    std::string term;
    std::string text;
  };

  std::vector<Entry> entries;
  std::vector<int> badLines;  // Numbered from 1: neither a term, a continuation nor a comment.

  static TermFile Parse(std::string_view source);
};
