#include "core/storage/protected_key_value_data_store.h"

#include "platform/device/credentials.h"

ProtectedKeyValueDataStore::ProtectedKeyValueDataStore(std::string prefix) : _prefix(std::move(prefix)) {}

bool ProtectedKeyValueDataStore::HasKey(std::string_view key) const {
  return Credentials::Get(FormattedKey(key)).has_value();
}

void ProtectedKeyValueDataStore::Remove(std::string_view key) { Credentials::Remove(FormattedKey(key)); }

void ProtectedKeyValueDataStore::ClearAll() { Credentials::RemoveAll(); }

int ProtectedKeyValueDataStore::ReadInt(std::string_view key, int fallback) const {
  return std::stoi(ReadText(key, fmt::to_string(fallback)));
}

float ProtectedKeyValueDataStore::ReadFloat(std::string_view key, float fallback) const {
  return std::stof(ReadText(key, fmt::to_string(fallback)));
}

std::string ProtectedKeyValueDataStore::ReadText(std::string_view key, std::string_view fallback) const {
  return Credentials::Get(FormattedKey(key)).value_or(std::string(fallback));
}

void ProtectedKeyValueDataStore::WriteInt(std::string_view key, int value) {
  WriteText(key, fmt::to_string(value));
}

void ProtectedKeyValueDataStore::WriteFloat(std::string_view key, float value) {
  WriteText(key, fmt::to_string(value));
}

void ProtectedKeyValueDataStore::WriteText(std::string_view key, std::string_view value) {
  Credentials::Set(FormattedKey(key), value);
}

std::string ProtectedKeyValueDataStore::FormattedKey(std::string_view key) const {
  return fmt::format("{}/{}", _prefix, key);
}
