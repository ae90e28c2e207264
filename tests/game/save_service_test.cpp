/*
 * Runs the save service against real files, with faults injected into single file operations, and
 * watches the files, the uploads and the notices that come out. A fixture stands in for the game:
 * it hands its gold over when a save is made and takes it back when one is loaded. A test puts its
 * files in place first and then calls Start, since starting already loads or writes a save. The
 * cases cover the rotation of save and backup, damaged or unreadable files, merging with the
 * cloud's copy, and what the player is told when saving fails.
 */
#include <cerrno>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "game/localisation/script_localization.h"
#include "game/save/load_failure_report.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service_provider.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "online/support/user_support_service.h"
#include "platform/device/files.h"
#include "platform/device/scratch_folder.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using Orvia::SaveGameData;
using Provider = Orvia::Services::SaveGameServiceProvider;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a save with a chosen place in the merge order: battle, number of completed tasks and
// gold. The tasks are named "0", "1" and so on, so that a count is enough to make them distinct.
std::string SaveText(int gold, int battleIndex = 0, int tasks = 0) {
  const auto data = SaveGameData::Create();
  data.player->gold = gold;
  data.player->battleIndex = battleIndex;
  for (int i = 0; i < tasks; ++i) data.task->completedTasks.emplace_back(std::to_string(i), -1);
  return Provider::ToJson(data);
}

// A failed assertion here leaves this helper and marks the test as failed, but the caller runs on.
void Put(const Files::Path& file, std::string_view text) { ASSERT_TRUE(Files::Write(file, text)); }
// Reads with the game's own reader, so a number coming back also shows that the file is a whole
// save.
int GoldIn(const Files::Path& file) { return Vantu::SaveGameJsonSerializer::FromFile(file).player->gold; }

// The rule holds copies of its arguments because it outlives this call. It stays in force until
// another is set; an empty one ends it.
void FailEvery(Files::Operation failing, const Files::Path& file) {
  Files::SetFaultRule([=](Files::Operation operation, const Files::Path& path) {
    return operation == failing && path == file;
  });
}

// What a load failure tells the makers.
struct HeardReports : Component, IUserSupportService {
  // Keeps the fields, so that a test can look at what would have been sent.
  void SendUserReport(bool /*includeScreenshots*/, SupportFields fields) override {
    reports.push_back(std::move(fields));
  }
  void OpenHelpRequest() override {}

  std::vector<SupportFields> reports;
};

// A game whose whole state is its gold.
struct SaveService : testing::Test, Tracked {
  // Kept apart from the fixture's construction so that files and faults can be set up before the
  // first load.
  void Start() {
    service = SceneObject::Create("Save")->Add<Provider>();
    // The first callback fills a save from the game, the second fills the game from a save.
    service->Register(
        [this](SaveGameData& data, bool) {
          // A fresh record each time, holding the gold alone. The save history that tests find in
          // the files is not set here.
          data.player = std::make_shared<Orvia::PlayerSaveData>(Orvia::PlayerSaveData{.gold = gold});
        },
        [this](const SaveGameData& data) { gold = data.player->gold; });
    // Subscribed before Initialise, so that signals sent during the start are heard too.
    Hub::Subscribe(this, &SaveService::OnUpload);
    Hub::Subscribe<Signals::ShowNotificationPopup>(
        this, [this](const Signals::ShowNotificationPopup& notice) { notices.push_back(notice.message); });
    service->Initialise();
  }

  void OnUpload(const Signals::UploadSaveGame& upload) {
    uploads.push_back(upload.reason);
    uploadedTexts.push_back(upload.saveJson);
  }

  Ref<Provider> service;
  // What a new game starts with, and so what its first save holds.
  int gold = 1;
  std::vector<std::string> uploads;
  // Runs in step with the reasons above, one text for each upload.
  std::vector<std::string> uploadedTexts;
  std::vector<std::string> notices;
  LogCapture log;
};

