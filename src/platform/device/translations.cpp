/*
 * Holds one table of texts, with a column for each language, loaded from the content folder at
 * first use. Lookups go to the current language and then to the source language. Switching the
 * language or adding terms raises the revision, by which those who show texts can tell that theirs
 * are out of date.
 */
#include "platform/device/translations.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/base/log.h"
#include "platform/device/content_folder.h"
#include "platform/device/term_file.h"
#include "platform/scene/resources.h"

namespace Translations {
namespace {

constexpr std::string_view kTextFolder = "text";
constexpr std::string_view kNameTerm = "LANGUAGE_NAME";

struct Column {
  // The transparent comparison lets a string_view be looked up without making a string of it.
  std::map<std::string, std::string, std::less<>> texts;
  bool enabled = true;
};

struct Table {
  std::map<std::string, Column, std::less<>> columns;
  std::string current{kSourceLanguage};
  int revision = 0;
};

void LoadFile(const std::filesystem::path& path, Column& column) {
  TermFile file = TermFile::Parse(Files::Read(path).value_or(""));
  for (const int line : file.badLines) Log::Error("{}:{}: expected TERM = text", path.string(), line);
  for (auto& [term, text] : file.entries) {
    // The first definition stays. A language's files share one column, so a term repeated in
    // another file is reported as well.
    if (!column.texts.try_emplace(term, std::move(text)).second) {
      Log::Warning("{}: the term {} is defined twice", path.string(), term);
    }
  }
}

Table Load() {
  Table table;
  // With an error code, a missing folder gives no languages instead of an exception.
  std::error_code noFolder;
  for (const auto& folder :
       std::filesystem::directory_iterator(ContentFolder::Path() / kTextFolder, noFolder)) {
    for (const auto& file : Files::List(folder)) {
      // The column is made only here, so a folder with no .txt file does not become a language.
      if (file.extension() == ".txt") LoadFile(file, table.columns[folder.path().filename()]);
    }
  }
  return table;
}

Table& Loaded() {
  static Table table = Load();
  return table;
}

// Points into the table, or is null when either the language or the term is missing.
const std::string* FindIn(std::string_view code, std::string_view term) {
  const auto column = Loaded().columns.find(code);
  if (column == Loaded().columns.end()) return nullptr;
  const auto entry = column->second.texts.find(term);
  return entry == column->second.texts.end() ? nullptr : &entry->second;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The parameter is unsigned because tolower is undefined for negative values, which the bytes of
  // UTF-8 text can be in a plain char.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// "en-GB" and "en_US" both give "en"; a code without a region is returned whole.
std::string_view WithoutRegion(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

}  // namespace

std::vector<Language> Languages() {
  std::vector<Language> languages;
  for (const auto& [code, column] : Loaded().columns) {
    const std::string* name = FindIn(code, kNameTerm);
    languages.push_back({code, name ? *name : code, column.enabled});
  }
  return languages;
}

void SetEnabled(std::string_view code, bool enabled) {
  // An unknown code is ignored. Disabling the current language does not switch away from it; it
  // only stops later calls from choosing it.
  if (const auto column = Loaded().columns.find(code); column != Loaded().columns.end()) {
    column->second.enabled = enabled;
  }
}

std::optional<std::string> Match(std::string_view code) {
  std::optional<std::string> sameLanguage;
  for (const auto& [candidate, column] : Loaded().columns) {
    if (EqualIgnoringCase(candidate, code)) return candidate;
    // Only the first such language is remembered, and the search goes on, as an exact match may
    // still follow. With "fr-FR" alone loaded, "fr-CA" gives "fr-FR".
    if (!sameLanguage && EqualIgnoringCase(WithoutRegion(candidate), WithoutRegion(code)))
      sameLanguage = candidate;
  }
  return sameLanguage;
}

const std::string& CurrentCode() { return Loaded().current; }

bool SetLanguageCode(std::string_view code) {
  Table& table = Loaded();
  const std::optional<std::string> match = Match(code);
  // Match returns codes from the table, so this lookup adds no column.
  if (!match || !table.columns[*match].enabled) return false;
  // The exchange gives back the old code, so choosing the current language again leaves the
  // revision alone.
  if (std::exchange(table.current, *match) != *match) ++table.revision;
  return true;
}

bool SetLanguageName(std::string_view name) {
  for (const Language& language : Languages()) {
    // The first language with the name decides, and if it is disabled the answer is false.
    if (EqualIgnoringCase(language.name, name)) return SetLanguageCode(language.code);
  }
  return false;
}

int Revision() { return Loaded().revision; }

bool Contains(std::string_view term) { return FindIn(CurrentCode(), term) || FindIn(kSourceLanguage, term); }

std::optional<std::string> Find(std::string_view term) {
  for (const std::string_view code : {std::string_view(CurrentCode()), kSourceLanguage}) {
    if (const std::string* text = FindIn(code, term)) return *text;
  }
  return std::nullopt;
}

std::string Translate(std::string_view term) {
  std::optional<std::string> text = Find(term);
  // An empty term gives "" without a report.
  if (!text && !term.empty()) Resources::NoteMissing("term", term);
  return std::move(text).value_or("");
}

void Add(std::string_view code, std::string_view termFile) {
  // An unknown code becomes a new language, enabled from the start.
  Column& column = Loaded().columns[std::string(code)];
  // Unlike when loading files, the later definition wins here.
  for (auto& [term, text] : TermFile::Parse(termFile).entries) column.texts[term] = std::move(text);
  ++Loaded().revision;
}

}  // namespace Translations
