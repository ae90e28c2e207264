// Small values that belong to this device and not to the save: switches, counters, times.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {

bool Has(std::string_view key);

// The fallback when the key is absent or holds another kind of value.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// A change is on the disk by the time its call returns.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

}  // namespace Preferences