TEST_F(SaveService, EachSaveMakesTheLastTheBackup) {
  Start();
  EXPECT_TRUE(service->IsNewUser());
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 1);

  // The first argument asks for an upload, so of these two saves just the one with 3 gold goes
  // out. The save with 2 is by then the backup.
  for (gold = 2; gold <= 3; ++gold) service->Save(gold == 3, "earned");
  EXPECT_FALSE(service->IsNewUser());
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 3);
  EXPECT_EQ(GoldIn(Provider::SaveGamePathBackup()), 2);
  EXPECT_FALSE(Files::Exists(Provider::SaveGamePathTemp()));
  EXPECT_THAT(uploads, ElementsAre("earned"));
}

TEST_F(SaveService, ABrokenSaveGivesWayToTheBackup) {
  Put(Provider::SaveGamePathBackup(), SaveText(70));
  Start();

  const std::string whole = SaveText(80);
  // Swaps the gold in the text for any piece of JSON, so the rest of the save stays whole.
  const auto goldOf = [&](std::string_view value) {
    std::string text = whole;
    return text.replace(whole.find(":80"), 3, fmt::format(":{}", value));
  };
  // The 15 characters are the key, its colon and the 0.
  std::string beforeTheFirstBattle = whole;
  beforeTheFirstBattle.replace(whole.find(R"("battleIndex":0)"), 15, R"("battleIndex":-1)");
  // Half a save, nothing at all, bytes with a zero among them, gold that is a list, very deep
  // nesting, two amounts out of range and a battle below zero. The length 6 is given because the
  // zero would otherwise end the text.
  for (const std::string& broken :
       {whole.substr(0, whole.size() / 2), std::string(), std::string("\xFF\0junk", 6), goldOf("[]"),
        std::string(200'000, '['), goldOf("-5"), goldOf("1000000000000"), beforeTheFirstBattle}) {
    // Cleared each time, so that 70 can have come from nowhere but the backup.
    gold = 0;
    Put(Provider::SaveGamePath(), broken);
    EXPECT_TRUE(service->LoadLocal());
    EXPECT_EQ(gold, 70);
  }
  EXPECT_EQ(log.Count("Reporting load failure of file " + Provider::SaveGamePath().string()), 8);

  // The broken file must not be rotated over the backup that has just rescued the game.
  gold = 71;
  service->Save(false);
  EXPECT_EQ(GoldIn(Provider::SaveGamePathBackup()), 70);
}

// The disk fails to read the save, and the backup too when asked; the saves after must not rotate the
// unread files away.
struct UnreadSaves : SaveService, testing::WithParamInterface<bool> {
  static Files::Path SetAside(const Files::Path& file) { return file.string() + ".damaged"; }
};

// The files are whole and only reading them fails, so their contents are worth keeping. With both
// unreadable nothing is loaded and the gold stays 0.
TEST_P(UnreadSaves, AreSetAsideRatherThanRotatedAway) {
  const bool backupFails = GetParam();
  const Files::Path main = Provider::SaveGamePath();
  const Files::Path backup = Provider::SaveGamePathBackup();
  Put(main, SaveText(30));
  Put(backup, SaveText(20));
  Files::SetFaultRule([&](Files::Operation operation, const Files::Path& path) {
    return operation == Files::Operation::Read && (path == main || (path == backup && backupFails));
  });
  gold = 0;
  Start();
  Files::SetFaultRule({});
  EXPECT_EQ(gold, backupFails ? 0 : 20);

  // Two saves, because it takes two rotations to push both earlier files out: the first would
  // replace the backup, the second the former main save.
  for (int saves = 0; saves < 2; ++saves) service->Save(false);
  EXPECT_EQ(GoldIn(main), gold);
  EXPECT_EQ(GoldIn(SetAside(main)), 30);
  if (backupFails) EXPECT_EQ(GoldIn(SetAside(backup)), 20);
}

// Runs the case once with a readable backup and once without.
INSTANTIATE_TEST_SUITE_P(BackupReadsOrNot, UnreadSaves, testing::Bool());

TEST_F(SaveService, ASupportFileIsLoadedOnce) {
  Put(Provider::SaveGamePath(), SaveText(10));
  Put(Provider::SaveGamePathCustomerSupport(), SaveText(999));
  Start();

  // The support file becomes the save, the former save becomes the backup, and the file is removed
  // so that the next start won't load it again.
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 999);
  EXPECT_EQ(GoldIn(Provider::SaveGamePathBackup()), 10);
  EXPECT_FALSE(Files::Exists(Provider::SaveGamePathCustomerSupport()));
}

// The cloud keeps what the device cannot, even a save meant for the device alone, and each save that the disk
// refuses carries on from the last, so that the copy uploaded last has the one on the device in its past.
TEST_F(SaveService, AFullDiskLeavesTheEarlierSaveAndUploadsWhatItCouldNotKeep) {
  Start();
  const auto historyOf = [](std::string_view text) {
    return Vantu::SaveGameJsonSerializer::FromJson(text).player->saveHistory;
  };
  const auto onDevice = historyOf(*Files::ReadPlain(Provider::SaveGamePath()));
  // The new save is written to the temporary file first, so a failure there leaves the real one
  // untouched.
  FailEvery(Files::Operation::Write, Provider::SaveGamePathTemp());
  gold = 2;
  service->Save(true, "earned");
  gold = 3;
  service->Save(false, "spent");

  EXPECT_GT(log.Count("Failed to write to temp file"), 0);
  EXPECT_GT(log.Count("Problem saving snapshot to disk."), 0);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 1);
  // The service's own data also stays at the last save that reached the disk.
  EXPECT_EQ(service->SaveData()->player->gold, 1);
  ASSERT_THAT(uploads, ElementsAre("earned", "spent"));
  EXPECT_EQ(Vantu::SaveGameJsonSerializer::FromJson(uploadedTexts[1]).player->gold, 3);
  const auto first = historyOf(uploadedTexts[0]);
  // The past runs from newest to oldest: the copy uploaded first, then the one on the device.
  EXPECT_THAT(historyOf(uploadedTexts[1]).past, ElementsAre(first.id.value(), onDevice.id.value()));

  // With room again, the next save carries on from the last that went out.
  Files::SetFaultRule({});
  service->Save(false);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 3);
  EXPECT_EQ(historyOf(*Files::ReadPlain(Provider::SaveGamePath())).id, historyOf(uploadedTexts[1]).id);
}

