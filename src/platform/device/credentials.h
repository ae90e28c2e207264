// Tokens and account ids, kept apart from the preferences and the save in a file only its owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Credentials {

std::optional<std::string> Get(std::string_view key);

// A change is on the disk by the time its call returns.
void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

}  // namespace Credentials
