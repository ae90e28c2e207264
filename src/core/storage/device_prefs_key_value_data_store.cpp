#include "core/storage/device_prefs_key_value_data_store.h"

#include "core/extensions/text.h"
#include "platform/device/preferences.h"

DevicePrefsKeyValueDataStore::DevicePrefsKeyValueDataStore(std::string prefix) : _prefix(std::move(prefix)) {}

DevicePrefsKeyValueDataStore::DevicePrefsKeyValueDataStore(const DevicePrefsKeyValueDataStore& parent,
                                                           std::string_view suffix)
    : _prefix(Extensions::IsBlank(suffix) ? parent._prefix : parent.FormattedKey(suffix)) {}

bool DevicePrefsKeyValueDataStore::HasKey(std::string_view key) const {
  return Preferences::Has(FormattedKey(key));
}

void DevicePrefsKeyValueDataStore::Remove(std::string_view key) { Preferences::Remove(FormattedKey(key)); }

void DevicePrefsKeyValueDataStore::ClearAll() { Preferences::RemoveAll(); }

int DevicePrefsKeyValueDataStore::ReadInt(std::string_view key, int fallback) const {
  return Preferences::GetInt(FormattedKey(key), fallback);
}

float DevicePrefsKeyValueDataStore::ReadFloat(std::string_view key, float fallback) const {
  return Preferences::GetFloat(FormattedKey(key), fallback);
}

std::string DevicePrefsKeyValueDataStore::ReadText(std::string_view key, std::string_view fallback) const {
  return Preferences::GetString(FormattedKey(key), fallback);
}

void DevicePrefsKeyValueDataStore::WriteInt(std::string_view key, int value) {
  Preferences::SetInt(FormattedKey(key), value);
}

void DevicePrefsKeyValueDataStore::WriteFloat(std::string_view key, float value) {
  Preferences::SetFloat(FormattedKey(key), value);
}

void DevicePrefsKeyValueDataStore::WriteText(std::string_view key, std::string_view value) {
  Preferences::SetString(FormattedKey(key), value);
}

std::string DevicePrefsKeyValueDataStore::FormattedKey(std::string_view key) const {
  return fmt::format("{}/{}", _prefix, key);
}
