// Plays the game from written commands, one to a line.
#pragma once

#include <istream>
#include <string_view>

class Run;

inline constexpr std::string_view kScriptHelp =
    R"(Commands, one to a line; coordinates are pixels from the top left:
  frames N | wait SECONDS | until OBJECT | tap OBJECT | tap X Y | hold X Y SECONDS | drag X Y X Y
  pinch APART APART | key escape|enter | type TEXT | clock SECONDS | network on|off | suspend | resume
  console COMMAND | play N | shot FILE | tree | crowding
An OBJECT is a name, or names down a path ("QuitDialog/Yes"), which may skip levels.)";

// Throws std::runtime_error, naming the line, for a command that makes no sense.
void RunScript(Run& run, std::istream& script);
