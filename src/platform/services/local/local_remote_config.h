// Remote configuration from two files: the defaults that ship as data/remote_config.json, and over them,
// key by key, remote_config.json in the data folder, which plays the server. The last good fetch is
// cached for offline starts.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/local/local_service.h"
#include "platform/services/remote_config_client.h"

class LocalRemoteConfig final : public RemoteConfigClient,
                                public LocalService,
                                public LocalInstance<LocalRemoteConfig> {
 public:
  static constexpr const char* kServerFile = "remote_config.json";

  LocalRemoteConfig() : LocalService("remote_config") {}

  void SetEnvironmentId(std::string id) override;
  void Fetch(Json userAttributes, Json appAttributes) override;
  std::shared_ptr<const RemoteValues> Current() override;

 private:
  ConfigResponse CompleteFetch();
  std::shared_ptr<const RemoteValues> OverDefaults(const Json& overrides, bool garbled = false) const;

  StoredJson _cache{"services/remote_config_cache.json"};
  std::shared_ptr<const RemoteValues> _current;
};
