// The names of the features that switch the online services' behaviour.
#pragma once

namespace OnlineFeatures {

inline constexpr const char* kLinkedAccounts = "Linked Accounts";
inline constexpr const char* kSkipLoginForNewPlayers = "Skip Login For New Players";
inline constexpr const char* kSimulateOffline = "Simulate Offline";
inline constexpr const char* kAppleBooks = "Apple Books";

}  // namespace OnlineFeatures