// Saved, it would be refused at the next start, and the backup rotated in after it would be the only copy
// left.
TEST_F(SaveService, ASaveThatWouldNotReadBackIsNotWritten) {
  Start();
  // The reader refuses negative gold, so the service has to find this out before it touches a
  // file.
  gold = -5;
  service->Save(true);

  EXPECT_GT(log.Count("Not saving what could not be read back: The save's \"gold\" is out of its range."), 0);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 1);
  // No rotation has begun, so there is no backup yet.
  EXPECT_FALSE(Files::Exists(Provider::SaveGamePathBackup()));
  EXPECT_THAT(uploads, IsEmpty());
  EXPECT_EQ(service->SaveData()->player->gold, 1);
}

TEST_F(SaveService, AFailedLastRenameIsAFailedSave) {
  Start();
  // The failure comes at the main save's own path, after the temporary file could be written.
  FailEvery(Files::Operation::Move, Provider::SaveGamePath());
  for (gold = 2; gold <= 3; ++gold) service->Save(true);

  EXPECT_GT(log.Count("Problem saving snapshot to disk."), 0);
  EXPECT_EQ(service->SaveData()->player->gold, 1);
  // After two failed attempts the last good save is still there as the backup.
  EXPECT_EQ(GoldIn(Provider::SaveGamePathBackup()), 1);
}

TEST_F(SaveService, TheLastRequestDuringALoadRunsAtTheEndOfTheFrame) {
  Start();
  // Holds the callbacks back until both are registered, so that the load under test is the one
  // below.
  bool isArmed = false;
  service->Register({}, [&] {
    if (isArmed) throw std::runtime_error("This must not stop the next subscriber.");
  });
  service->Register({}, [&] {
    if (!isArmed) return;
    // Saving in the middle of a load would catch a half-loaded game. The request is held, and a
    // later one takes its place, so "first" never goes out.
    service->Save(true, "first");
    service->Save(true, "second");
  });

  isArmed = true;
  service->LoadLocal();
  EXPECT_THAT(uploads, IsEmpty());
  StepFrames(2);
  EXPECT_THAT(uploads, ElementsAre("second"));
}

