/*
 * Covers the game with a wipe while one scene replaces another, showing a hint meanwhile.
 * loadScene and reloadScene pick the hint and store the target, then start Transition, which
 * covers the screen, loads a staging scene, hands over to LoadTarget and uncovers again. The
 * wipe's state lives in the image's material, from which Coverage works out how much is hidden.
 * Hints are cached by name on waking, so OnWake must have run before a hint can be shown by name.
 */
#include "screens/start/ui_loading_screen.h"

#include <stdexcept>

#include "audio/music_controller.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/lists.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/battle_screens.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "map/village/map_page_loader.h"
#include "messaging/signals/app.h"
#include "online/social/social_media_buttons.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "screens/start/ui_loading_hint.h"

namespace Vantu {
namespace {

const Framework::ChannelLogger logger("Loading");

constexpr std::string_view kAlphaCutOff = "_AlphaCutOff";
constexpr std::string_view kReverseAlpha = "_ReverseAlpha";
// Each wipe takes this long, so covering and uncovering together add about 1.68 seconds to a
// transition.
constexpr float kWipeSeconds = 0.84f;

// How often a battle with only familiar enemies is introduced by one of them.
constexpr int kOneEnemyHintIn = 4;

Ref<Quest> BattleAt(int index) { return index >= 0 ? Game::QuestSystem().GetQuestByIndex(index) : nullptr; }

// For ever, when there is no such scene.
auto UntilDone(std::shared_ptr<SceneOperation> operation) {
  return Until([operation = std::move(operation)] { return operation && operation->done; });
}

}  // namespace

void UILoadingScreen::OnWake() {
  if (instance) {
    Destroy(Object()->Parent());
    return;
  }
  Object()->KeepAcrossScenes();
  instance = this;

  image = Object()->Get<Image>();
  image->material = animMaterialSource;
  theCanvasGroup = Object()->Get<CanvasGroup>();
  setAlpha(0);
  CacheHints();
}

// Only an alpha of exactly 0 lets touches through and stops drawing the image; a nearly
// transparent screen still blocks input.
void UILoadingScreen::setAlpha(float alpha) {
  theCanvasGroup->alpha = alpha;
  theCanvasGroup->takesTouches = alpha != 0;
  image->SetEnabled(alpha != 0);
}

float UILoadingScreen::AlphaCutoff() const { return image->material.GetFloat(kAlphaCutOff); }

void UILoadingScreen::SetAlphaCutoff(float cutoff) { image->material.SetFloat(kAlphaCutOff, cutoff); }

void UILoadingScreen::SetReverseAlpha(bool reverse) {
  image->material.SetFloat(kReverseAlpha, reverse ? 1 : 0);
}

float UILoadingScreen::Coverage() const {
  if (!_isTransitioning) return 0;
  // A quarter of the way through a wipe, wiped is 0.25: that is 0.25 covered on the way in and 1 -
  // 0.25 = 0.75 on the way out.
  const float wiped = Math::InverseLerp(kWipeBegins, kWipeEnds, AlphaCutoff());
  return image->material.GetFloat(kReverseAlpha) != 0 ? 1 - wiped : wiped;
}

void UILoadingScreen::ToggleSceneCameras(std::string_view scene, const std::vector<Ref<Camera>>& cameras,
                                         bool enable) {
  const std::vector<Node> roots = Scenes::Roots(scene);
  for (const Ref<Camera> camera : cameras) {
    if (camera && Extensions::Contains(roots, camera->Object()->Root())) camera->SetEnabled(enable);
  }
}

// ---- Changing scene

void UILoadingScreen::loadScene(std::string newScene, bool enteringBattle, int battleIndex,
                                const HintName& exitHint, Action transitionAction) {
  // The old hint is cleared and the new one chosen before the routine starts, so it is ready when
  // the curtain closes.
  hideAllHints();
  if (enteringBattle) {
    ShowEnterBattleHint(battleIndex);
    if (Game::musicController) Game::musicController->playSting("QV_STG_SpecialAttack", true);
  } else {
    ShowExitBattleHint(battleIndex, exitHint);
  }
  sceneToLoad = std::move(newScene);
  StartRoutine(Transition(std::move(transitionAction)));
}

void UILoadingScreen::reloadScene(std::string newScene) {
  hideAllHints();
  if (!showEnemyHint()) ShowRandomHint(hintsGroupEnterBattle);
  sceneToLoad = std::move(newScene);
  StartRoutine(Transition({}));
}

Routine UILoadingScreen::Transition(Action transitionAction) {
  const double began = Time::Real();
  _isTransitioning = true;
  RefreshSocialBanner();
  setAlpha(1);
  // The signal and the loading wait for full cover, so the player does not see the old scene go.
  co_await Wipe(false);

  Hub::Publish(Signals::AppStageChanging{});
  co_await UntilDone(Scenes::LoadAsync(SceneNames::kStaging));
  co_await LoadTarget(std::move(transitionAction));
  Hub::Publish(Signals::AppStageChanged{});

  co_await Wipe(true);
  setAlpha(0);
  hideAllHints();
  _isTransitioning = false;

  const auto duration = static_cast<float>(Time::Real() - began);
  logger.Info("Transitioned to `{}` completed in {:.2f} seconds.", sceneToLoad, duration);
  Hub::Publish(Signals::LevelTransitioned{sceneToLoad, duration});
}

Routine UILoadingScreen::LoadTarget(Action transitionAction) {
  const std::shared_ptr<SceneOperation> operation = Scenes::LoadAsync(sceneToLoad);
  // Whatever becomes of the action, the curtain must rise again.
  Log::Guard(transitionAction);
  // The minimum time runs alongside the load, not after it: with a minimum of 2 seconds, a load of
  // 0.5 is held until about 2, while one of 3 is not held at all.
  timerHasFinished = false;
  After(minimumDisplayTime, {this, &UILoadingScreen::setTimerHasFinished});
  co_await UntilDone(operation);

  // Looked up only once the load is done, so that a loader in the new scene can be found; without
  // one the wait below ends at once.
  const auto pageLoader = FindFirst<MapPageLoader>();
  co_await Until([&] { return !pageLoader || pageLoader->IsLoaded(); });
  co_await Until([this] { return timerHasFinished; });
}

Routine UILoadingScreen::Wipe(bool uncovering) {
  // Both wipes sweep the cutoff the same way; this flag decides whether the sweep hides or
  // reveals.
  SetReverseAlpha(uncovering);
  co_await Over(kWipeSeconds, [this](float t) { SetAlphaCutoff(Math::Lerp(kWipeBegins, kWipeEnds, t)); });
}

void UILoadingScreen::RefreshSocialBanner() {
  if (!socialMediaButton) return;
  const GameConfigData::SocialMedia& links = Game::Config().Data().socialMedia;
  // Strictly above: with showAfterBattle at 3, the banner first appears at battle index 4.
  socialMediaButton->isVisible =
      links.showLinksDuringLoading && Game::Player().BattleIndex() > links.showAfterBattle;
  socialMediaButton->NextPlatform();
}

// ---- Hints

void UILoadingScreen::CacheHints() {
  for (const Node group : {hintsGroupEnterBattle, hintsGroupExitBattle, hintsGroupSpecial}) {
    if (!group) continue;
    for (const Node hint : group->Children()) {
      // emplace refuses a name already in the map, so names must be unique across all three
      // groups, not just within one.
      if (!cachedHintsByName.emplace(hint->Name(), hint).second) {
        throw std::logic_error(fmt::format("Two hints are named \"{}\".", hint->Name()));
      }
    }
  }
}

void UILoadingScreen::hideAllHints() {
  for (const auto& [name, hint] : cachedHintsByName) hint->SetActive(false);
  enemyHint->SetActive(false);
}

void UILoadingScreen::ShowEnterBattleHint(int battleIndex) {
  // Taken and emptied before the early return, so an override serves one battle entry at most.
  // Next in line come the battle's forced hint, the enemy hint and a random one.
  HintName name = std::exchange(OverridenEnterHint, {});
  if (!hintsGroupEnterBattle) return;

  if (const Ref<Quest> battle = BattleAt(battleIndex); battle && name.empty()) name = battle->forcedEnterHint;
  if (!name.empty()) {
    ShowNamedHint(name);
  } else if (!showEnemyHint()) {
    ShowRandomHint(hintsGroupEnterBattle);
  }
}

void UILoadingScreen::ShowExitBattleHint(int battleIndex, const HintName& customHint) {
  // The caller's hint beats the override, which is cleared below even when it was not used.
  HintName name = customHint.empty() ? OverridenExitHint : customHint;
  OverridenExitHint.clear();
  if (!hintsGroupExitBattle) return;

  if (const Ref<Quest> battle = BattleAt(battleIndex); battle && name.empty()) name = battle->forcedExitHint;
  if (name.empty()) {
    ShowRandomHint(hintsGroupExitBattle);
  } else {
    ShowNamedHint(name);
  }
}

void UILoadingScreen::ShowNamedHint(const HintName& name) {
  const auto hint = cachedHintsByName.find(name);
  if (hint == cachedHintsByName.end()) {
    Log::Error("forced hint `{}` not found.", name);
  } else {
    hint->second->SetActive(true);
  }
}

bool UILoadingScreen::showEnemyHint() {
  const Ref<Quest> battle = Game::QuestSystem().getCurrentQuest();
  const Quest::Names creatures = battle ? battle->getCreatureNames() : Quest::Names();
  if (creatures.empty()) return false;

  const bool isItsTurn = Random::Range(0, kOneEnemyHintIn) == 0;
  // A new creature gets its introduction whatever the draw; with familiar ones only, the draw
  // decides. Returning false lets the caller fall back to a random hint.
  if (!isItsTurn && !Game::Player().encounteringNewCreature(creatures)) return false;

  const std::string creature = Game::Player().getCreatureWithLowestScore(creatures);
  // For "goblin" the keys are CREATURE_GOBLIN_NAME and CREATURE_GOBLIN_DESC.
  const std::string term = "CREATURE_" + Extensions::ToUpper(creature);
  enemyImage->SetSprite(creature);
  enemyTitle->text = ScriptLocalization::Get(term + "_NAME");
  enemyText->text = ScriptLocalization::Get(term + "_DESC");
  enemyHint->SetActive(true);
  return true;
}

void UILoadingScreen::ShowRandomHint(Node group) {
  if (!group) return;
  // Inactive ones are included because hideAllHints has just switched the hints off.
  const auto hints = group->GetAllInChildren<UILoadingHint>(Inactive::Include);
  std::vector<float> weights;
  for (const auto hint : hints) {
    hint->RefreshProbabilities();
    // A zero keeps weights in step with hints, so the drawn index fits both. With a minimum of 3,
    // a hint can be drawn from battle index 4 on.
    weights.push_back(hint->MinBattleIndex() < Game::Player().BattleIndex() ? hint->Probability() : 0);
  }
  if (const auto chosen = Random::Source().WeightedIndex(weights)) hints[*chosen]->Object()->SetActive(true);
}

}  // namespace Vantu

bool Vantu::BattleScreens::IsLoadingScreenHolding() {
  // False when there is no loading screen at all.
  return UILoadingScreen::instance && !UILoadingScreen::instance->timerHasFinished;
}
