// Facts about the machine and the installed game.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

// What the game tells services it runs on. Every build says Android, the platform whose services the
// local ones stand in for; tests choose another to reach its branches.
enum class DevicePlatform { Android, IOS, Editor, Other };
BOOST_DESCRIBE_ENUM(DevicePlatform, Android, IOS, Editor, Other)

namespace DeviceInfo {

DevicePlatform Platform();
void SetPlatform(DevicePlatform platform);

// Made up at first use and kept in the data folder, so two folders are two devices.
std::string UniqueId();

std::string Model();            // "x86_64 computer"
std::string OperatingSystem();  // "Linux 6.1.0"
std::string MachineName();
std::string AppVersion();  // "1.0.0"
std::string PackageId();

// Language and region as the user's settings give them: "en_GB". Empty when they give none.
std::string LocaleId();
void SetLocaleId(std::string id);

// The user's currency ("GBP") and decimal mark; "USD" and "." when the settings give none.
std::string CurrencyCode();
std::string DecimalMark();

}  // namespace DeviceInfo

// Hexadecimal digits that nobody can guess, for ids and tokens. Play never draws on this source.
std::string UnguessableHex(std::size_t byteCount);