TEST_F(SaveService, TheCloudCopyWinsOnlyWhenFurtherOn) {
  // The device's copy: 500 gold, battle 11, two tasks.
  Put(Provider::SaveGamePath(), SaveText(500, 11, 2));
  Start();

  // Battle counts first, then tasks, then gold. 900 gold loses with battle 10, and again with one
  // task against two; 501 wins on gold alone; 20 wins by a third task, and 7 by battle 12. The
  // order matters, since each winner is the local copy for the next.
  const struct {
    std::string remote;
    int goldAfter;
  } merges[] = {
      {SaveText(900, 10, 9), 500}, {SaveText(900, 11, 1), 500}, {SaveText(501, 11, 2), 501},
      {SaveText(20, 11, 3), 20},   {SaveText(7, 12, 0), 7},
  };
  for (const auto& [remote, goldAfter] : merges) {
    // True also when the local copy is kept: it means that the merge was settled.
    EXPECT_TRUE(service->LoadRemote(remote));
    EXPECT_EQ(gold, goldAfter);
    EXPECT_EQ(GoldIn(Provider::SaveGamePath()), goldAfter);
  }

  // Merging an equal copy must change nothing.
  const SaveGameData local = *service->SaveData();
  EXPECT_TRUE(service->LoadRemote(SaveText(7, 12, 0)));
  EXPECT_EQ(*service->SaveData(), local);
  EXPECT_THAT(uploads, testing::Each("resolved conflicts"));
}

// Online, a purchase was undone at the next start by the copy that the cloud had from before it.
TEST_F(SaveService, WhatIsSpentAfterTheCloudsCopyStaysSpent) {
  Start();
  gold = 1000;
  service->Save(true, "victory");
  const std::string cloudCopy = uploadedTexts.back();
  gold = 700;
  // Not uploaded, so the cloud is left with the copy from before the purchase.
  service->Save(false, "spent");

  // With 1000 gold against 700 this copy would win by amount. It loses because it lies in the
  // local save's past.
  EXPECT_TRUE(service->LoadRemote(cloudCopy));
  EXPECT_EQ(gold, 700);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 700);

  // Another device's copy, as far on and richer, is taken up; spent after that, it stays spent too.
  const std::string otherDevicesCopy = SaveText(1001);
  EXPECT_TRUE(service->LoadRemote(otherDevicesCopy));
  EXPECT_EQ(gold, 1001);
  gold = 400;
  service->Save(false, "spent");
  // Once taken up, the other device's copy is part of the past as well, so offering it again
  // doesn't bring the 1001 back.
  EXPECT_TRUE(service->LoadRemote(otherDevicesCopy));
  EXPECT_EQ(gold, 400);
}

// However far on it claims to be, a copy out of range would be saved here and uploaded back.
TEST_F(SaveService, ACloudCopyOutOfRangeIsRefused) {
  Put(Provider::SaveGamePath(), SaveText(500, 11));
  Start();
  // Battle 12 would beat 11, but the gold of -5 has it refused before the two are compared.
  EXPECT_FALSE(service->LoadRemote(SaveText(-5, 12)));
  EXPECT_EQ(gold, 500);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 500);
  EXPECT_THAT(uploads, IsEmpty());
}

TEST_F(SaveService, AMergeThatWasNotWrittenIsNoSuccess) {
  Start();
  EXPECT_FALSE(service->LoadRemote("{"));

  // Empty until the callback has run, which tells a refused merge from one that was never tried.
  std::optional<bool> mergedWhileBusy;
  // Kept in a variable because the same delegate is needed to unregister it.
  const Services::LoadGameDelegate merge = [&] { mergedWhileBusy = service->LoadRemote(SaveText(0)); };
  service->Register({}, merge);
  service->LoadLocal();
  EXPECT_EQ(mergedWhileBusy, false);
  service->Unregister({}, merge);

  // Taken up all the same: the cloud still has it, and the player is told that the device has not.
  FailEvery(Files::Operation::Write, Provider::SaveGamePathTemp());
  // Battle 5 wins the merge, so the game has the 900 gold while the file still holds 1.
  EXPECT_FALSE(service->LoadRemote(SaveText(900, 5)));
  EXPECT_EQ(gold, 900);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 1);
}

