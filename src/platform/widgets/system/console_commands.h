// The commands that the debug console understands. A command is any function of bool, int, float
// and std::string parameters:
//
//   ConsoleCommands::Add("gold", "Get more gold", [](int amount) { ... });
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace ConsoleCommands {

struct Command {
  std::string name;
  std::string description;
  std::string parameters;  // As shown in the help: " <int> <text>".
  // False, and nothing run, when the words do not fit the parameters.
  std::function<bool(std::span<const std::string> words)> run;
};

// Replaces a command of the same name. Names ignore case.
void Add(Command command);
void Remove(std::string_view name);

// Runs a line such as `unlock "Moss Bat" true`. What went wrong, and the list that "help" gives, go
// to the log. Answers whether a command ran.
bool Run(std::string_view line);
// The names that begin so, in order.
std::vector<std::string> Complete(std::string_view start);

namespace Parameter {

bool Read(const std::string& word, bool& value);
bool Read(const std::string& word, int& value);
bool Read(const std::string& word, float& value);
bool Read(const std::string& word, std::string& value);

template <class T>
inline constexpr const char* kName = " <text>";
template <>
inline constexpr const char* kName<bool> = " <true|false>";
template <>
inline constexpr const char* kName<int> = " <whole number>";
template <>
inline constexpr const char* kName<float> = " <number>";

}  // namespace Parameter

template <class Result, class... Parameters>
void Add(std::string name, std::string description, std::function<Result(Parameters...)> function) {
  const auto run = [function = std::move(function)](std::span<const std::string> words) {
    if (words.size() != sizeof...(Parameters)) return false;
    std::tuple<std::decay_t<Parameters>...> values;
    [[maybe_unused]] auto word = words.begin();
    const auto readAll = [&](auto&... value) { return (Parameter::Read(*word++, value) && ...); };
    if (!std::apply(readAll, values)) return false;
    std::apply(function, values);
    return true;
  };
  std::string parameters = (std::string() + ... + Parameter::kName<std::decay_t<Parameters>>);
  Add({std::move(name), std::move(description), std::move(parameters), run});
}

template <class Function>
void Add(std::string name, std::string description, Function function) {
  Add(std::move(name), std::move(description), std::function(std::move(function)));
}

}  // namespace ConsoleCommands
