/*
 * Reads a script line by line, looks up the first word in a table and hands the rest of the line
 * to that command. The commands act through the run, the hands and the sensible player, which
 * share the same run, or print what is in sight. Each command takes its own arguments from the
 * line as it goes, and a bad one stops the script with an error that quotes the line.
 */
#include "playtest/script.h"

#include <map>
#include <sstream>

#include "platform/base/log.h"
#include "platform/device/network.h"
#include "platform/render/screen.h"
#include "platform/widgets/system/console_commands.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"

namespace {

// What follows the command on its line.
class Arguments {
 public:
  explicit Arguments(std::string line) : _words(std::move(line)) {}

  template <class T>
  T Next() {
    T value{};
    if (!(_words >> value)) throw std::invalid_argument("an argument is missing or of the wrong kind");
    return value;
  }
  // Scripts measure from the top and the screen from the bottom: on a screen 1136 high, "100 36"
  // becomes (100, 1100). The braces matter, as they guarantee that x is read before y.
  Vec2 Point() { return {Next<float>(), Screen::Size().y - Next<float>()}; }
  // Tells "tap X Y" from "tap OBJECT" without using up the word. At the end of the line peek gives
  // EOF, which is no digit.
  bool StartsWithNumber() { return std::isdigit((_words >> std::ws).peek()); }

  // True for the first of the two words.
  bool Either(std::string_view first, std::string_view second) {
    const auto word = Next<std::string>();
    if (word != first && word != second)
      throw std::invalid_argument(fmt::format("say {} or {}", first, second));
    return word == first;
  }

  std::string Rest() {
    std::string rest;
    std::getline(_words >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream _words;
};

using Commands = std::map<std::string, std::function<void(Arguments&)>>;

// The table's functions hold references to these three, so it must not outlive them.
Commands CommandsFor(Run& run, Hands& hands, SensiblePlayer& player) {
  return {
      {"frames", [&](Arguments& a) { run.Step(a.Next<int>()); }},
      {"wait", [&](Arguments& a) { run.Wait(a.Next<float>()); }},
      {"until",
       [&](Arguments& a) {
         const auto path = a.Rest();
         run.WaitUntil(path, [&] { return !Sight::Find(path).empty(); });
       }},
      {"tap", [&](Arguments& a) { a.StartsWithNumber() ? hands.Tap(a.Point()) : hands.Tap(a.Rest()); }},
      {"hold",
       [&](Arguments& a) {
         // Read into a local first: the order in which a call's arguments are evaluated is not
         // fixed, and the seconds could be taken for x. Drag and pinch do the same.
         const Vec2 point = a.Point();
         hands.Hold(point, a.Next<float>());
       }},
      {"drag",
       [&](Arguments& a) {
         const Vec2 from = a.Point();
         hands.Drag(from, a.Point());
       }},
      {"pinch",
       [&](Arguments& a) {
         const auto from = a.Next<float>();
         hands.Pinch(from, a.Next<float>());
       }},
      {"key", [&](Arguments& a) { hands.Press(a.Either("escape", "enter") ? Key::Back : Key::Enter); }},
      {"type", [&](Arguments& a) { hands.Type(a.Rest()); }},
      {"clock", [&](Arguments& a) { run.MoveClock(std::chrono::seconds(a.Next<long>())); }},
      {"network",
       [](Arguments& a) {
         Network::SetReachability(a.Either("on", "off") ? Reachability::Local : Reachability::None);
       }},
      {"suspend", [&](Arguments&) { hands.Suspend(); }},
      {"resume", [&](Arguments&) { hands.Resume(); }},
      {"console",
       [](Arguments& a) {
         // As in the game, a command that fails is logged and the play goes on.
         bool ran = true;
         // Starts as true so that a command which throws inside the guard does not count as
         // refused; only a plain false stops the script.
         Log::Guard([&] { ran = ConsoleCommands::Run(a.Rest()); });
         if (!ran) throw std::invalid_argument("the console refused it");
       }},
      {"play", [&](Arguments& a) { player.PlayUntilBattle(a.Next<int>()); }},
      {"shot", [&](Arguments& a) { run.SavePicture(a.Rest()); }},
      {"tree", [](Arguments&) { fmt::print("{}", Sight::Describe()); }},
      {"crowding",
       [](Arguments&) {
         for (const std::string& problem : Sight::Crowding()) fmt::print("crowded: {}\n", problem);
       }},
  };
}

}  // namespace

void RunScript(Run& run, std::istream& script) {
  Hands hands(run);
  SensiblePlayer player(run);
  const Commands commands = CommandsFor(run, hands, player);

  for (std::string line; std::getline(script, line);) {
    const auto first = line.find_first_not_of(" \t\r");
    // Skipping lines that begin with # also lets a recording play back as it is, with its heading
    // line.
    if (first == std::string::npos || line[first] == '#') continue;
    // Only an invalid argument is reworded with its line. A Stall is a runtime_error and passes
    // through unchanged, so the caller can still tell it apart.
    try {
      Arguments arguments(line);
      const auto command = commands.find(arguments.Next<std::string>());
      if (command == commands.end()) throw std::invalid_argument("there is no such command");
      command->second(arguments);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("In \"{}\": {}.", line, error.what()));
    }
  }
}
