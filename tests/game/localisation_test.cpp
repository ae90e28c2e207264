/*
 * Checks how texts are filled in and how a change of the device's language spreads. Translations
 * are added by the tests themselves, then read through the script lookup, a text property or a
 * caption in a booted game. The language service picks the language from the device's locale, and
 * captions, listeners and the deck format follow it.
 */
#include <gmock/gmock.h>

#include "board/cards/card_service.h"
#include "content/kit/kit.h"
#include "game/localisation/language_service.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/localised_text_property.h"
#include "game/localisation/script_localization.h"
#include "platform/device/device_info.h"
#include "platform/device/translations.h"
#include "support/booted_game.h"

namespace {

using Framework::Service;
using Orvia::Services::Language::LanguageServiceProvider;

TEST(Localisation, KeywordsAndSymbolsFillTheirOwnPlaceholders) {
  Translations::Add("en-GB", "OFFER = [NAME], [COST] for [NAME]? [] [");
  Translations::Add("en-GB", "DOUBLED = [[NAME]]");
  ScriptLocalization::SetKeyword("NAME", "Ada");

  // Double brackets are left as they stand, even around a known keyword.
  EXPECT_EQ(ScriptLocalization::Get("DOUBLED"), "[[NAME]]");
  EXPECT_EQ(ScriptLocalization::Get("OFFER"), "Ada, [COST] for Ada? [] [");
  // Arguments given with the call replace the shared keywords for that call, so [NAME] stays
  // unfilled.
  EXPECT_EQ(ScriptLocalization::Get("OFFER", {{"COST", "5"}}), "[NAME], 5 for [NAME]? [] [");

  // Text that is no term is shown as it is.
  LocalisedTextProperty text("not a term");
  EXPECT_EQ(text.Value(), "not a term");
  text.SetTerm("DOUBLED");
  EXPECT_EQ(text.Value(), "[[NAME]]");
}

TEST(Localisation, TextsAndCardsFollowTheDevicesLanguage) {
  Translations::Add("fr-FR", "USE = Utiliser");
  // The locale is set before booting. Its region and suffix don't matter: fr_CA-x still finds the
  // fr-FR text.
  DeviceInfo::SetLocaleId("fr_CA-x");
  BootGame();
  const auto cards = Service::Get<Orvia::Services::ICardService>();
  const auto languages = Service::Get<Services::Language::ILanguageService>().As<LanguageServiceProvider>();

  struct Listener : Component, ILocalisationListener {
    void OnModifyLocalization() override { ++calls; }
    int calls = 0;
  };
  const Node panel = SceneObject::Create("Panel");
  const auto listener = panel->Add<Listener>();
  const auto caption = Kit::Caption(panel, "Caption", Style::Body, {}, "USE");
  caption->Object()->Add<LocalisationModifier>();
  EXPECT_EQ(caption->text, "Utiliser");
  EXPECT_EQ(cards->ActiveDeckFormat().Value(), DeckFormats::French);

  DeviceInfo::SetLocaleId("ja_JP");
  languages->UseSystemLanguage();
  // With no Japanese, both the caption and the cards fall back to English, and the listener hears
  // of the switch once.
  EXPECT_EQ(caption->text, "Use");
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(cards->ActiveDeckFormat().Value(), DeckFormats::English);
}

}  // namespace
