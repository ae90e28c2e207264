// Keeps the translation table in the active language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/injection.h"
#include "game/localisation/language_service.h"

// Answers in whatever language the table is set to, so a text fetched before a change of language
// must be asked for again.
class ILocalisationService {
 public:
  virtual ~ILocalisationService() = default;

  // Codes as the table spells them, of its enabled languages only.
  virtual std::vector<std::string> SupportedLanguageCodes() const = 0;
  virtual void SetLanguage(std::string_view name) = 0;
  virtual void SetLanguageCode(std::string_view code) = 0;
  virtual bool Contains(std::string_view term) const = 0;
  // "" for a term that the table lacks.
  virtual std::string Translate(std::string_view term) const = 0;
  // Tells a missing term from one whose text is empty: only the first gives false, and it sets the
  // translation to "".
  virtual bool TryTranslate(std::string_view term, std::string& translation) const = 0;
};

class TableLocalisationServiceProvider : public Component, public ILocalisationService {
 public:
  using Provides = Framework::ServiceProvider<TableLocalisationServiceProvider, ILocalisationService>;

  std::vector<std::string> SupportedLanguageCodes() const override;
  void SetLanguage(std::string_view name) override;
  void SetLanguageCode(std::string_view code) override;
  bool Contains(std::string_view term) const override;
  std::string Translate(std::string_view term) const override;
  bool TryTranslate(std::string_view term, std::string& translation) const override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FollowActiveLanguage();

  // OnEnable and FollowActiveLanguage use it unchecked, so OnWake has to have filled it first.
  Ref<Services::Language::ILanguageService> _languageService;
  INJECTED_SERVICES(_languageService)
};
