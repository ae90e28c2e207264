/*
 * Checks what the game keeps on disk: plain files, preferences, credentials, stored JSON, logs and
 * the folders around them. Each test works in a temporary data folder, and opening that folder
 * again stands for a restart, after which values must come from the files. Failures are brought
 * about by a fault rule that sees each file operation, by damaged contents, or by links planted
 * where the game is about to write. The link tests then look at both sides: the game's own file or
 * folder must be real, and the link's target unchanged.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/device/capped_log.h"
#include "platform/device/credentials.h"
#include "platform/device/device_info.h"
#include "platform/device/preferences.h"
#include "platform/device/stored_json.h"
#include "platform/services/local/local_account_back_end.h"
#include "platform/services/local/local_report_uploader.h"
#include "platform/services/local/local_server.h"
#include "support/frames.h"
#include "support/temporary_data_folder.h"

namespace {

class Storage : public testing::Test {
 protected:
  // Made anew for each test, so nothing stored by one is seen by the next.
  TemporaryDataFolder folder;
};

TEST_F(Storage, AFailureAtAnyStepOfAReplacementIsReportedAndKeepsTheOldFile) {
  using enum Files::Operation;
  const auto file = folder / "settings";
  ASSERT_TRUE(Files::Replace(file, "old"));

  // Each step fails in its turn. Whichever it is, the old text must still be readable and the
  // half-made file beside it gone.
  for (const auto step : {Open, Write, Flush, Close, Move}) {
    Files::SetFaultRule([step](Files::Operation operation, const auto&) { return operation == step; });
    EXPECT_FALSE(Files::Replace(file, "new contents"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_FALSE(Files::Exists(folder / "settings.new"));
  }
  // The rule stays in force until it is replaced, so it is cleared before the next real file
  // operation.
  Files::SetFaultRule({});
  // Linux reports a full disk for any write to this device.
  EXPECT_FALSE(Files::Write("/dev/full", "text"));
}

// A plain POSIX rename would silently replace the target, so the refusal has to come from
// Files::Move.
TEST_F(Storage, AMoveNeverOverwrites) {
  ASSERT_TRUE(Files::Write(folder / "a", "A"));
  ASSERT_TRUE(Files::Write(folder / "b", "B"));
  EXPECT_FALSE(Files::Move(folder / "a", folder / "b"));
  EXPECT_EQ(Files::Read(folder / "a"), "A");
  EXPECT_EQ(Files::Read(folder / "b"), "B");
}

TEST_F(Storage, ASecondInstanceIsRefused) {
  // A separate process is needed to play the second instance, while this one goes on holding the
  // folder.
  const pid_t second = fork();
  if (second == 0) {
    // The child first moves to a folder of its own, so that its next Open is a fresh try at the
    // one its parent holds.
    const bool leftOurs = static_cast<bool>(DataFolder::Open(folder / "elsewhere"));
    // The exit status is 1 only if both steps went as expected. _exit skips the exit handlers and
    // destructors copied from the parent, which could otherwise clean up the folder still in use
    // there.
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
  // The volume was stored as a float, so reading it as an int gives the fallback even though its
  // value, 1, is whole.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
  // No reopening is needed: the file is put there before this test first touches the preferences,
  // and they are loaded on that first use.
  ASSERT_TRUE(Files::Write(folder / "preferences.json", "{\"cut"));
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), "{\"cut");
}

TEST_F(Storage, PreferencesThatTheDiskFailsToReadAreNeitherSetAsideNorWrittenOver) {
  Preferences::SetInt("count", 3);
  folder.Open();
  // Only reads fail. That says nothing about the contents, so the file must not be treated as
  // damaged.
  Files::SetFaultRule(
      [](Files::Operation operation, const auto&) { return operation == Files::Operation::Read; });
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  // Saving this would replace the unread file with one that holds only the volume and lose the
  // count. After the restart the count is there and the volume is not.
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

  // Takes over as the open data folder, with neither the token nor the device id of the first.
  // Opening the first again brings both back.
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

  // Nothing is saved after this point, so loading the files must be enough to narrow their
  // permissions.
  folder.Open();
  EXPECT_EQ(Credentials::Get("token"), "secret");
  StoredJson social("services/social.json", Files::Access::OwnerOnly);
  EXPECT_EQ((*social)["token"].AsString(), "t");
  for (const char* name : {"credentials.json", "services/social.json"})
    EXPECT_EQ(status(folder / name).permissions(), perms::owner_read | perms::owner_write) << name;
}

// Each way the game writes a file, with a link planted in the file's place: the link is set aside or
// replaced, and what it leads to is left as it was.
struct Writer {
  std::string_view what;
  Files::Path planted;  // In the data folder.
  std::function<bool()> write;
  // Differs from planted in one case: the link lies at settings.new, the temporary name, while
  // settings is the file to check.
  Files::Path written;  // What must be a file of its own afterwards.
};

TEST_F(Storage, NothingIsWrittenThroughALink) {
  using std::filesystem::perms;
  const ScratchFolder elsewhere;
  const auto at = [&](std::string_view name) { return folder / name; };
  // The double negation turns a file result into the bool that std::function has to return. The
  // lock's writer opens another folder first, which lets go of this one, so that opening it again
  // has to take the lock anew.
  const Writer writers[] = {
      {"a file written anew", at("temp"), [&] { return !!Files::Write(at("temp"), "ours"); }, at("temp")},
      {"a replaced file", at("settings"), [&] { return !!Files::Replace(at("settings"), "ours"); },
       at("settings")},
      {"the file beside a replaced one", at("settings.new"),
       [&] { return !!Files::Replace(at("settings"), "ours"); }, at("settings")},
      {"preferences", at("preferences.json"),
       [] {
         Preferences::SetInt("count", 3);
         return Preferences::GetInt("count") == 3;
       },
       at("preferences.json")},
      {"credentials", at("credentials.json"),
       [] {
         Credentials::Set("token", "secret");
         return Credentials::Get("token") == "secret";
       },
       at("credentials.json")},
      {"a log", at("logs/game.log"), [] { return CappedLog("logs/game.log").Append("line"); },
       at("logs/game.log")},
      {"a lock", at("instance.lock"),
       [&] { return DataFolder::Open(elsewhere / "another") && DataFolder::Open(folder.Path()); },
       at("instance.lock")},
  };
  for (int number = 0; const Writer& writer : writers) {
    const Files::Path theirs = elsewhere / std::to_string(++number);
    ASSERT_TRUE(Files::Write(theirs, "theirs"));
    // Readable by others on purpose: narrowing the permissions through the link would then show,
    // even with the text untouched.
    permissions(theirs, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    ASSERT_TRUE(Files::CreateFolder(writer.planted.parent_path()));
    // An earlier writer may have left a file of this name, and create_symlink throws if the name
    // is taken.
    std::filesystem::remove(writer.planted);
    std::filesystem::create_symlink(theirs, writer.planted);
    // Drops what is held in memory, so that the writer starts with the link already in place.
    folder.Open();

    EXPECT_TRUE(writer.write()) << writer.what;
    EXPECT_TRUE(Files::IsPlainFile(writer.written)) << writer.what;
    EXPECT_EQ(Files::Read(theirs), "theirs") << writer.what;
    EXPECT_EQ(status(theirs).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read)
        << writer.what;
  }
}

// Each folder of the data folder that the game writes in, with a link planted in its place that leads to a
// folder of ours or of another user: the link is set aside and the real folder made, and what it leads to is
// left as it was. Until then, what only looks finds nothing there.
struct FolderWriter {
  std::string_view folder;  // In the data folder.
  std::function<void()> write;
};

// Gives the relative name of each entry at any depth. Contents are not compared, so a changed file
// has to be checked for separately.
std::set<std::string> Contents(const Files::Path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(entry.path().lexically_relative(folder).string());
  return names;
}

TEST_F(Storage, NothingIsWrittenInAFolderThatALinkLeadsTo) {
  constexpr uid_t kNobody = 65534;
  // Puts the server's files below the data folder, where the links for "server" and "server/A7F21"
  // are planted.
  LocalServer::SetFolder(folder / "server");
  LocalAccountBackEnd& accounts = LocalAccountBackEnd::Instance();
  const FolderWriter writers[] = {
      {"services",
       [] {
         StoredJson state("services/social.json", Files::Access::OwnerOnly);
         state->Set("token", "ours");
         EXPECT_TRUE(state.Save());
       }},
      {"server", [] { LocalServer::IssueToken(IdentityKind::Facebook, "walker"); }},
      {"server/A7F21",
       [&] {
         accounts.SetTitleId("A7F21");
         bool loggedIn = false;
         accounts.LogIn({.kind = IdentityKind::AndroidDevice, .key = "device"}, true,
                        {[&](const AccountLogin&) { loggedIn = true; }, [](const AccountError&) {}});
         // The answer comes in a later frame, so frames are stepped until it does. The callback
         // writes to a local variable, which has to outlive it.
         EXPECT_TRUE(StepUntil([&] { return loggedIn; }));
       }},
      {"reports",
       [] {
         bool filed = false;
         LocalReportUploader::Instance().Submit({.fields = {{"saveData", "ours"}}},
                                                [&](bool succeeded) { filed = succeeded; });
         EXPECT_TRUE(StepUntil([&] { return filed; }));
       }},
      {"logs", [] { EXPECT_TRUE(CappedLog("logs/game.log").Append("line")); }},
  };
  const bool root = ::geteuid() == 0;
  for (const bool another : {false, true}) {
    if (another && !root) continue;  // Only root can give a folder to another user.
    for (const FolderWriter& writer : writers) {
      const std::string what =
          fmt::format("{} leading to {} folder", writer.folder, another ? "another's" : "our");
      const ScratchFolder theirs;
      ASSERT_TRUE(Files::Write(theirs / "keep", "theirs"));
      // A file in a subfolder as well, so that a change further down would also show.
      ASSERT_TRUE(Files::Replace(theirs / "1/keep", "theirs"));
      if (another) {
        // The empty name stands for the folder itself.
        for (const char* name : {"", "1"}) ASSERT_EQ(::chown((theirs / name).c_str(), kNobody, kNobody), 0);
        permissions(theirs.Path(), std::filesystem::perms::all);
      }
      const std::set<std::string> before = Contents(theirs.Path());
      const Files::Path planted = folder / writer.folder;
      std::filesystem::remove_all(planted);
      // If an earlier round left the parent as a link, the next line would accept it, and the new
      // link would be planted in that link's target.
      if (is_symlink(planted.parent_path())) std::filesystem::remove(planted.parent_path());
      create_directories(planted.parent_path());
      std::filesystem::create_directory_symlink(theirs.Path(), planted);
      folder.Open();

      // The target does hold this file, so finding nothing shows that lookups do not follow the
      // link either.
      EXPECT_FALSE(Files::Exists(planted / "keep")) << what;
      EXPECT_TRUE(Files::List(planted).empty()) << what;
      writer.write();
      EXPECT_EQ(Contents(theirs.Path()), before) << what;
      EXPECT_EQ(Files::Read(theirs / "keep"), "theirs") << what;
      // symlink_status does not follow links, so a link to a folder would not pass for a folder
      // here.
      EXPECT_TRUE(is_directory(symlink_status(planted))) << what;
      EXPECT_FALSE(std::filesystem::is_empty(planted)) << what;
      EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(planted.string() + ".damaged")))
          << what;
      // The second round plants the same names and needs this one free. Only the link is removed,
      // not what it leads to.
      std::filesystem::remove(planted.string() + ".damaged");
    }
  }
}

// A folder moved away and a link put in its place between the look at the folder and the write in it: the
// write goes into the folder that was looked at, or nowhere.
TEST_F(Storage, AFolderSwappedForALinkAsAFileIsWrittenLeadsNowhere) {
  const ScratchFolder theirs;
  const Files::Path services = folder / "services";
  bool swapped = false;
  // The rule serves as a hook and fails nothing: at the first Open it moves the real folder away
  // and puts the link there. std::exchange makes the swap happen once.
  Files::SetFaultRule([&](Files::Operation operation, const Files::Path&) {
    if (operation == Files::Operation::Open && !std::exchange(swapped, true)) {
      std::filesystem::rename(services, folder / "moved");
      std::filesystem::create_directory_symlink(theirs.Path(), services);
    }
    return false;
  });
  StoredJson state("services/social.json");
  state->Set("token", "ours");
  // Saving may succeed in the moved folder or fail; both are allowed, so the result is not
  // checked.
  std::ignore = state.Save();
  Files::SetFaultRule({});

  // Without the swap the target would be empty anyway, and the next line would prove nothing.
  EXPECT_TRUE(swapped);
  EXPECT_TRUE(std::filesystem::is_empty(theirs.Path()));
}

TEST_F(Storage, ADataFolderThatTheGameMakesIsTheOwnersAlone) {
  using std::filesystem::perms;
  // With no mask, the permissions found below are those the game asked for. The mask is put back
  // before the assertion, which could leave the function early.
  const mode_t before = ::umask(0);
  const bool opened = static_cast<bool>(DataFolder::Open(folder / "made/data"));
  ::umask(before);
  ASSERT_TRUE(opened);
  EXPECT_EQ(status(folder / "made/data").permissions(), perms::owner_all);
  // The folder in between is made by the same call and must be just as closed.
  EXPECT_EQ(status(folder / "made").permissions(), perms::owner_all);
  // One that the player chose and made is theirs to set.
  permissions(folder.Path(), perms::owner_all | perms::group_read | perms::group_exec);
  folder.Open();
  EXPECT_EQ(status(folder.Path()).permissions(), perms::owner_all | perms::group_read | perms::group_exec);
}

TEST_F(Storage, ALogKeepsOnlyItsLatestLines) {
  CappedLog log("logs/test.log", 16);
  for (int line = 100; line < 110; ++line) ASSERT_TRUE(log.Append(std::to_string(line)));
  EXPECT_EQ(Files::Read(folder / "logs/test.log.1"), "104\n105\n106\n107\n");
  EXPECT_EQ(Files::Read(log.File()), "108\n109\n");
}

}  // namespace
