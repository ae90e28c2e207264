// A corner of the device's preferences: each key is kept as "prefix/key", and each write is on the disk
// by the time it returns.
#pragma once

#include "core/storage/key_value_data_store.h"
#include "platform/base/tracked.h"

class DevicePrefsKeyValueDataStore : public IKeyValueDataStore, public Tracked {
 public:
  explicit DevicePrefsKeyValueDataStore(std::string prefix = "");
  // With a blank suffix the child shares its parent's keys.
  DevicePrefsKeyValueDataStore(const DevicePrefsKeyValueDataStore& parent, std::string_view suffix);

  bool HasKey(std::string_view key) const override;
  void Remove(std::string_view key) override;
  // Wipes the preferences whole: the keys of every other store too.
  void ClearAll() override;

 private:
  int ReadInt(std::string_view key, int fallback) const override;
  float ReadFloat(std::string_view key, float fallback) const override;
  std::string ReadText(std::string_view key, std::string_view fallback) const override;
  void WriteInt(std::string_view key, int value) override;
  void WriteFloat(std::string_view key, float value) override;
  void WriteText(std::string_view key, std::string_view value) override;

  std::string FormattedKey(std::string_view key) const;

  std::string _prefix;
};
