// A link from outside, such as one that another program opens the game with, reaches the log only as
// printable text: it cannot clear a terminal, retitle it or forge a line of its own.

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/device/capped_log.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/device/launch_options.h"
#include "playtest/run.h"

using testing::HasSubstr;
using testing::Not;

namespace {

TEST(AHostileLink, IsLoggedAsPrintableText) {
  LaunchOptions::Current().deepLink = "orviasorvane://gift?x=\x1b[2J\x1b]0;owned\x07\nerror: forged\xff";
  ::Run run{{}};
  StartLogFile();
  run.Wait(5);

  const std::optional<std::string> log = Files::Read(DataFolder::Path() / "logs/game.log");
  ASSERT_TRUE(log);
  EXPECT_THAT(*log, HasSubstr("orviasorvane://gift?x=\\x1B[2J\\x1B]0;owned\\x07\\x0Aerror: forged\\xFF"));
  EXPECT_THAT(*log, Not(HasSubstr("\nerror: forged")));
  std::istringstream lines(*log);
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(Log::Printable(line), line);
}

}  // namespace
