// The log. Lines go to standard error and to every added sink. Safe on any thread. Links, names, answers
// and files end up in it, so every line is made printable on the way in (see Printable).
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Log {

enum class Level { Info, Warning, Error, Exception };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Names the exception's type, and the thing it came from when one is given.
void Exception(const std::exception& error, std::string_view source = {});

// Runs the work; an exception from it is logged and goes no further. False when there was one.
template <class Work>
bool Guard(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Exception(error);
    return false;
  }
}

// Returns a key for RemoveSink. A sink must not write to the log.
int AddSink(Sink sink);
void RemoveSink(int key);

// Lines of that level written so far.
int Count(Level level);

// The text with every byte that is not printable UTF-8 written as \xNN, and every control or direction
// mark as \u{NNNN}: nothing in a line can move a terminal's cursor, break the line or forge another.
std::string Printable(std::string_view text);

// The line as a file or a terminal should show it: with its level, without colour tags.
std::string PlainLine(Level level, std::string_view text);

}  // namespace Log
