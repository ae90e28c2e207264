/*
 * Holds one pending save and tries to get it into the player's cloud data. A request, a return of
 * the internet and a timer all lead to FlushPendingSave, which lets one attempt run at a time. An
 * attempt checks the connection and the text, downloads the server's copy, compares the two and
 * uploads if the local one is worth it. The outcome travels back along the promises: success
 * clears the pending save, failure leaves it for the next trigger. SyncSaveGame goes the other way
 * and does not touch the pending save.
 */
#include "online/cloud_save/save_game_remote_sync_service.h"

#include "core/logging/channel_logger.h"
#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "messaging/signals/app.h"
#include "online/account/rejections.h"

namespace Services::Persistence {
namespace {

using namespace Framework::Async;
using namespace Integrations::PlayFab;
using Saves = Orvia::Services::SaveGameServiceProvider;

constexpr float kRetrySeconds = 60;

const Framework::ChannelLogger logger("Backup");

// Turns the out-parameter into an optional, so that a half-filled save never reaches a caller.
std::optional<Orvia::SaveGameData> Parse(std::string_view json) {
  Orvia::SaveGameData save;
  if (!Saves::TryParseSnapshot(json, save)) return std::nullopt;
  return save;
}

}  // namespace

void SaveGameRemoteSyncService::OnWake() {
  Framework::InjectServices(this);
  Every(kRetrySeconds, {this, &SaveGameRemoteSyncService::FlushPendingSave}, kRetrySeconds);
}

void SaveGameRemoteSyncService::OnEnable() {
  Hub::Subscribe(this, &SaveGameRemoteSyncService::OnUploadRequested);
  Vantu::Game::IsInternetAvailable.Subscribe(this, &SaveGameRemoteSyncService::OnInternetChanged, true);
}

void SaveGameRemoteSyncService::OnDisable() {
  Hub::UnsubscribeAll(this);
  Vantu::Game::IsInternetAvailable.Unsubscribe(this, &SaveGameRemoteSyncService::OnInternetChanged);
}

void SaveGameRemoteSyncService::OnUploadRequested(const Signals::UploadSaveGame& request) {
  logger.Info("Save request. reason: {}", request.reason);
  // Only the newest save is kept. If B and then C arrive while A is uploading, B is overwritten
  // and C goes up after A.
  _pendingSaveJson = request.saveJson;
  FlushPendingSave();
}

void SaveGameRemoteSyncService::OnInternetChanged() {
  // Called for a loss of the connection too, which must not start an attempt.
  if (Vantu::Game::IsInternetAvailable) FlushPendingSave();
}

void SaveGameRemoteSyncService::FlushPendingSave() {
  if (_pendingSaveJson.empty() || _isUploading) return;

  // Set before the attempt starts, so that the handlers below are what clears it, even if the
  // promise is settled already.
  _isUploading = true;
  // A copy, because a new request can overwrite the pending save during the upload. The handler
  // compares against it to tell whether anything newer is waiting.
  const std::string attempted = _pendingSaveJson;
  const IPromise<> upload = TryUploadSave(attempted);
  upload.Then(this, [this, attempted] {
    // Must come before the call to FlushPendingSave below, which returns at once while the flag is
    // set.
    _isUploading = false;
    // A newer save that arrived meanwhile goes at once, for the game may be closed before the next flush.
    if (_pendingSaveJson == attempted) {
      _pendingSaveJson.clear();
    } else {
      FlushPendingSave();
    }
  });
  // The pending save stays, and there is no retry from here, so a lasting failure does not turn
  // into a tight loop. The timer, the next request or the return of the internet tries again.
  upload.Else(this, [this](const Rejection& rejection) {
    _isUploading = false;
    logger.Warn(rejection);
  });
}

IPromise<> SaveGameRemoteSyncService::TryUploadSave(const std::string& localSaveJson) {
  if (!_onlineService->IsOnline() || !Vantu::Game::IsInternetAvailable) {
    logger.Warn("Unable to reach online service to upload save file.");
    return Promise<>::Rejected(NoInternetRejection());
  }
  // The parsed value is not needed here, but UploadIfBetter relies on this check when it unwraps
  // the same text.
  if (!Parse(localSaveJson)) {
    logger.Error("Bad save data json");
    return Promise<>::Rejected(UnknownRejection());
  }

  logger.Info("Fetching server save prior to upload.");
  Promise<> result;
  // Captures the local save and the promise by value, since the download may finish after this
  // method has returned and its reference argument is gone.
  const auto compareAndUpload = [=, this](const std::string& serverSaveJson) {
    Forward(UploadIfBetter(localSaveJson, serverSaveJson), result);
  };
  const auto download = _onlineService->CloudData()->Download(saveDataKey);
  download.Then(this, compareAndUpload);
  download.Else(this, [=](const Rejection& rejection) {
    // A player with no cloud data yet is not a failure: the flow goes on to UploadIfBetter instead
    // of rejecting.
    if (rejection.Is<NoDataRejection>()) return compareAndUpload("");
    logger.Info("Failed to fetch save.");
    result.Reject(rejection);
  });
  return result;
}

IPromise<> SaveGameRemoteSyncService::UploadIfBetter(const std::string& localSaveJson,
                                                     const std::string& serverSaveJson) {
  if (serverSaveJson.empty()) {
    logger.Info("No save data found. Uploading server save");
    return Upload(localSaveJson);
  }

  const std::optional<Orvia::SaveGameData> server = Parse(serverSaveJson);
  if (!server) {
    // A newer version of the game reads it, and what it holds may be further on than ours.
    if (Saves::IsFromANewerVersion(serverSaveJson)) {
      logger.Warn("Server save is from a newer version. Keeping it.");
      // The rejection keeps the local save pending, so later attempts download and judge the
      // server's copy afresh.
      return Promise<>::Rejected(MalformedData());
    }
    // Kept, it would hold back every upload after it, and no device could take it up.
    logger.Error("Unable to read server save. Replacing it.");
    return Upload(localSaveJson);
  }

  const Orvia::SaveGameData local = Parse(localSaveJson).value();
  // If the winner of the conflict equals the server's copy, the local save adds nothing. The
  // promise still resolves, so FlushPendingSave drops the pending save as if it had been sent.
  if (Saves::ResolveConflicts(local, *server) == *server) {
    logger.Info("Server data unchanged. Skipping upload.");
    return Promise<>::Resolved();
  }
  logger.Info("Uploading server save.");
  return Upload(Saves::ToJson(local));
}

IPromise<> SaveGameRemoteSyncService::Upload(std::string saveJson) {
  Promise<> result;
  const IPromise<> upload = _onlineService->CloudData()->Upload(saveDataKey, std::move(saveJson));
  // Both handlers hold their own copy of the promise and do not use this object.
  upload.Then([result] {
    logger.Info("Updated server save.");
    result.Resolve();
  });
  upload.Else([result](const Rejection& rejection) {
    logger.Info("Upload failed.");
    result.Reject(rejection);
  });
  return result;
}

IPromise<> SaveGameRemoteSyncService::SyncSaveGame() {
  if (!_onlineService->Authentication()->IsLoggedIn()) return Promise<>::Rejected(UnauthenticatedRejection());

  // Guarded, because the start screen waits for this promise whatever becomes of the merge.
  const auto merge = [this](const std::string& serverSaveJson) {
    Log::Guard([&] { _saveGameService->LoadRemote(serverSaveJson); });
  };
  Promise<> result;
  Forward(_onlineService->CloudData()->Download(saveDataKey).Then(this, merge), result);
  return result;
}

}  // namespace Services::Persistence
