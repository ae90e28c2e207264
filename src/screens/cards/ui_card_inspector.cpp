/*
 * Shows one creature's details and starts its upgrade. showCardInfo remembers the card and writes
 * the fixed details, then ShowProgress adds whatever depends on level and experience.
 * upgradePressed buys the level, hides this panel and passes the old figures to the level-up
 * screen; restoreFromLevelUp brings the panel back with the new ones. The upgrading flag spans
 * that time, blocking a second purchase and hideCardInfo.
 */
#include "screens/cards/ui_card_inspector.h"

#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "platform/routines/waits.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_team_inspector.h"
#include "team/card.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {

Ref<Image> UICardInspector::Picture(std::string_view path) const {
  return Object()->Find("CardPanel")->Find(path)->Get<Image>();
}

void UICardInspector::Write(std::string_view path, std::string text) const {
  Object()->Find("CardPanel")->Find(path)->Get<Label>()->text = std::move(text);
}

void UICardInspector::showCardInfo(Ref<Card> card) {
  const ISpriteAtlasLoader& sprites = *UISpriteAtlasLoader::instance;
  const CardStats& stats = card->stats;
  // Must be set before ShowProgress, which reads the card from this field.
  characterCard = card;
  Object()->Find("CardPanel/Close Button")->SetLocalScale(1);
  Write("CardInfoGroup/CardTitle", card->getTranslatedName());
  Write("CardInformation", card->getTranslatedDescription());
  Write("CardInfoGroup/CardType", stats.getTranslatedRarityString());
  Write("AffinityBar/AffinityType", stats.getTranslatedAffinityString());
  Picture("AffinityBar/AffinityIcon")->sprite = sprites.GetSprite("ui_affinity_" + stats.affinity);
  Picture("CharacterCardImage")->sprite =
      sprites.GetSprite(fmt::format("card_simple_{}_{}", card->name, stats.evolutionLevel));
  ShowProgress();
}

void UICardInspector::ShowProgress() {
  const CardStats& stats = characterCard->stats;
  const int needed = stats.getXPToNextLevelValue();
  const bool ready = stats.xp >= needed;
  Write("CardInfoGroup/CurrentLevel", LevelLine(stats));
  Write("CardInfoGroup/LevelUpText", fmt::format("{} / {}", stats.xp, needed));

  const auto meter = Picture("CardInfoGroup/LevelUpMeter");
  // The full bar is set outright, so surplus experience cannot overfill it and a need of 0 is not
  // divided by. Short of the need, 30 of 120 gives 0.25.
  meter->fillAmount = ready ? 1 : static_cast<float>(stats.xp) / static_cast<float>(needed);
  meter->sprite = Picture("CardInfoGroup/LevelUpMeterBG")->sprite = ready ? greenFillImage : blueFillImage;
  Picture("CardInfoGroup/LevelUpMeterFrame")->sprite = ready ? greenFrameImage : blueFrameImage;

  // An attack of 12 that would become 15 reads "12", the colour tag and "+3" when ready, and plain
  // "12" otherwise.
  const auto withGain = [ready](int now, int next) {
    return ready ? fmt::format("{} {}+{}", now, kGainColourTag, next - now) : std::to_string(now);
  };
  Write("HealthBar/HealthText", withGain(stats.getHealthValue(), stats.getHealthValueNextLevel()));
  Write("AttackBar/AttackText", withGain(stats.getAttackValue(), stats.getAttackValueNextLevel()));
}

void UICardInspector::hideCardInfo() {
  if (!upgrading) hide();
}

void UICardInspector::hide() { Object()->SetActive(false); }

void UICardInspector::upgradePressed() {
  if (upgrading || !characterCard) return;
  // The card has its new level once this returns, so the old figures survive only in this result.
  // Without one, the panel stays open and nothing else changes.
  const std::optional<LevelBefore> before = BuyLevelUp(*characterCard);
  if (!before) return;
  upgrading = true;
  // hideCardInfo would refuse here, since the flag has just been set.
  hide();
  if (const auto map = Game::getMapController()) map->hideHUD(/*alsoHidePlayerStats=*/true);
  if (UITeamInspector::instance) UITeamInspector::instance->hide();
  Game::getUICharacterLevelUp()->show(characterCard, *before);
}

void UICardInspector::restoreFromLevelUp() {
  Object()->SetActive(true);
  upgrading = false;
  showCardInfo(characterCard);
}

// The level rises only after the meter has drained for 1.5 seconds; showCardInfo then redraws
// everything from the new figures.
Routine UICardInspector::upgradeCharacter() {
  const auto meter = Picture("CardInfoGroup/LevelUpMeter");
  co_await Over(1.5f, [meter](float t) { meter->fillAmount = 1 - t; });
  characterCard->stats.increaseLevel();
  showCardInfo(characterCard);
  upgrading = false;
}

}  // namespace Vantu
