/*
 * Checks how saved progress travels between two devices and the server, with battleIndex as the
 * measure of who is further on. Launch tears the services down and builds them again over one
 * device's folder, while the server's folder stays, so progress survives only through a file or
 * the cloud. Reach saves new progress, Sync asks for a comparison with the server, and both step
 * frames until the requests have settled. Tests that need an upload still under way step a single
 * frame instead.
 */
#include <gmock/gmock.h>

#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "online/account/playfab_authentication.h"
#include "online/account/playfab_save_data.h"
#include "online/cloud_save/save_game_remote_sync_service.h"
#include "online/sign_in/apple_authentication_service_provider.h"
#include "online/sign_in/facebook_service.h"
#include "platform/device/files.h"
#include "platform/services/local/local_account_back_end.h"
#include "platform/services/local/local_server.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temporary_data_folder.h"

namespace {

using Framework::Service;
using Orvia::Services::SaveGameServiceProvider;
using Services::Persistence::SaveGameRemoteSyncService;

// Enough for a log-in, an upload or a sync to finish, and far less than the minute between
// flushes.
constexpr int kFramesToSettle = 15;

// The online service, less the player whose name it would send.
struct Online : Component, Orvia::Services::IOnlineService {
  Ref<::Authentication::IAuthenticationProvider> Authentication() const override { return &account; }
  Ref<Orvia::Services::ICloudDataProvider> CloudData() const override { return &cloud; }
  bool IsOnline() const override { return account.IsLoggedIn(); }
  // Moves the account's requests on each frame, so they stop once the host is destroyed.
  void OnUpdate() override { account.StepQueue(); }

  // Mutable because the const getters hand out non-const references. It must stay ahead of cloud,
  // which takes its address when built and is destroyed before it.
  mutable Orvia::Services::PlayFab::PlayFabAuthentication account;
  mutable Integrations::PlayFab::PlayFabSaveData cloud{&account};
};

class CloudSaveTest : public testing::Test {
 protected:
  CloudSaveTest() {
    Framework::SetAppRunning(true);
    LocalServer::SetFolder(server.Path());
    Vantu::Game::IsInternetAvailable = true;
    Launch(phone);
  }
  // The services go with the test, so that none of them answers the next test's saves.
  ~CloudSaveTest() override {
    // The rule is set globally and would go on failing reads in the next test.
    Files::SetFaultRule({});
    Destroy(host);
    StepFrames(1);
    Service::Clear();
  }

  void Launch(const TemporaryDataFolder& device) {
    // Empty on the first call, from the constructor. Later the old services get a frame to go
    // before the registry is cleared and another folder is opened, so that they do not touch the
    // new device's files.
    Destroy(host);
    StepFrames(1);
    Service::Clear();
    device.Open();
    backEnd.SetTitleId("TEST");

    host = SceneObject::Create("Services");
    Service::Register<IFacebookService>(host->Add<FacebookService>());
    Service::Register<Authentication::Apple::IAppleAuth>(
        host->Add<Services::Apple::AppleAuthenticationServiceProvider>());
    online = host->Add<Online>();
    Service::Register<Orvia::Services::IOnlineService>(online);
    saves = Service::Register<Services::ISaveGameService>(host->Add<SaveGameServiceProvider>());
    sync = host->Add<SaveGameRemoteSyncService>();

    // Cleared so that any progress seen after a launch was loaded and not left over from the
    // former device.
    battleIndex = 0;
    // The first callback fills a save from battleIndex, the second takes a loaded save back into
    // it. Both must be registered before Initialise, or the device's save would be loaded without
    // reaching the test.
    saves->Register([this](Orvia::SaveGameData& data, bool) { data.player->battleIndex = battleIndex; },
                    [this](const Orvia::SaveGameData& data) { battleIndex = data.player->battleIndex; });
    saves->Initialise();
    online->account.LoginAnonymous();
    StepFrames(kFramesToSettle);
  }

  // Uses the same user on either device, so both end up in one account.
  void LinkAndSync() {
    online->account.LinkFacebookAndLogin(LocalServer::IssueToken(IdentityKind::Facebook, "walker"));
    StepFrames(kFramesToSettle);
    Sync();
  }