// Someone else's file, outside the data folder.
const Files::Path& Elsewhere() {
  // Made at the first call and kept until the program ends, so each test that asks gets the same
  // path.
  static const ScratchFolder folder;
  static const Files::Path file = folder.Path() / "theirs";
  return file;
}
constexpr std::string_view kTheirs = "not the game's";

// A folder, a pipe, a link to nowhere or a link to another file where a save belongs is a damaged save.
using Stray = std::function<void(const Files::Path&)>;
const Stray kStrays[] = {
    [](const Files::Path& at) { std::filesystem::create_directory(at); },
    [](const Files::Path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
    [](const Files::Path& at) { std::filesystem::create_symlink(at.string() + ".gone", at); },
    [](const Files::Path& at) {
      // The target is written anew each time, so that the later check compares against known
      // contents.
      Put(Elsewhere(), kTheirs);
      std::filesystem::create_symlink(Elsewhere(), at);
    },
};

Files::Path Damaged(const Files::Path& file) { return file.string() + ".damaged"; }

TEST_F(SaveService, WhatIsNoFileInASavesPlaceIsSetAsideAndSavedOver) {
  Start();
  for (const Stray& put : kStrays) {
    for (const Files::Path& file :
         {Provider::SaveGamePath(), Provider::SaveGamePathBackup(), Provider::SaveGamePathTemp()}) {
      // Clears what the round before has left, so that a set-aside file found below is from this
      // one.
      std::filesystem::remove_all(Damaged(file));
      std::filesystem::remove_all(file);
      put(file);
      ++gold;
      service->Save(false);
      EXPECT_EQ(GoldIn(Provider::SaveGamePath()), gold) << file;
      // Asks whether the place is taken at all, as a link to nowhere has no file behind it.
      EXPECT_TRUE(Files::Occupied(Damaged(file))) << file;
      EXPECT_FALSE(service->Trouble());
      // Saving must replace the link and not write through it.
      if (Files::Exists(Elsewhere())) EXPECT_EQ(Files::Read(Elsewhere()), kTheirs) << file;
    }
  }
  gold = 0;
  EXPECT_TRUE(service->LoadLocal());
  // Starting from 1, the gold rose once for each of three places and four strays, which makes 13.
  EXPECT_EQ(gold, 1 + 3 * std::ssize(kStrays));
}

TEST_F(SaveService, ASaveInNoFilesPlaceGivesWayToTheBackup) {
  std::filesystem::create_directory(Provider::SaveGamePath());
  Put(Provider::SaveGamePathBackup(), SaveText(70));
  gold = 0;
  Start();
  EXPECT_EQ(gold, 70);
  EXPECT_TRUE(std::filesystem::is_directory(Damaged(Provider::SaveGamePath())));

  gold = 71;
  service->Save(false);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 71);
  // The folder was set aside and not rotated, so the backup still holds 70.
  EXPECT_EQ(GoldIn(Provider::SaveGamePathBackup()), 70);
}

// Nor is what it leads to read, as a save or into a report.
TEST_F(SaveService, ASaveThatIsALinkGivesWayToTheBackup) {
  const auto heard = SceneObject::Create("Support")->Add<HeardReports>();
  Framework::Service::Register<HeardReports>(heard, std::type_identity<IUserSupportService>());
  // A whole, readable save further on than the backup, so it can be refused only for being reached
  // by a link.
  Put(Elsewhere(), SaveText(500, 9));
  std::filesystem::create_symlink(Elsewhere(), Provider::SaveGamePath());
  Put(Provider::SaveGamePathBackup(), SaveText(70));
  gold = 0;
  Start();
  Framework::Service::Unregister<IUserSupportService>();

  EXPECT_EQ(gold, 70);
  EXPECT_TRUE(std::filesystem::is_symlink(Damaged(Provider::SaveGamePath())));
  EXPECT_THAT(heard->reports, IsEmpty());
  service->Save(false);
  // The new save went to the save's own place and left the linked file as it was.
  EXPECT_EQ(GoldIn(Elsewhere()), 500);
}

