// One remote configuration, read as a key-value store. A value of the wrong kind reads as the fallback.
#pragma once

#include "core/storage/key_value_data_store.h"
#include "platform/services/remote_config_client.h"

class RemoteConfigDataStore final : public IReadOnlyKeyValueDataStore {
 public:
  explicit RemoteConfigDataStore(std::shared_ptr<const RemoteValues> config) : _config(std::move(config)) {}

  // Keys are those of the latest configuration, even when this store has been superseded.
  bool HasKey(std::string_view key) const override {
    return RemoteConfigClient::Get().Current()->HasKey(key);
  }
  std::vector<std::string> GetKeys() const { return RemoteConfigClient::Get().Current()->Keys(); }

  std::vector<std::string> DebugGetValues() const {
    std::vector<std::string> values;
    for (const std::string& key : GetKeys()) values.push_back(ReadText(key, ""));
    return values;
  }

 private:
  bool ReadBool(std::string_view key, bool fallback) const override {
    return _config->GetBool(key, fallback);
  }
  int ReadInt(std::string_view key, int fallback) const override { return _config->GetInt(key, fallback); }
  int64_t ReadLong(std::string_view key, int64_t fallback) const override {
    return _config->GetLong(key, fallback);
  }
  float ReadFloat(std::string_view key, float fallback) const override {
    return _config->GetFloat(key, fallback);
  }
  std::string ReadText(std::string_view key, std::string_view fallback) const override {
    return _config->FindString(key).value_or(std::string(fallback));
  }

  std::shared_ptr<const RemoteValues> _config;
};