  void Sync() {
    sync->SyncSaveGame();
    StepFrames(kFramesToSettle);
  }

  // With frames at 1 the upload is left under way, and a second call then saves in the middle of
  // it.
  void Reach(int battle, int frames = kFramesToSettle) {
    battleIndex = battle;
    saves->Save(true, "victory");
    StepFrames(frames);
  }

  // Reads through the cloud provider, past the sync service, so looking does not change what is on
  // the device. The text is empty if the download is rejected.
  std::string ServerCopy() {
    std::string text;
    online->cloud.Download(SaveGameRemoteSyncService::saveDataKey).Then([&](const std::string& copy) {
      text = copy;
    });
    StepFrames(1);
    return text;
  }
  // Gives -1 for a copy that does not parse or has no index, which no test takes for progress.
  int ServerBattleIndex() { return Json::Parse(ServerCopy()).value_or(Json())["battleIndex"].AsInt(-1); }

  // The server's disk fails to read the next file asked of it, and only that one.
  void FailNextServerRead() {
    Files::SetFaultRule([folder = server.Path(), failing = true](Files::Operation operation,
                                                                 const Files::Path& path) mutable {
      // True when every part of the folder's path matches the start of the file's: for a folder
      // /a/b, the file /a/b/c counts and /a/x/c does not.
      const bool onServer = std::ranges::mismatch(folder, path).in1 == folder.end();
      // The exchange comes last so that only a read on the server uses up the failure. The rule
      // stays in place afterwards but lets everything through.
      return operation == Files::Operation::Read && onServer && std::exchange(failing, false);
    });
  }

