/*
 * Turns each message into printable text, counts it, and passes it to standard error and the
 * sinks. Everything goes through Write, which cleans the text before it takes the lock. One mutex
 * guards the sinks, the keys and the counts, and Write holds it while the sinks run, so a sink
 * that calls back into the functions that lock it would deadlock.
 */
#include "platform/base/log.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/base/type_name.h"

namespace Log {
namespace {

// Indexed by Level, so the order must match the enumeration.
constexpr std::array<std::string_view, 4> kPrefixes{"", "warning: ", "error: ", "exception: "};

struct State {
  std::mutex mutex;
  std::map<int, Sink> sinks;
  int nextKey = 0;
  std::array<int, kPrefixes.size()> counts{};
};

State& TheState() {
  // Never destroyed, so that destructors of other statics can still log while the program exits.
  [[clang::no_destroy]] static State state;
  return state;
}

// How many bytes a sequence that begins with this one takes, or 0 for a byte that begins none.
int LengthFromLead(unsigned lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin two-byte forms of codes below 0x80, which fit in one byte.
  if (lead < 0xC2) return 0;  // A continuation, or the start of an overlong pair.
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

// The length of the well-formed UTF-8 sequence that begins the text, or 0: no overlong form, no surrogate,
// nothing past U+10FFFF.
int SequenceLength(std::string_view text, char32_t& code) {
  // The smallest code that needs each length; a smaller one in that many bytes is overlong.
  constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto byte = [&](int at) { return static_cast<unsigned char>(text[at]); };
  const int length = LengthFromLead(byte(0));
  if (length == 0 || std::ssize(text) < length) return 0;
  // The mask keeps the lead's payload: five bits for length 2, four for 3, three for 4. E2 82 AC
  // starts as 0x2, becomes 0x82, then 0x20AC, with length 3.
  code = length == 1 ? byte(0) : byte(0) & (0x7Fu >> length);
  for (int at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0u) != 0x80) return 0;
    code = code << 6 | (byte(at) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // E0 80 80 passes the checks above but decodes to 0, below 0x800, and is refused here.
  return code < kFirstOfLength[length] || surrogate || code > 0x10FFFF ? 0 : length;
}

// Controls, and the marks that turn text about or hide it.
bool IsHidden(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

void EraseTags(std::string& text, std::string_view opening) {
  // The search resumes at the same place, because erasing moves the following text there. A tag
  // with no '>' stays as it is.
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    const auto end = text.find('>', at);
    if (end == std::string::npos) return;
    text.erase(at, end - at + 1);
  }
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const int length = SequenceLength(text, code);
    if (length == 0) {
      printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
      // Skips only the bad byte, so a good sequence right after it is still read whole.
      text.remove_prefix(1);
      continue;
    }
    if (!IsHidden(code)) {
      printable += text.substr(0, length);
    } else if (code < 0x80) {
      printable += fmt::format("\\x{:02X}", static_cast<unsigned>(code));
    } else {
      printable += fmt::format("\\u{{{:04X}}}", static_cast<unsigned>(code));
    }
    text.remove_prefix(length);
  }
  return printable;
}

std::string PlainLine(Level level, std::string_view text) {
  auto line = fmt::format("{}{}", kPrefixes[static_cast<std::size_t>(level)], text);
  EraseTags(line, "<color=");
  EraseTags(line, "</color");
  return line;
}

void Write(Level level, std::string_view raw) {
  const std::string text = Printable(raw);
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  ++state.counts[static_cast<std::size_t>(level)];
  std::fputs((PlainLine(level, text) + '\n').c_str(), stderr);
  // Sinks run in the order of adding, since keys only grow. They get the text without its level
  // prefix and with its colour tags; PlainLine removes those.
  for (const auto& [key, sink] : state.sinks) sink(level, text);
}

void Exception(const std::exception& error, std::string_view source) {
  // The type is the one actually thrown, not the base it was caught as.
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
  // Waits for a Write in progress, so the sink is not running once this returns.
  const std::scoped_lock lock(state.mutex);
  state.sinks.erase(key);
}

int Count(Level level) {
  auto& state = TheState();
  const std::scoped_lock lock(state.mutex);
  return state.counts[static_cast<std::size_t>(level)];
}

}  // namespace Log
