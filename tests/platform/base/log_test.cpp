#include "platform/base/log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct Case {
  std::string raw;
  std::string logged;
};

TEST(Log, WritesOnlyPrintableText) {
  // The s suffix keeps the text after the NUL, and the split literal stops the 2 of "2J" from
  // joining the hex escape before it.
  const std::vector<Case> cases{
      {"orviasorvane://gift?code=A1", "orviasorvane://gift?code=A1"},
      {"Café, 木, 🦔 and C:\\path", "Café, 木, 🦔 and C:\\path"},
      {"a\nerror: forged", "a\\x0Aerror: forged"},
      {"tab\there\r", "tab\\x09here\\x0D"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {"nul\0after"s, "nul\\x00after"},
      {"del\x7f", "del\\x7F"},
      // Cut short, a lone continuation, an overlong slash, a surrogate, past U+10FFFF.
      {"\xe6\x9c", "\\xE6\\x9C"},
      {"\x80x", "\\x80x"},
      {"\xc0\xaf", "\\xC0\\xAF"},
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      // A C1 control, and a mark that would turn the rest of the line about.
      {"\xc2\x9b"
       "2J",
       "\\u{009B}2J"},
      {"name\xe2\x80\xaegpj.exe", "name\\u{202E}gpj.exe"},
  };
  for (const auto& [raw, logged] : cases) EXPECT_EQ(Log::Printable(raw), logged) << logged;
}

TEST(Log, GivesEverySinkTheEscapedLine) {
  std::vector<std::string> lines;
  const int key = Log::AddSink([&](Log::Level, std::string_view text) { lines.emplace_back(text); });
  Log::Info("Opening link {}", "orviasorvane://x\x1b[31m\nerror: spoofed");
  // The sink holds a reference to lines, so it must go before this function returns.
  Log::RemoveSink(key);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Opening link orviasorvane://x\\x1B[31m\\x0Aerror: spoofed");
}

}  // namespace
