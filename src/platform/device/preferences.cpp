/*
 * Keeps typed values in one JSON file, where each key holds a small object whose single member is
 * named after the kind: 3 set under "visits" becomes {"visits": {"integer": 3}}. The store is
 * shared by all the functions, and each change asks for a save at once.
 */
#include "platform/device/preferences.h"

#include "platform/device/stored_json.h"

namespace {

// Each value is filed under its kind, because JSON cannot tell the real 1 from the integer 1.
constexpr const char* kInteger = "integer";
constexpr const char* kReal = "real";
constexpr const char* kText = "text";

StoredJson& Store() {
  static StoredJson store("preferences.json");
  return store;
}

const Json& Get(std::string_view key, const char* kind) { return (*Store())[key][kind]; }

// The new object takes the place of the old one, so a key set as text no longer has the integer it
// held before.
void Set(std::string_view key, const char* kind, Json value) {
  Store()->Set(std::string(key), Json::Object{{kind, std::move(value)}});
  Store().Save();
}

}  // namespace

// Looks at the key alone, so it can be true while a getter for another kind gives its fallback.
bool Preferences::Has(std::string_view key) { return Store()->Contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, kInteger).AsInt(fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  return Get(key, kReal).AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, kText).AsString(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, kInteger, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, kReal, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, kText, value); }

void Preferences::Remove(std::string_view key) {
  // Removing an absent key writes nothing.
  if (Store()->Remove(key)) Store().Save();
}

void Preferences::RemoveAll() {
  *Store() = Json::Object{};
  Store().Save();
}
