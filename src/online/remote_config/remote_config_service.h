// Values set outside the game that override its built-in tuning. Each user names its own keys:
//
//   void Luck::OnEnable() { _remoteConfig->Subscribe({this, &Luck::OnRemoteConfig}); }
//   void Luck::OnRemoteConfig() { _remoteConfig->TryGetAndParseAs("luck", _tuning); }
#pragma once

#include <memory>
#include <typeinfo>

#include "core/storage/key_value_data_store.h"
#include "platform/base/delegate.h"
#include "platform/data/record.h"

class IRemoteConfigService {
 public:
  using Callback = Delegate<void(const IReadOnlyKeyValueDataStore&)>;

  virtual ~IRemoteConfigService() = default;

  // True once the first fetch has ended, well or badly.
  virtual bool IsReady() const = 0;

  // Null before the service's first frame.
  virtual std::shared_ptr<const IReadOnlyKeyValueDataStore> DataStore() const = 0;

  // Reads the key's text as a record (platform/data/record.h). False, with `output` untouched, when the
  // key is absent, blank or not such a record.
  template <class T>
  bool TryGetAndParseAs(std::string_view key, T& output) const {
    const std::optional<std::string> text = FindText(key);
    if (!text) return false;

    std::string error;
    std::optional<T> parsed = ParseRecord<T>(*text, &error);
    if (!parsed) {
      ReportUnreadable(key, typeid(T), error);
      return false;
    }
    output = std::move(*parsed);
    return true;
  }

  // The callback hears of each new configuration. When there is one already it hears of that at once, and
  // so, again, does every earlier subscriber.
  virtual void Subscribe(Callback callback) = 0;
  virtual void Unsubscribe(const Callback& callback) = 0;

 private:
  std::optional<std::string> FindText(std::string_view key) const;
  static void ReportUnreadable(std::string_view key, const std::type_info& type, const std::string& error);
};
