// Fetches the remote configuration once, on its first frame, and tells its subscribers.
#pragma once

#include "core/observables/properties.h"
#include "core/services/service.h"
#include "online/remote_config/remote_config_data_store.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/scene/component.h"

class RemoteConfigServiceProvider : public Component, public IRemoteConfigService {
 public:
  using Provides = Framework::ServiceProvider<RemoteConfigServiceProvider, IRemoteConfigService>;

  // Sent with the fetch, so that the server can choose who gets which values.
  struct UserAttributes {
    int battleIndex = 0;
  };
  struct AppAttributes {
    std::string clientStartVersion;
    std::string clientVersion;
  };

  Framework::BoolProperty isReady;

  bool IsReady() const override { return isReady; }
  std::shared_ptr<const IReadOnlyKeyValueDataStore> DataStore() const override { return _dataStore; }
  void Subscribe(Callback callback) override;
  void Unsubscribe(const Callback& callback) override { Updated -= callback; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnFetchCompleted(ConfigResponse response);
  void TakeCurrentValues();
  void RaiseUpdated();

  std::shared_ptr<const RemoteConfigDataStore> _dataStore;
  Event<const IReadOnlyKeyValueDataStore&> Updated;
};
