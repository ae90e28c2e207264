/*
 * Keeps a table of named commands and runs typed lines against it. Run splits a line into words,
 * looks up the first and hands the others to the command. The keys are lower-case names, so lookup
 * ignores case, while each Command keeps its name as written for display.
 */
#include "platform/widgets/system/console_commands.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include <boost/algorithm/string/case_conv.hpp>

#include "platform/base/log.h"

namespace ConsoleCommands {
namespace {

std::string Folded(std::string_view name) {
  return boost::to_lower_copy(std::string(name), std::locale::classic());
}

// Declared early because ListCommands reads the table that holds it.
std::map<std::string, Command>& Table();

bool ListCommands(std::span<const std::string>) {
  for (const auto& [key, command] : Table()) {
    Log::Info("{}{}: {}", command.name, command.parameters, command.description);
  }
  return true;
}

std::map<std::string, Command>& Table() {
  // Built on first use, so commands can be added during the static initialisation of other files.
  static std::map<std::string, Command> table = {{"help", {"help", "List the commands", "", ListCommands}}};
  return table;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // std::quoted keeps a phrase in quotes together, so `unlock "Moss Bat" true` gives three words.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

bool ReadNumber(const std::string& word, auto& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up: "12x" fails, and so does "2.5" for an int.
  return error == std::errc() && stop == end;
}

}  // namespace

void Add(Command command) {
  // The key is made before the move takes the name away.
  const std::string key = Folded(command.name);
  Table()[key] = std::move(command);
}

void Remove(std::string_view name) { Table().erase(Folded(name)); }

bool Run(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return false;
  const auto found = Table().find(Folded(words.front()));
  if (found == Table().end()) {
    Log::Warning("No command \"{}\"; \"help\" lists them", words.front());
    return false;
  }

  // A copy, since a command may remove itself.
  const Command command = found->second;
  const bool ran = command.run(std::span(words).subspan(1));
  if (!ran) Log::Warning("Usage: {}{}", command.name, command.parameters);
  return ran;
}

std::vector<std::string> Complete(std::string_view start) {
  std::vector<std::string> names;
  for (const auto& [key, command] : Table()) {
    // An empty start matches every command, and the map's key order sorts the names.
    if (key.starts_with(Folded(start))) names.push_back(command.name);
  }
  return names;
}

bool Parameter::Read(const std::string& word, bool& value) {
  const std::string folded = Folded(word);
  // A word such as "yes" also sets false here, so only the returned answer tells it from a real
  // "false".
  value = folded == "true" || folded == "1";
  return value || folded == "false" || folded == "0";
}

bool Parameter::Read(const std::string& word, int& value) { return ReadNumber(word, value); }
bool Parameter::Read(const std::string& word, float& value) { return ReadNumber(word, value); }

bool Parameter::Read(const std::string& word, std::string& value) {
  value = word;
  return true;
}

}  // namespace ConsoleCommands
