#include "platform/base/log.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/base/type_name.h"

namespace Log {
namespace {

constexpr std::array<std::string_view, 4> kPrefixes{"", "warning: ", "error: ", "exception: "};

struct State {
  std::mutex mutex;
  std::map<int, Sink> sinks;
  int nextKey = 0;
  std::array<int, kPrefixes.size()> counts{};
};

State& TheState() {
  [[clang::no_destroy]] static State state;
  return state;
}

void EraseTags(std::string& text, std::string_view opening) {
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    const auto end = text.find('>', at);
    if (end == std::string::npos) return;
    text.erase(at, end - at + 1);
  }
}

}  // namespace

std::string PlainLine(Level level, std::string_view text) {
  auto line = fmt::format("{}{}", kPrefixes[static_cast<std::size_t>(level)], text);
  EraseTags(line, "<color=");
  EraseTags(line, "</color");
  return line;
}

void Write(Level level, std::string_view text) {
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  ++state.counts[static_cast<std::size_t>(level)];
  std::fputs((PlainLine(level, text) + '\n').c_str(), stderr);
  for (const auto& [key, sink] : state.sinks) sink(level, text);
}

void Exception(const std::exception& error, std::string_view source) {
  auto text = fmt::format("{}: {}", TypeName(typeid(error)), error.what());
  if (!source.empty()) text += fmt::format(" (in {})", source);
  Write(Level::Exception, text);
}

int AddSink(Sink sink) {
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  state.sinks.emplace(state.nextKey, std::move(sink));
  return state.nextKey++;
}

void RemoveSink(int key) {
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  state.sinks.erase(key);
}

int Count(Level level) {
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  return state.counts[static_cast<std::size_t>(level)];
}

}  // namespace Log
