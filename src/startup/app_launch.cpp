/*
 * Loads the first scene behind a curtain once Game::IsPlaying() holds. The login flag and the play
 * gate both call OnStartGame(), which begins one load at most. The load is a chain of routines
 * that share one bar: the scene operation fills it first, then the map's pages, and a last rise
 * completes it before the curtain fades.
 */
#include "startup/app_launch.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "map/village/map_page_loader.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"

namespace Vantu {
namespace {

// The scene fills the bar this far, and the map's page the rest.
constexpr float kScenesShare = 0.5f;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kSecondsBeforeLoading = 0.25f;
constexpr float kFinalRiseSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void AppLaunch::OnWake() {
  // The routines run on this object, so losing it with the launch scene would stop the load
  // halfway.
  Object()->KeepAcrossScenes();
  loadingCanvasGroup->alpha = 0;
  loadingRect->SetActive(false);
}

void AppLaunch::OnStart() {
  // Either value may be the last to change, so both lead to the same check.
  Game::isLoggedIn.Subscribe(this, &AppLaunch::OnStartGame, true);
  Game::playGate.Subscribe(this, &AppLaunch::OnStartGame, true);
}

void AppLaunch::OnStartGame() {
  // The order of the tests matters: the flag is exchanged only while playing, so a call that comes
  // too early doesn't use up the one start. A later call finds the flag set and returns.
  if (!Game::IsPlaying() || std::exchange(_hasBegunLoading, true)) return;
  Game::Analytics()->TrackEvent(::Analytics::Events::PlayGame);
  LoadCorrectScene();
}

void AppLaunch::LoadCorrectScene() {
  if (Game::IsReturningPlayer()) {
    StartRoutine(LoadScene(SceneNames::kMap));
    return;
  }
  Game::Player().ForceBattleIndex(0);
  Game::setTargetLevelAndStartNode(SceneNames::kFirstBattle, "TOADSTOOLCHASE", "FORWARDS");
  StartRoutine(LoadScene(SceneNames::kFirstBattle));
}

Routine AppLaunch::LoadScene(std::string sceneName) {
  ShowLoadingScreen();
  // A little longer than the 0.2 s fade, so the curtain is opaque before the load begins.
  co_await Seconds(kSecondsBeforeLoading);

  const std::shared_ptr<SceneOperation> operation = Scenes::LoadAsync(sceneName);
  if (!operation) co_return;
  co_await FillWhileScenesLoad(operation);
  co_await FillWhilePagesLoad();
  co_await RevealScene();
}

void AppLaunch::ShowLoadingScreen() {
  _isTransitioning = true;
  Tweens::Fade(loadingCanvasGroup, 1, kFadeInSeconds);
  loadingBarFill->fillAmount = 0;
  loadingRect->SetActive(true);
}

// The bar eases after the operation's own figure, which jumps.
Routine AppLaunch::FillWhileScenesLoad(std::shared_ptr<SceneOperation> operation) {
  float progress = 0;
  while (!operation->done) {
    // Closes a share of the gap equal to the frame's time. With the bar at 0 and the operation at
    // 0.5, a frame of 0.02 s moves it to 0.01.
    progress = Math::Lerp(progress, operation->progress, Time::Delta());
    loadingBarFill->fillAmount = Math::Clamp(progress, 0, kScenesShare);
    co_await NextFrame();
  }
}

Routine AppLaunch::FillWhilePagesLoad() {
  // Looked up only now, as a loader in the new scene can't be found before that scene is there.
  // Without one the loop is skipped.
  const auto pageLoader = FindFirst<MapPageLoader>();
  while (pageLoader && !pageLoader->IsLoaded()) {
    // Clamped, not scaled: progress of 0.3 leaves the bar at 0.5, and 0.7 shows as 0.7.
    loadingBarFill->fillAmount = Math::Clamp(pageLoader->Progress(), kScenesShare, 1);
    co_await NextFrame();
  }
}

Routine AppLaunch::RevealScene() {
  // From where the bar stands, so that it never slips back.
  const float shown = loadingBarFill->fillAmount;
  co_await Over(kFinalRiseSeconds, [&](float t) { loadingBarFill->fillAmount = Math::Lerp(shown, 1.f, t); });
  co_await Over(kFadeOutSeconds, [this](float t) { loadingCanvasGroup->alpha = 1 - t; });

  Game::TUTORIAL_SHOW_LETTER = true;
  Destroy(Object());
  // The flag is static, so clearing it doesn't touch the object just destroyed.
  _isTransitioning = false;
}

}  // namespace Vantu
