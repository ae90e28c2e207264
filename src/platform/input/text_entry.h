// A line of text being typed. It takes the keyboard for as long as it lives; of several, the newest
// has it. The back key is left to the owner.
#pragma once

#include <string>
#include <string_view>

class TextEntry {
 public:
  // The limit is in code points; 0 is none.
  explicit TextEntry(std::string_view text = {}, int characterLimit = 0);
  ~TextEntry();
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;

  // The one that has the keyboard, if any.
  static TextEntry* Focused();

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  // Enter was pressed; the text takes no more typing.
  bool IsDone() const { return _done; }

  void Type(std::string_view utf8);
  void EraseLast();
  void Finish() { _done = true; }

 private:
  std::string _text;
  int _characterLimit;
  bool _done = false;
  TextEntry* _older;
};
