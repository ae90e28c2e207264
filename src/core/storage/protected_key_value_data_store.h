// A store for log-in tokens and account ids, in the device's credentials and never in its preferences.
#pragma once

#include "core/storage/key_value_data_store.h"
#include "platform/base/tracked.h"

class ProtectedKeyValueDataStore : public IKeyValueDataStore, public Tracked {
 public:
  explicit ProtectedKeyValueDataStore(std::string prefix = "");

  bool HasKey(std::string_view key) const override;
  void Remove(std::string_view key) override;
  // Forgets every credential: those of other protected stores too.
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
