// Which language the game speaks: the device's when it can, and otherwise its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/observables/observable.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

namespace Localisation::LanguageCodes {
inline constexpr std::string_view english = "en";
}

namespace Services::Language {

struct LanguageDefinition {
  bool enabled = true;
  std::string name;
  std::string languageCode;
  std::string regionCode;

  static const LanguageDefinition none;

  // "en-GB", or "pt" without a region.
  static std::string GenerateLocaleId(std::string_view languageCode, std::string_view regionCode);
  // From "en_GB" or "en-GB"; whatever follows the region is ignored.
  static bool TryParse(std::string_view code, LanguageDefinition& definition);

  std::string LocaleId() const { return GenerateLocaleId(languageCode, regionCode); }
  std::string ToString() const { return LocaleId(); }
  bool operator==(const LanguageDefinition& other) const;
};

class ILanguageService {
 public:
  virtual ~ILanguageService() = default;

  // The enabled ones.
  virtual std::vector<LanguageDefinition> SupportedLanguages() const = 0;
  virtual const Framework::Observable<LanguageDefinition>& ActiveLanguage() const = 0;
  // The exact locale, else the same language in another region. Disabled languages are found too.
  virtual std::optional<LanguageDefinition> Lookup(std::string_view languageCode,
                                                   std::string_view regionCode) const = 0;
  virtual bool IsLanguage(std::string_view languageCode) const = 0;
};

}  // namespace Services::Language

namespace Orvia::Services::Language {

class LanguageServiceProvider : public Component, public ::Services::Language::ILanguageService {
 public:
  using Provides = Framework::ServiceProvider<LanguageServiceProvider, ILanguageService>;
  using Definition = ::Services::Language::LanguageDefinition;

  bool _defaultToSystemLanguage = true;
  std::vector<Definition> _supportedLanguages;
  std::string _defaultLanguageCode = "en";
  std::string _defaultRegionCode = "GB";

  std::vector<Definition> SupportedLanguages() const override;
  const Framework::Observable<Definition>& ActiveLanguage() const override { return _activeLanguage; }
  std::optional<Definition> Lookup(std::string_view languageCode, std::string_view regionCode) const override;
  bool IsLanguage(std::string_view languageCode) const override;

  // None, or a disabled one, stands for the default.
  void SetLanguage(const std::optional<Definition>& language);
  void UseSystemLanguage();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void LogActiveLanguage();

  Framework::Observable<Definition> _activeLanguage;
  Definition _defaultLanguage = Definition::none;
};

}  // namespace Orvia::Services::Language
