/*
 * Looks terms up in the table and fills in their bracketed placeholders. Get with symbols uses
 * just the values passed to it, while Get with the term alone uses the keywords stored by
 * SetKeyword. TryTranslate leaves placeholders as they stand.
 */
#include "game/localisation/script_localization.h"

#include <map>

#include "platform/device/translations.h"

namespace ScriptLocalization {
namespace {

std::map<std::string, std::string, std::less<>> globalKeywords;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Goes on after the inserted text, so a value that contains the placeholder cannot loop for
  // ever. The text searched for must not be empty, as it would match without end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Each run of opening brackets, a word and a run of closing ones, brackets and all.
std::vector<std::string_view> Placeholders(std::string_view text) {
  std::vector<std::string_view> found;
  for (size_t open = text.find('['); open != std::string_view::npos;) {
    const size_t word = text.find_first_not_of('[', open);
    const size_t close = text.find_first_of("[]", word);
    if (close != std::string_view::npos && close != word && text[close] == ']') {
      // In "Hi [NAME]!" the bracket opens at 3, the word starts at 4 and closes at 8, so the six
      // characters from 3 are taken.
      found.push_back(text.substr(open, text.find_first_not_of(']', close) - open));
    }
    // An opening bracket that cut the word short is the next start: "[a [b]" yields "[b]".
    open = text.find('[', close);
  }
  return found;
}

}  // namespace

std::string Get(std::string_view term) {
  const std::string translation = Translations::Translate(term);
  std::string text = translation;
  // The placeholders are views into translation, so the replacing has to be done in a copy. One
  // without a keyword stays in the text.
  for (const std::string_view placeholder : Placeholders(translation)) {
    const auto keyword = globalKeywords.find(placeholder.substr(1, placeholder.size() - 2));
    if (keyword != globalKeywords.end()) ReplaceAll(text, placeholder, keyword->second);
  }
  return text;
}

std::string Get(std::string_view term, const Symbols& symbols) {
  std::string text = Translations::Translate(term);
  for (const auto& [name, value] : symbols) ReplaceAll(text, "[" + name + "]", value);
  return text;
}

void SetKeyword(std::string keyword, std::string value) {
  globalKeywords[std::move(keyword)] = std::move(value);
}

bool Contains(std::string_view term) { return Translations::Contains(term); }

bool TryTranslate(std::string_view term, std::string& translation) {
  const std::optional<std::string> found = Translations::Find(term);
  translation = found.value_or("");
  return found.has_value();
}

}  // namespace ScriptLocalization