  ScratchFolder server;
  TemporaryDataFolder tablet;
  TemporaryDataFolder phone;
  LocalAccountBackEnd& backEnd = LocalAccountBackEnd::Instance();
  Node host;
  Ref<Online> online;
  Ref<Services::ISaveGameService> saves;
  Ref<SaveGameRemoteSyncService> sync;
  int battleIndex = 0;
  LogCapture log;
};

TEST_F(CloudSaveTest, ProgressTravelsBetweenLinkedDevicesAndTheFurtherSaveWinsBothWays) {
  LinkAndSync();
  Reach(5);

  Launch(tablet);
  LinkAndSync();
  // The tablet started from 0, so the 5 came down from the cloud.
  EXPECT_EQ(battleIndex, 5);
  Reach(9);

  // The phone is behind: it neither overwrites the cloud nor stays behind.
  Launch(phone);
  Reach(6);
  EXPECT_EQ(ServerBattleIndex(), 9);
  Sync();
  EXPECT_EQ(battleIndex, 9);

  // The phone gets ahead with no connection: the cloud does not pull it back.
  Vantu::Game::IsInternetAvailable = false;
  Reach(12);
  // The services go while there is still no connection, so the 12 cannot be uploaded before the
  // relaunch and has to come from the phone's own save.
  Destroy(host);
  StepFrames(1);
  Vantu::Game::IsInternetAvailable = true;
  Launch(phone);
  Sync();
  EXPECT_EQ(battleIndex, 12);
  EXPECT_EQ(ServerBattleIndex(), 12);
}

TEST_F(CloudSaveTest, OnlyTheLastOfSeveralOfflineSavesIsUploaded) {
  Vantu::Game::IsInternetAvailable = false;
  for (const int battle : {1, 2, 3}) Reach(battle);
  const std::size_t uploadsBefore = backEnd.CallsTo("UpdateData").size();
  Vantu::Game::IsInternetAvailable = true;
  // Spans two flushes a minute apart, so a needless second upload of the same save would be
  // counted as well.
  StepSeconds(130);

  EXPECT_EQ(backEnd.CallsTo("UpdateData").size(), uploadsBefore + 1);
  EXPECT_EQ(ServerBattleIndex(), 3);
}

TEST_F(CloudSaveTest, ASaveThatArrivesDuringAnUploadIsNotLostHoweverThatEnds) {
  // The later goes as soon as the first is up, not with the next flush a minute on.
  Reach(1, 1);
  // Saved while 1 is being uploaded. The server must have 2 within a few frames, long before a
  // flush.
  Reach(2);
  EXPECT_EQ(ServerBattleIndex(), 2);

  Reach(3, 1);
  backEnd.RefuseNext(AccountErrorCode::ServiceUnavailable);
  Reach(4);
  EXPECT_EQ(log.Count("#Backup# Upload failed."), 1);
  // After a refused upload the waiting save is not sent at once; it goes with the next flush,
  // which this steps past.
  StepSeconds(61);
  EXPECT_EQ(ServerBattleIndex(), 4);
}

TEST_F(CloudSaveTest, AnAccountThatTheServerFailsToReadIsNotTakenForOneWithoutACopy) {
  LinkAndSync();
  Reach(9);

  // The tablet is behind, and its save is compared with a copy that the server could not read.
  Launch(tablet);
  // Links without syncing, because a sync would bring the tablet to 9 and it would no longer be
  // behind.
  online->account.LinkFacebookAndLogin(LocalServer::IssueToken(IdentityKind::Facebook, "walker"));
  StepFrames(kFramesToSettle);
  // Set after the log-in has settled, so that the failure is kept for the read that follows the
  // save.
  FailNextServerRead();
  Reach(3);
  EXPECT_EQ(log.Count("#Backup# Failed to fetch save."), 1);
  // Had the failed read been taken for an empty account, the tablet's 3 would have replaced the 9.
  EXPECT_EQ(ServerBattleIndex(), 9);

  Sync();
  EXPECT_EQ(battleIndex, 9);
}

// A copy that this version cannot read is never taken up. Damaged, it is replaced by the device's save; one
// that says a newer version wrote it is left for that version, even cut short.
TEST_F(CloudSaveTest, AServerCopyThatCannotBeReadIsReplacedUnlessANewerVersionWroteIt) {
  const auto copyOf = [](int saveVersion) {
    const Orvia::SaveGameData data = Orvia::SaveGameData::Create();
    data.player->saveVersion = saveVersion;
    data.player->battleIndex = 9;
    return SaveGameServiceProvider::ToJson(data);
  };
  const auto cutInHalf = [](const std::string& text) { return text.substr(0, text.size() / 2); };
  std::string wrongKind = copyOf(Orvia::kSaveVersion + 1);
  // Still valid JSON, but with text where a number belongs. The 8 is the length of the piece
  // replaced, quotes and colon included.
  wrongKind.replace(wrongKind.find(R"("gold":0)"), 8, R"("gold":"lots")");
  const struct {
    std::string copy;
    // Whether the copy must survive. A version counts as newer even when it is too large for 64
    // bits, as in the last case, but not when it is given as text.
    bool kept;
  } cases[] = {
      {cutInHalf(copyOf(Orvia::kSaveVersion)), false},
      {"{not a save", false},
      {R"({"saveVersion": "2", "gold": 5})", false},
      {cutInHalf(copyOf(Orvia::kSaveVersion + 1)), true},
      {wrongKind, true},
      {R"({"saveVersion" : 18446744073709551616, "gold": 5})", true},
  };
  for (const auto& [copy, kept] : cases) {
    SCOPED_TRACE(copy);
    // Put on the server past the sync service, over whatever the case before left there.
    online->cloud.Upload(SaveGameRemoteSyncService::saveDataKey, copy);
    StepFrames(1);
    // Less than the 9 in the built copies, so a battleIndex that is still 4 after the sync shows
    // that nothing was taken from them.
    Reach(4);
    Sync();
    EXPECT_EQ(battleIndex, 4);
    if (kept) {
      EXPECT_EQ(ServerCopy(), copy);
    } else {
      EXPECT_EQ(ServerBattleIndex(), 4);
    }
  }
  // Three cases of each kind, each reported once although both a save and a sync run against the
  // copy.
  EXPECT_EQ(log.Count("#Backup# Unable to read server save. Replacing it."), 3);
  EXPECT_EQ(log.Count("#Backup# Server save is from a newer version. Keeping it."), 3);
}

}  // namespace
