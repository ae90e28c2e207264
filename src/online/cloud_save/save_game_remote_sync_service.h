// Keeps a copy of the save in the player's cloud data, so that progress survives a change of device. An
// upload first fetches the server's copy, and never replaces one that has come further.
#pragma once

#include "core/services/injection.h"
#include "online/account/online_service.h"

namespace Signals {
struct UploadSaveGame;
}

namespace Services {
class ISaveGameService;
}

namespace Services::Persistence {

class ISaveGameRemoteSyncService {
 public:
  virtual ~ISaveGameRemoteSyncService() = default;

  // Downloads the cloud copy and hands it to the save service to merge.
  virtual Framework::Async::IPromise<> SyncSaveGame() = 0;
};

class SaveGameRemoteSyncService : public Component, public ISaveGameRemoteSyncService {
 public:
  using Provides = Framework::ServiceProvider<SaveGameRemoteSyncService, ISaveGameRemoteSyncService>;

  static constexpr const char* saveDataKey = "saveGameSlot0";

  // The server's copy does not parse.
  struct MalformedData : Framework::Async::IRejection {};

  Framework::Async::IPromise<> SyncSaveGame() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnUploadRequested(const Signals::UploadSaveGame& request);
  void OnInternetChanged();
  void FlushPendingSave();
  Framework::Async::IPromise<> TryUploadSave(const std::string& localSaveJson);
  Framework::Async::IPromise<> UploadIfBetter(const std::string& localSaveJson,
                                              const std::string& serverSaveJson);
  Framework::Async::IPromise<> Upload(std::string saveJson);

  Ref<Orvia::Services::IOnlineService> _onlineService;
  Ref<ISaveGameService> _saveGameService;
  INJECTED_SERVICES(_onlineService, _saveGameService)

  std::string _pendingSaveJson;  // The newest save not yet uploaded; empty for none.
  bool _isUploading = false;
};

}  // namespace Services::Persistence
