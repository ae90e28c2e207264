/*
 * Enables the table languages that the game supports and moves the table to the active one. OnWake
 * injects the language service and settles which table languages are enabled; FollowActiveLanguage
 * then chooses among those alone, at each change of language while the component is enabled. A
 * language set directly through SetLanguage or SetLanguageCode therefore lasts only until the next
 * change that is followed.
 */
#include "game/localisation/localisation_service.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/localisation/script_localization.h"
#include "platform/device/translations.h"

namespace {

const Framework::ChannelLogger logger("Services", "LOCALISATION");

}  // namespace

std::vector<std::string> TableLocalisationServiceProvider::SupportedLanguageCodes() const {
  std::vector<std::string> codes;
  for (const auto& language : Translations::Languages()) {
    if (language.enabled) codes.push_back(language.code);
  }
  return codes;
}

void TableLocalisationServiceProvider::SetLanguage(std::string_view name) {
  Translations::SetLanguageName(name);
}

void TableLocalisationServiceProvider::SetLanguageCode(std::string_view code) {
  Translations::SetLanguageCode(code);
}

bool TableLocalisationServiceProvider::Contains(std::string_view term) const {
  return Translations::Contains(term);
}

std::string TableLocalisationServiceProvider::Translate(std::string_view term) const {
  return Translations::Translate(term);
}

bool TableLocalisationServiceProvider::TryTranslate(std::string_view term, std::string& translation) const {
  return ScriptLocalization::TryTranslate(term, translation);
}

void TableLocalisationServiceProvider::OnWake() {
  // Must come first, as the supported languages below are read from the injected service.
  Framework::InjectServices(this);
  // All are turned off before the supported ones are turned on, so a table language that matches
  // none of them stays off.
  for (const auto& language : Translations::Languages()) Translations::SetEnabled(language.code, false);
  for (const auto& supported : _languageService->SupportedLanguages()) {
    if (const auto code = Translations::Match(supported.LocaleId())) Translations::SetEnabled(*code, true);
  }
}

void TableLocalisationServiceProvider::OnEnable() {
  _languageService->ActiveLanguage().Subscribe(this, &TableLocalisationServiceProvider::FollowActiveLanguage,
                                               true);
}

void TableLocalisationServiceProvider::OnDisable() {
  // Without the service there is no subscription to drop.
  if (!_languageService) return;
  _languageService->ActiveLanguage().Unsubscribe(this,
                                                 &TableLocalisationServiceProvider::FollowActiveLanguage);
}

void TableLocalisationServiceProvider::FollowActiveLanguage() {
  const auto& active = _languageService->ActiveLanguage().Value();
  const auto language = _languageService->Lookup(active.languageCode, active.regionCode);
  if (!language) {
    logger.Warn("Unsupported language.");
    return;
  }
  for (const std::string& code : SupportedLanguageCodes()) {
    // The whole locale id must agree, apart from case: "en-gb" fits "en-GB", but "en" does not.
    // When nothing fits, the table keeps its language.
    if (Extensions::EqualsIgnoringCase(code, language->LocaleId())) return SetLanguageCode(code);
  }
  logger.Warn("Unsupported language. `{}`", language->languageCode);
}