// A save is a few kilobytes: one of many megabytes is damaged, and its start tells enough.
TEST_F(SaveService, AHugeDamagedSaveIsReadOnceAndReportedInPart) {
  const auto heard = SceneObject::Create("Support")->Add<HeardReports>();
  Framework::Service::Register<HeardReports>(heard, std::type_identity<IUserSupportService>());
  const Files::Path main = Provider::SaveGamePath();
  std::string damaged(8 << 20, '\0');
  // Varied bytes, so that comparing the report with the start of the file means something.
  for (std::size_t at = 0; at < damaged.size(); ++at) damaged[at] = static_cast<char>(at * 7919 >> 3);
  Put(main, damaged);
  Put(Provider::SaveGamePathBackup(), SaveText(70));
  int reads = 0;
  // Counts the reads of the main save and lets each operation through.
  Files::SetFaultRule([&](Files::Operation operation, const Files::Path& path) {
    reads += operation == Files::Operation::Read && path == main;
    return false;
  });
  gold = 0;
  Start();
  Files::SetFaultRule({});
  Framework::Service::Unregister<IUserSupportService>();

  EXPECT_EQ(gold, 70);
  EXPECT_EQ(reads, 1);
  ASSERT_EQ(heard->reports.size(), 1);
  const std::string& reported = heard->reports[0].At("saveData");
  // The report is cut at the service's limit, while the file set aside keeps all eight megabytes.
  EXPECT_EQ(reported.size(), Orvia::Services::kMostSaveDataReported);
  EXPECT_TRUE(damaged.starts_with(reported));
  EXPECT_TRUE(Files::Read(Damaged(main)) == damaged);
}

TEST_F(SaveService, WithNeitherSaveAFileTheCloudCopyIsTakenUp) {
  for (const Files::Path& file : {Provider::SaveGamePath(), Provider::SaveGamePathBackup()})
    std::filesystem::create_directory(file);
  gold = 0;
  Start();
  // Damaged saves still show that someone has played here.
  EXPECT_FALSE(service->IsNewUser());
  EXPECT_EQ(gold, 0);

  EXPECT_TRUE(service->LoadRemote(SaveText(40, 4)));
  EXPECT_EQ(gold, 40);
  EXPECT_EQ(GoldIn(Provider::SaveGamePath()), 40);
}

TEST_F(SaveService, SavesThatKeepFailingAreToldOfOnceAndSoIsTheirMending) {
  using ::Services::SaveTrouble;
  // The operation that fails and the error code left behind decide the kind of trouble. A refused
  // permission is told from a full disk by EACCES, and a failed move counts as a failing disk.
  const struct {
    Files::Operation failing;
    Files::Path file;
    int code;
    SaveTrouble trouble;
    std::string_view term;
  } outages[] = {
      {Files::Operation::Write, Provider::SaveGamePathTemp(), 0, SaveTrouble::NoSpace,
       "SAVE_FAILING_NO_SPACE"},
      {Files::Operation::Open, Provider::SaveGamePathTemp(), EACCES, SaveTrouble::NoPermission,
       "SAVE_FAILING_NO_PERMISSION"},
      {Files::Operation::Move, Provider::SaveGamePath(), 0, SaveTrouble::DiskFailed, "SAVE_FAILING"},
  };
  Start();
  for (const auto& [failing, file, code, trouble, term] : outages) {
    notices.clear();
    Files::SetFaultRule([&](Files::Operation operation, const Files::Path& path) {
      if (operation != failing || path != file) return false;
      // Set just before the failure is reported, where a real call would leave its reason.
      errno = code;
      return true;
    });
    // Three failures in a row must give one notice between them.
    for (int save = 0; save < 3; ++save) service->Save(false);
    EXPECT_EQ(service->Trouble(), trouble);
    Files::SetFaultRule({});
    // The first good save ends the trouble and brings the second notice; the next one must add
    // nothing.
    service->Save(false);
    service->Save(false);
    EXPECT_FALSE(service->Trouble());
    EXPECT_THAT(notices,
                ElementsAre(ScriptLocalization::Get(term), ScriptLocalization::Get("SAVE_WORKING_AGAIN")));
  }
}

}  // namespace
