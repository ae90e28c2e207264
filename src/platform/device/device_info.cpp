/*
 * Gathers what the game reports about its machine, its user's settings and itself. System names
 * come from uname at each call, the language from environment variables, currency and decimal mark
 * from the user's locale, and the device id from a stored file. A platform or locale id set by a
 * caller lasts only as long as the process.
 */
#include "platform/device/device_info.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <random>

#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include "platform/data/bytes.h"
#include "platform/device/stored_json.h"

namespace {

constexpr std::size_t kDeviceIdBytes = 16;
constexpr std::size_t kCurrencyCodeLength = 3;

DevicePlatform reportedPlatform = DevicePlatform::Android;
std::optional<std::string> chosenLocaleId;

utsname System() {
  utsname system{};
  ::uname(&system);
  return system;
}

// Asks the user's locale without making it the process's own, which would change how numbers print.
std::string FromUserLocale(int category, nl_item item) {
  const locale_t locale = ::newlocale(category, "", nullptr);
  // Null when the settings name a locale that is not installed; the callers then use their
  // defaults.
  if (!locale) return {};
  // Copied before the locale is freed, since the text belongs to it.
  std::string value = ::nl_langinfo_l(item, locale);
  ::freelocale(locale);
  return value;
}

}  // namespace

DevicePlatform DeviceInfo::Platform() { return reportedPlatform; }

void DeviceInfo::SetPlatform(DevicePlatform platform) { reportedPlatform = platform; }

std::string DeviceInfo::UniqueId() {
  static StoredJson device("device.json", Files::Access::OwnerOnly);
  if ((*device)["id"].AsString().empty()) {
    device->Set("id", UnguessableHex(kDeviceIdBytes));
    device.Save();
  }
  return (*device)["id"].AsString();
}

std::string DeviceInfo::Model() { return fmt::format("{} computer", System().machine); }

std::string DeviceInfo::OperatingSystem() { return fmt::format("{} {}", System().sysname, System().release); }

std::string DeviceInfo::MachineName() { return System().nodename; }

std::string DeviceInfo::AppVersion() { return ORVIA_VERSION; }

std::string DeviceInfo::PackageId() { return "com.example.orviasorvane"; }

std::string DeviceInfo::LocaleId() {
  if (chosenLocaleId) return *chosenLocaleId;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(name);
    if (!setting || !*setting) continue;
    const std::string_view value = setting;
    // The first variable that is not empty decides: "en_GB.UTF-8" gives "en_GB", while "C.UTF-8"
    // is cut to "C" and gives an empty id without trying the rest.
    const std::string_view id = value.substr(0, value.find_first_of(".@:"));
    return id == "C" || id == "POSIX" ? std::string() : std::string(id);
  }
  return {};
}

void DeviceInfo::SetLocaleId(std::string id) { chosenLocaleId = std::move(id); }

std::string DeviceInfo::CurrencyCode() {
  const std::string symbol = FromUserLocale(LC_MONETARY_MASK, INT_CURR_SYMBOL);
  // The symbol has a separator after the code, so "GBP " is cut to "GBP".
  return symbol.size() >= kCurrencyCodeLength ? symbol.substr(0, kCurrencyCodeLength) : "USD";
}

std::string DeviceInfo::DecimalMark() {
  const std::string mark = FromUserLocale(LC_NUMERIC_MASK, RADIXCHAR);
  return mark.empty() ? "." : mark;
}

std::string UnguessableHex(std::size_t byteCount) {
  std::random_device entropy;
  Bytes bytes(byteCount);
  // Each byte keeps the low eight bits of its own draw; 16 bytes make 32 digits.
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(entropy());
  return Hex::Encode(bytes);
}
