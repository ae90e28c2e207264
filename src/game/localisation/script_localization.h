// How code gets the player's words: by term, with placeholders in square brackets filled in.
//
//   ScriptLocalization::Get("WELCOME")                         "Welcome, [NAME]" with the player's name
//   ScriptLocalization::Get("WEAKENED", {{"TURNS", "3"}})
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ScriptLocalization {

using Symbols = std::vector<std::pair<std::string, std::string>>;

// "" for a term that the table lacks. A placeholder that is no keyword is left for the caller.
std::string Get(std::string_view term);
// Fills in these and no keywords.
std::string Get(std::string_view term, const Symbols& symbols);

// Stands for "[keyword]" in every translation from now on.
void SetKeyword(std::string keyword, std::string value);

bool Contains(std::string_view term);
// The translation as it is written.
bool TryTranslate(std::string_view term, std::string& translation);
inline bool Try(std::string_view term, std::string& translation) { return TryTranslate(term, translation); }

}  // namespace ScriptLocalization
