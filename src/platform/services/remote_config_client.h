// Tuning values that can be changed without a new build.
#pragma once

#include <memory>

#include "platform/base/enum_names.h"
#include "platform/base/event.h"
#include "platform/data/json.h"
#include "platform/services/outside_service.h"

// One configuration, as it stood after a fetch. A value of the wrong kind reads as the fallback.
class RemoteValues {
 public:
  explicit RemoteValues(Json values) : _values(std::move(values)) {}

  bool HasKey(std::string_view key) const { return _values.Contains(key); }
  std::vector<std::string> Keys() const { return _values.Members().Keys(); }

  bool GetBool(std::string_view key, bool fallback) const { return _values[key].AsBool(fallback); }
  int GetInt(std::string_view key, int fallback) const { return _values[key].AsInt(fallback); }
  std::int64_t GetLong(std::string_view key, std::int64_t fallback) const {
    return _values[key].AsInt64(fallback);
  }
  float GetFloat(std::string_view key, float fallback) const { return _values[key].AsFloat(fallback); }

  // A value that is not a string is given as its JSON text. Nothing for an absent key or a null.
  std::optional<std::string> FindString(std::string_view key) const {
    const Json& value = _values[key];
    if (value.IsNull()) return std::nullopt;
    return value.IsString() ? value.AsString() : value.Text();
  }

 private:
  Json _values;
};

BOOST_DEFINE_ENUM_CLASS(ConfigOrigin, Default, Cached, Remote)
BOOST_DEFINE_ENUM_CLASS(ConfigStatus, None, Failed, Success, Pending)

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  ConfigStatus status = ConfigStatus::None;
};

class RemoteConfigClient : public OutsideService<RemoteConfigClient> {
 public:
  static RemoteConfigClient& Default();

  virtual void SetEnvironmentId(std::string id) = 0;

  // Always ends in FetchCompleted, offline too.
  virtual void Fetch(Json userAttributes, Json appAttributes) = 0;

  // Never null: until a fetch succeeds it holds the cached values, else the defaults.
  virtual std::shared_ptr<const RemoteValues> Current() = 0;

  Event<ConfigResponse> FetchCompleted;
};
