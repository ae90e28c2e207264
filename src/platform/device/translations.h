// Every text the player reads, by term and language. A language is a folder, assets/text/<code>/, of
// any number of .txt files (see term_file.h). A term that a language lacks is read from en-GB.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Translations {

inline constexpr std::string_view kSourceLanguage = "en-GB";

struct Language {
  std::string code;  // The folder's name.
  std::string name;  // Its term LANGUAGE_NAME, else the code.
  bool enabled = true;
};

std::vector<Language> Languages();
void SetEnabled(std::string_view code, bool enabled);

// The code of the language with exactly that code, else of one that differs only by region. Letter case
// is ignored, and disabled languages count.
std::optional<std::string> Match(std::string_view code);

const std::string& CurrentCode();

// False, and nothing changes, when no enabled language matches.
bool SetLanguageCode(std::string_view code);
bool SetLanguageName(std::string_view name);

// Changes whenever a translation may have: whoever shows a term translates it again then.
int Revision();

// For a term that may rightly be absent.
bool Contains(std::string_view term);
std::optional<std::string> Find(std::string_view term);

// For a term that should be there: a miss gives "" and is reported as missing content.
std::string Translate(std::string_view term);

// Adds terms from the text of a term file, replacing any that exist. For tests and tools.
void Add(std::string_view code, std::string_view termFile);

}  // namespace Translations
