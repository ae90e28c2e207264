#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/device/capped_log.h"
#include "platform/device/credentials.h"
#include "platform/device/device_info.h"
#include "platform/device/preferences.h"
#include "platform/device/stored_json.h"
#include "support/temporary_data_folder.h"

namespace {

class Storage : public testing::Test {
 protected:
  TemporaryDataFolder folder;
};

TEST_F(Storage, AFailureAtAnyStepOfAReplacementIsReportedAndKeepsTheOldFile) {
  using enum Files::Operation;
  const auto file = folder / "settings";
  ASSERT_TRUE(Files::Replace(file, "old"));

  for (const auto step : {Open, Write, Flush, Close, Move}) {
    Files::SetFaultRule([step](Files::Operation operation, const auto&) { return operation == step; });
    EXPECT_FALSE(Files::Replace(file, "new contents"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_FALSE(Files::Exists(folder / "settings.new"));
  }
  Files::SetFaultRule({});
  EXPECT_FALSE(Files::Write("/dev/full", "text"));
}

TEST_F(Storage, AMoveNeverOverwrites) {
  ASSERT_TRUE(Files::Write(folder / "a", "A"));
  ASSERT_TRUE(Files::Write(folder / "b", "B"));
  EXPECT_FALSE(Files::Move(folder / "a", folder / "b"));
  EXPECT_EQ(Files::Read(folder / "a"), "A");
  EXPECT_EQ(Files::Read(folder / "b"), "B");
}

TEST_F(Storage, ASecondInstanceIsRefused) {
  const pid_t second = fork();
  if (second == 0) {
    const bool leftOurs = static_cast<bool>(DataFolder::Open(folder / "elsewhere"));
    _exit(leftOurs && DataFolder::Open(folder.Path()).error.find("already running") != std::string::npos);
  }
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_FALSE(DataFolder::Open("/proc/nowhere"));
}

TEST_F(Storage, PreferencesSurviveARestartWithTheirKinds) {
  Preferences::SetInt("count", 3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "Orvia");
  Preferences::Remove("name");
  folder.Open();

  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
  ASSERT_TRUE(Files::Write(folder / "preferences.json", "{\"cut"));
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), "{\"cut");
}

TEST_F(Storage, PreferencesThatTheDiskFailsToReadAreNeitherSetAsideNorWrittenOver) {
  Preferences::SetInt("count", 3);
  folder.Open();
  Files::SetFaultRule(
      [](Files::Operation operation, const auto&) { return operation == Files::Operation::Read; });
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  Preferences::SetInt("volume", 1);
  Files::SetFaultRule({});
  EXPECT_FALSE(Files::Exists(folder / "preferences.json.damaged"));

  folder.Open();
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_FALSE(Preferences::Has("volume"));
}

TEST_F(Storage, CredentialsAreForTheirOwnerAndTheirDeviceOnly) {
  using std::filesystem::perms;
  Credentials::Set("token", "secret");
  const std::string firstDevice = DeviceInfo::UniqueId();
  EXPECT_EQ(status(folder / "credentials.json").permissions(), perms::owner_read | perms::owner_write);

  const TemporaryDataFolder otherDevice;
  EXPECT_FALSE(Credentials::Get("token"));
  EXPECT_NE(DeviceInfo::UniqueId(), firstDevice);

  folder.Open();
  EXPECT_EQ(Credentials::Get("token"), "secret");
  EXPECT_EQ(DeviceInfo::UniqueId(), firstDevice);
}

TEST_F(Storage, TokensFoundReadableByOthersAreMadeTheOwnersAlone) {
  using std::filesystem::perms;
  Credentials::Set("token", "secret");
  ASSERT_TRUE(Files::Replace(folder / "services/social.json", "{\"token\": \"t\"}"));
  for (const char* name : {"credentials.json", "services/social.json"})
    permissions(folder / name,
                perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);

  folder.Open();
  EXPECT_EQ(Credentials::Get("token"), "secret");
  StoredJson social("services/social.json", Files::Access::OwnerOnly);
  EXPECT_EQ((*social)["token"].AsString(), "t");
  for (const char* name : {"credentials.json", "services/social.json"})
    EXPECT_EQ(status(folder / name).permissions(), perms::owner_read | perms::owner_write) << name;
}

TEST_F(Storage, ALogKeepsOnlyItsLatestLines) {
  CappedLog log("logs/test.log", 16);
  for (int line = 100; line < 110; ++line) ASSERT_TRUE(log.Append(std::to_string(line)));
  EXPECT_EQ(Files::Read(folder / "logs/test.log.1"), "104\n105\n106\n107\n");
  EXPECT_EQ(Files::Read(log.File()), "108\n109\n");
}

}  // namespace
