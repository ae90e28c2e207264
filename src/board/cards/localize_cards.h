// Letters the playing cards as the active language does: a French knave is a V.
#pragma once

#include <string>
#include <vector>

#include "board/cards/deck_assets.h"
#include "core/services/injection.h"

namespace Orvia::Services {
class ICardService;
}
namespace Services::Language {
class ILanguageService;
}

struct LanguageDeck {
  DeckFormats format = DeckFormats::English;
  std::vector<std::string> languageCodes;  // whole locale ids: "fr-FR"
};

class LocalizeCards : public Component {
 public:
  std::vector<LanguageDeck> _decksByLanguage;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FollowActiveLanguage();

  Ref<Orvia::Services::ICardService> _cardService;
  Ref<Services::Language::ILanguageService> _languageService;
  INJECTED_SERVICES(_cardService, _languageService)
};
