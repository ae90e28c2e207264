/*
 * Keeps strings by key in one JSON store, made at first use and shared by all four functions; each
 * change is followed by a save.
 */
#include "platform/device/credentials.h"

#include "platform/device/stored_json.h"

namespace {

StoredJson& Store() {
  static StoredJson store("credentials.json", Files::Access::OwnerOnly);
  return store;
}

}  // namespace

std::optional<std::string> Credentials::Get(std::string_view key) {
  const Json& value = (*Store())[key];
  if (!value.IsString()) return std::nullopt;
  return value.AsString();
}

void Credentials::Set(std::string_view key, std::string_view value) {
  Store()->Set(std::string(key), value);
  Store().Save();
}

void Credentials::Remove(std::string_view key) {
  // Nothing is written when the store's Remove answers false.
  if (Store()->Remove(key)) Store().Save();
}

void Credentials::RemoveAll() {
  *Store() = Json::Object{};
  Store().Save();
}
