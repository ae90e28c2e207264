#include "platform/services/local/local_remote_config.h"

#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"

namespace {

constexpr const char* kDefaultsFile = "data/remote_config.json";

// Nothing when the file is there but is not a JSON object.
std::optional<Json> ReadServerFile() {
  const auto file = DataFolder::Path() / LocalRemoteConfig::kServerFile;
  if (!Files::Exists(file)) return Json::Object{};

  std::string error = "it is not a JSON object";
  std::optional<Json> values = Json::Parse(Files::Read(file).value_or(""), &error);
  if (values && values->IsObject()) return values;
  Log::Warning("Ignoring {}: {}", file.string(), error);
  return std::nullopt;
}

}  // namespace

RemoteConfigClient& RemoteConfigClient::Default() { return LocalRemoteConfig::Instance(); }

void LocalRemoteConfig::SetEnvironmentId(std::string id) {
  Record("SetEnvironmentId", {{"id", std::move(id)}});
}

void LocalRemoteConfig::Fetch(Json userAttributes, Json appAttributes) {
  Record("Fetch", {{"user", std::move(userAttributes)}, {"app", std::move(appAttributes)}});
  Later([this] { FetchCompleted.RaiseGuarded(CompleteFetch()); });
}

std::shared_ptr<const RemoteValues> LocalRemoteConfig::Current() {
  if (!_current) _current = OverDefaults(*_cache);
  return _current;
}

ConfigResponse LocalRemoteConfig::CompleteFetch() {
  const std::optional<Json> fetched = Outage() ? std::nullopt : ReadServerFile();
  if (!fetched)
    return {_cache->Size() > 0 ? ConfigOrigin::Cached : ConfigOrigin::Default, ConfigStatus::Failed};

  if (std::exchange(*_cache, *fetched) != *fetched) _cache.Save();
  _current = OverDefaults(*fetched, TalksNonsense());
  return {ConfigOrigin::Remote, ConfigStatus::Success};
}

std::shared_ptr<const RemoteValues> LocalRemoteConfig::OverDefaults(const Json& overrides,
                                                                    bool garbled) const {
  Json values = ContentFolder::ReadJson(kDefaultsFile).value_or(Json());
  for (const auto& [key, value] : overrides.Members()) values.Set(key, value);
  if (garbled) {
    for (const std::string& key : values.Members().Keys()) values.Set(key, kNonsense);
  }
  return std::make_shared<RemoteValues>(std::move(values));
}
