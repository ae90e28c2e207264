/*
 * Presents the card won from a boss, then gives way to the victory screen. show credits the win at
 * once, starts the fade in and sets a timer that allows dismissal. dismissScreen accepts one tap
 * after that and starts fadeCanvasOut, which wakes the victory screen, if there is one, and
 * destroys this one.
 */
#include "screens/cards/ui_new_card_unlock_screen.h"

#include "audio/music_controller.h"
#include "battle/encounter/objective_controller.h"
#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/tween/ease.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "screens/battle/ui_victory_screen.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UINewCardUnlockScreen::OnStart() {
  if (const Node camera2D = FindObject("Camera_2D"))
    Object()->Get<Canvas>()->camera = camera2D->Get<Camera>();
}

void UINewCardUnlockScreen::show() {
  constexpr float kSecondsToAdmire = 2.5f;
  if (const auto music = Game::getMusicController()) music->playSting("QV_STG_MapElementBuild");
  if (const auto objectives = Game::getObjectiveController()) objectives->setFullScreen(true, true);
  if (const auto board = Game::Board()) board->destroyAll();
  // The ending asks for the picture at evolution level 1, so "fox" gives "card_simple_fox_1".
  newCardImage->sprite =
      UISpriteAtlasLoader::instance->GetSprite("card_simple_" + Game::Player().bossBattleCardUnlock + "_1");
  _victory = Game::getUIVictoryScreen(/*awake=*/false);
  if (_victory) _victory->CreditWin();

  if (PlayerHUD::instance) PlayerHUD::instance->setPauseButtonVisible(false);
  StartRoutine(fadeCanvasIn());
  // Fading in takes two half seconds, which leaves the card in full view for about 1.5 seconds
  // before a tap counts.
  After(kSecondsToAdmire, {this, &UINewCardUnlockScreen::enableDismissButton});
}

// The backdrop darkens first, to an opacity of about 0.31, and only then does the group with alpha
// 0 appear.
Routine UINewCardUnlockScreen::fadeCanvasIn() {
  constexpr float kDimming = 80.f / 255;
  cg->alpha = 0;
  co_await Over(kFadeSeconds,
                [this](float t) { fullScreenTap->color = Color::Black().WithAlpha(t * kDimming); });
  co_await Over(kFadeSeconds, [this](float t) { cg->alpha = t; });
}

void UINewCardUnlockScreen::dismissScreen() {
  // The order matters: a tap that comes too early stops at the first test and does not use up the
  // single dismissal. The exchange lets the first valid tap through and turns back later ones.
  if (!playerCanDismiss || std::exchange(collectedRewards, true)) return;
  if (const auto music = Game::getMusicController()) music->FadeOut();
  StartRoutine(fadeCanvasOut());
}

Routine UINewCardUnlockScreen::fadeCanvasOut() {
  co_await Over(kFadeSeconds, [this](float t) { cg->alpha = 1 - t; });
  if (_victory) {
    // Woken before Show is called on it, and before this screen goes.
    _victory->Object()->SetActive(true);
    _victory->Show(/*show_dark_bg_instantly=*/false);
  }
  Destroy(Object());
}

Routine UINewCardUnlockScreen::collectRewards() {
  co_await Seconds(2);
  if (const auto map = Game::getMapController()) map->removeBlur();
  Destroy(Object());
}

// Both positions are read once, so a target that moves is not followed. InBack first dips below 0,
// which sends the object briefly away from the target in height; a clamped lerp would lose that
// dip.
Routine UINewCardUnlockScreen::animateTransform(Node trans, Node targetTrans, float animationTime) {
  const Vec3 from = trans->Position();
  const Vec3 to = targetTrans->Position();
  co_await Over(animationTime, [=](float t) {
    trans->SetPosition({Math::LerpUnclamped(from.x, to.x, Eased(Ease::InCubic, t)),
                        Math::LerpUnclamped(from.y, to.y, Eased(Ease::InBack, t)), 0});
  });
  Destroy(trans);
}

}  // namespace Vantu
