/*
 * Sells a creature its next level and plays the ceremony for it. BuyLevelUp runs first and returns
 * the old figures, which show puts on the canvas before it starts upgradeCharacter. That routine
 * drains the meter, flashes, and counts attack and then health up to what the card already holds.
 * Its timed steps go through Hurried and Pause, which both watch playerSkipped; the flag is reset
 * twice, so one tap hurries only the current stretch. The routine ends by restoring the team
 * inspector and destroying this screen.
 */
#include "screens/cards/ui_character_level_up.h"

#include <boost/algorithm/string/replace.hpp>

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/ease.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_team_inspector.h"
#include "team/card.h"

namespace Vantu {

// The number goes wherever the translation has its placeholder; a text without one comes back
// unchanged.
std::string LevelLine(int level) {
  return boost::replace_all_copy(ScriptLocalization::Get("UI_LEVEL"), "{LEVEL}", std::to_string(level));
}

std::string LevelLine(const CardStats& stats) { return LevelLine(stats.currentLevel); }

std::optional<LevelBefore> BuyLevelUp(Card& card) {
  CardStats& stats = card.stats;
  if (!stats.canLevelUp()) return std::nullopt;
  // Copied before increaseLevel, because the ceremony needs the figures that it replaces.
  const LevelBefore before{.level = stats.currentLevel,
                           .xpNeeded = stats.getXPToNextLevelValue(),
                           .attack = stats.getAttackValue(),
                           .health = stats.getHealthValue()};
  Player& player = Game::Player();
  // Payment is the last condition, so a creature that cannot level up costs nothing, and a refused
  // payment leaves the level alone.
  if (!player.spendGold(stats.getUpgradeCost())) return std::nullopt;
  stats.increaseLevel();
  player.savePlayerData(false, "level-up");
  return before;
}

void UICharacterLevelUp::OnWake() {
  if (const Node camera2D = FindObject("Camera_2D"))
    Object()->Get<Canvas>()->camera = camera2D->Get<Camera>();
  _infoGroup = Object()->Find("CardInfoGroup");
  currentLevel = _infoGroup->Find("CurrentLevel")->Get<Label>();
  APLevelUpText = _infoGroup->Find("AttackImage/APLevelUpText")->Get<Label>();
  HPLevelUpText = _infoGroup->Find("HealthImage/HPLevelUpText")->Get<Label>();
  flashEffect = Object()->Find("FlashEffect")->Get<Image>();
}

void UICharacterLevelUp::setAlpha(float a) {
  const auto group = Object()->Get<CanvasGroup>();
  group->alpha = a;
  group->takesTouches = a != 0;
}

void UICharacterLevelUp::show(Ref<Card> card, LevelBefore before) {
  // The level reached is worked out from the old one: a creature that was at 2 is reported as 3.
  Game::Analytics()->TrackEvent(Analytics::Events::CreatureUpgradeEvent(card->name, before.level + 1));
  characterCard = card;
  _before = before;
  _infoGroup->Find("CardTitle")->Get<Label>()->text = card->getTranslatedName();
  // Both places take the same argument, so a need of 50 reads "50 / 50", a full meter ready to
  // drain.
  _infoGroup->Find("LevelUpText")->Get<Label>()->text = fmt::format("{0} / {0}", before.xpNeeded);
  currentLevel->text = LevelLine(before.level);
  APLevelUpText->text = std::to_string(before.attack);
  HPLevelUpText->text = std::to_string(before.health);
  flashEffect->Object()->SetActive(false);
  ShowGains(false);
  ShowFigure();
  StartRoutine(upgradeCharacter());
}

// Scales the figure so that its card_top and card_bottom bones end up 6 apart: a distance of 3
// gives a scale of 2, and 12 gives 0.5. If no figure can be made, the ceremony goes on without it.
void UICharacterLevelUp::ShowFigure() {
  constexpr float kFigureHeight = 6;  // In the skeleton's own units.
  const Node figure =
      Template::Load(characterCard->getCardTemplateName()).Instantiate(Object()->Find("Stand"));
  if (!figure) return;
  const auto skeleton = figure->Get<Skeleton>();
  const float height =
      skeleton->FindBone("card_top").Position().y - skeleton->FindBone("card_bottom").Position().y;
  figure->SetLocalPosition({});
  figure->SetLocalScale(kFigureHeight / height);
}

void UICharacterLevelUp::ShowGains(bool shown) {
  _infoGroup->Find("AttackImage")->SetActive(shown);
  _infoGroup->Find("HealthImage")->SetActive(shown);
  Object()->Find("Particle_LevelUp_Diamonds")->SetActive(shown);
}

Routine UICharacterLevelUp::upgradeCharacter() {
  const CardStats& stats = characterCard->stats;
  const int oldAttack = _before.attack;
  const int oldHealth = _before.health;
  co_await DrainMeter();
  co_await Pause(0.2f);
  co_await Flash(/*rising=*/true);

  // A tap during the drain or the first flash ends here, so that it does not skip the counting as
  // well.
  playerSkipped = false;
  // Done while the flash is at its brightest, which covers the sudden change.
  ShowGains(true);
  currentLevel->text = fmt::format("{}{}", kGainColourTag, LevelLine(stats));
  co_await Pause(0.25f);
  co_await Flash(/*rising=*/false);
  co_await Pause(0.7f);
  co_await CountUp(APLevelUpText, oldAttack, stats.getAttackValue());
  co_await Pause(0.5f);
  co_await CountUp(HPLevelUpText, oldHealth, stats.getHealthValue());

  // Forgets any tap that hurried the counting, so that closing the screen takes a fresh one.
  playerSkipped = false;
  co_await Until([this] { return playerSkipped; });
  if (UITeamInspector::instance) UITeamInspector::instance->restoreFromLevelUp();
  Destroy(Object());
}

Routine UICharacterLevelUp::DrainMeter() {
  const auto meter = _infoGroup->Find("LevelUpMeter")->Get<Image>();
  co_await Hurried(1.5f, [meter](float t) { meter->fillAmount = 1 - t; });
  for (const auto part : {"LevelUpMeterBG", "LevelUpMeter", "LevelUpMeterFrame", "LevelUpText"}) {
    _infoGroup->Find(part)->SetActive(false);
  }
}

// The image stays on after rising, to be faded by the second call, and is switched off only after
// that.
Routine UICharacterLevelUp::Flash(bool rising) {
  flashEffect->Object()->SetActive(true);
  co_await Hurried(0.2f, [this, rising](float t) {
    flashEffect->SetAlpha(rising ? Eased(Ease::OutCubic, t) : 1 - Eased(Ease::InCubic, t));
  });
  flashEffect->Object()->SetActive(rising);
}

// Going from 10 to 15, the halfway point shows 12, since 2.5 is rounded down, at 1.5 times the
// size. The label is back to its normal size at the end.
Routine UICharacterLevelUp::CountUp(Ref<Label> label, int from, int to) {
  co_await Hurried(0.4f, [=](float t) {
    label->text = std::to_string(from + Math::FloorToInt(static_cast<float>(to - from) * t));
    label->Object()->SetLocalScale(1 + 0.5f * std::abs(std::sin(t * Math::kPi)));
  });
}

// Calls step with a fraction that grows from 0, once a frame. A tap breaks the loop, and a flag
// already set means that it never starts.
Routine UICharacterLevelUp::Hurried(float seconds, std::function<void(float)> step) {
  for (float t = 0; t < 1 && !playerSkipped; t += Time::Delta() / seconds) {
    step(t);
    co_await NextFrame();
  }
  // Always reached, so a skipped or uneven run still lands exactly on the final state.
  step(1);
}

// The end time is fixed once, when the condition is made. Since a tap leaves the flag set, later
// pauses also end at once until upgradeCharacter resets it.
Routine UICharacterLevelUp::Pause(float seconds) {
  co_await Until(
      [this, end = Time::PreciseNow() + seconds] { return playerSkipped || Time::PreciseNow() >= end; });
}

}  // namespace Vantu
