/*
 * Finds the game's language by parsing locale codes and searching the supported list, and keeps
 * the choice in one observable that others subscribe to. OnWake works out the default that
 * SetLanguage falls back on, so it must run before any language is set. OnStart may then replace
 * the default with the device's language, which goes through TryParse and Lookup to SetLanguage.
 */
#include "game/localisation/language_service.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "platform/device/device_info.h"

using Extensions::EqualsIgnoringCase;

namespace Services::Language {

const LanguageDefinition LanguageDefinition::none{
    .name = "none", .languageCode = "none", .regionCode = "none"};

std::string LanguageDefinition::GenerateLocaleId(std::string_view languageCode, std::string_view regionCode) {
  const std::string language = Extensions::ToLower(languageCode);
  // Each part gets a fixed case, so ids can be compared as plain strings: "EN" and "gb" give
  // "en-GB".
  return Extensions::IsBlank(regionCode) ? language : language + "-" + Extensions::ToUpper(regionCode);
}

bool LanguageDefinition::TryParse(std::string_view code, LanguageDefinition& definition) {
  if (code.empty()) return false;

  constexpr std::string_view kDelimiters = "_-";
  const std::string_view language = code.substr(0, code.find_first_of(kDelimiters));
  // The step past the delimiter is capped at the end of the code, since substr throws beyond it:
  // "en_GB" leaves "GB" from 3, and "en" leaves "" from 2.
  const std::string_view rest = code.substr(std::min(language.size() + 1, code.size()));
  definition = {.languageCode = std::string(language),
                .regionCode = std::string(rest.substr(0, rest.find_first_of(kDelimiters)))};
  return true;
}

bool LanguageDefinition::operator==(const LanguageDefinition& other) const {
  return name == other.name && EqualsIgnoringCase(languageCode, other.languageCode) &&
         EqualsIgnoringCase(regionCode, other.regionCode);
}

}  // namespace Services::Language

namespace Orvia::Services::Language {
namespace {

const Framework::ChannelLogger logger("Services", "LANGUAGE");

}  // namespace

auto LanguageServiceProvider::SupportedLanguages() const -> std::vector<Definition> {
  std::vector<Definition> languages = _supportedLanguages;
  // Filters a copy, as Lookup still searches the disabled entries.
  std::erase_if(languages, [](const Definition& language) { return !language.enabled; });
  return languages;
}

auto LanguageServiceProvider::Lookup(std::string_view languageCode, std::string_view regionCode) const
    -> std::optional<Definition> {
  const std::string localeId = Definition::GenerateLocaleId(languageCode, regionCode);
  // The exact match needs a full pass of its own, or an earlier entry in another region would win:
  // with en-US listed before en-GB, a request for en-GB must pass over en-US.
  for (const Definition& language : _supportedLanguages) {
    if (language.LocaleId() == localeId) return language;
  }
  for (const Definition& language : _supportedLanguages) {
    if (EqualsIgnoringCase(language.languageCode, languageCode)) return language;
  }
  return std::nullopt;
}

bool LanguageServiceProvider::IsLanguage(std::string_view languageCode) const {
  return EqualsIgnoringCase(_activeLanguage.Value().languageCode, languageCode);
}

void LanguageServiceProvider::SetLanguage(const std::optional<Definition>& language) {
  // The default is not tested, so it is used even when it is itself disabled.
  _activeLanguage = language && language->enabled ? *language : _defaultLanguage;
}

void LanguageServiceProvider::UseSystemLanguage() {
  const std::string id = DeviceInfo::LocaleId();
  Definition system;
  if (!Definition::TryParse(id, system)) {
    logger.Warn("System language code `{}` was invalid", id);
    // The language already active stays.
    return;
  }
  logger.Info("System language code {}", system.LocaleId());
  SetLanguage(Lookup(system.languageCode, system.regionCode));
}

void LanguageServiceProvider::OnWake() {
  // A default whose language the list lacks becomes none, whose locale id reads "none-NONE".
  _defaultLanguage = Lookup(_defaultLanguageCode, _defaultRegionCode).value_or(Definition::none);
  _activeLanguage = _defaultLanguage;
}

void LanguageServiceProvider::OnEnable() {
  _activeLanguage.Subscribe(this, &LanguageServiceProvider::LogActiveLanguage, true);
}

void LanguageServiceProvider::OnStart() {
  if (_defaultToSystemLanguage) UseSystemLanguage();
}

void LanguageServiceProvider::OnDisable() {
  _activeLanguage.Unsubscribe(this, &LanguageServiceProvider::LogActiveLanguage);
}

void LanguageServiceProvider::LogActiveLanguage() {
  logger.Info("Active language set to `{}`", _activeLanguage.Value().LocaleId());
}

}  // namespace Orvia::Services::Language
