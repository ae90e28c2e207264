/*
 * Moves the meld ring and the pause bubble towards their targets each frame, and decides how the
 * player may leave the battle. Callers set only a target or a flag, through setMeldCardsTotal and
 * togglePauseBubble, and OnUpdate brings the displayed values after it. Leaving starts at
 * exitGame, which either asks first or goes straight to ReturnToMap, and ends in AbandonBattle.
 */
#include "screens/battle/player_hud.h"

#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "fx/sprites/animated_fx.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "screens/battle/leaving_battle.h"
#include "team/card.h"
#include "ui/panels/sliding_hud.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {
namespace {

constexpr int kCardsPerLevel = 5;
// Three full rings: 15 / 5 gives level 3 with no cards over, which is shown as 4x.
constexpr int kMostCards = 15;
constexpr int kFirstBattleWithPause = 2;

// From the canvas's middle, which is where effects are anchored.
Vec3 CentreOnGameCanvas(Node source) {
  const Node canvas = GameBoard::GameCanvasRT;
  const Vec3 centre = source->ToWorld({source->LocalRect().Centre(), 0});
  // Local coordinates start at the canvas's pivot, so taking away the rectangle's centre gives an
  // offset from the middle wherever the pivot lies.
  return canvas->ToLocal(centre) - Vec3(canvas->LocalRect().Centre(), 0);
}

}  // namespace

void PlayerHUD::OnWake() {
  instance = this;
  // The empty ring has to be drawn here, because CountMelds writes only when the whole number of
  // cards changes.
  ShowMeldCount(0);
  FadePauseBubble();
  if (Game::Player().BattleIndex() < kFirstBattleWithPause) setPauseButtonVisible(false);
}

void PlayerHUD::OnUpdate() {
  constexpr float kBubbleSeconds = 0.25f;
  CountMelds();
  // A full opening or closing takes a quarter of a second. A toggle halfway turns back from the
  // current factor instead of jumping.
  pauseBubbleFactor =
      Math::MoveTowards(pauseBubbleFactor, pauseBubbleEnabled ? 1 : 0, Time::Delta() / kBubbleSeconds);
  FadePauseBubble();
}

const ISpriteAtlasLoader* PlayerHUD::SpriteAtlasLoader() const { return UISpriteAtlasLoader::instance; }

void PlayerHUD::setMeldCardsTotal(int meldTotal) {
  // A total of 18 counts as 15, which keeps the sprite names within levels 0 to 3.
  targetMeldCount = static_cast<float>(Math::Clamp(meldTotal, 0, kMostCards));
}

void PlayerHUD::CountMelds() {
  constexpr float kRisePerSecond = 10, kFallPerSecond = 20;
  const int before = static_cast<int>(currentMeldCount);
  const float pace = currentMeldCount < targetMeldCount ? kRisePerSecond : kFallPerSecond;
  currentMeldCount = Math::MoveTowards(currentMeldCount, targetMeldCount, pace * Time::Delta());

  // The count moves in fractions, but only whole cards are shown. Rising from 4.9 to 5.1 turns 4
  // into 5, and since 5 / 5 is greater than 4 / 5 the charge effect plays. Falling from 5 to 4
  // redraws the ring without the effect.
  const int count = static_cast<int>(currentMeldCount);
  if (count == before) return;
  if (count / kCardsPerLevel > before / kCardsPerLevel) multiplierChargeFX->replayAnimation();
  ShowMeldCount(count);
}

void PlayerHUD::ShowMeldCount(int count) {
  // Seven cards give level 1 with 2 over: the text is 2x and the sprite multiplier_ring_12. Below
  // five cards there is no text.
  const int level = count / kCardsPerLevel;
  meldScore->text = level > 0 ? fmt::format("{}x", level + 1) : "";
  meldWheel->sprite =
      SpriteAtlasLoader()->GetSprite(fmt::format("multiplier_ring_{}{}", level, count % kCardsPerLevel));
}

void PlayerHUD::playZapFX() {
  constexpr float kZapAfterSeconds = 0.15f;
  multiplierChargeFX->replayAnimation();
  After(kZapAfterSeconds, {multiplierZapFX, &AnimatedFX::replayAnimation});
}

void PlayerHUD::hideMultiplier() {
  meldWheel->Object()->SetActive(false);
  powerClock->SetActive(false);
}

Vec3 PlayerHUD::getHealthMeterAnchoredPosition3D() {
  return CentreOnGameCanvas(healthMeterFill->Object()->Parent());
}

Vec3 PlayerHUD::getCharacterCardAnchoredPosition3D(Ref<Card> card) {
  return CentreOnGameCanvas(card->cardImage);
}

void PlayerHUD::setPauseButtonVisible(bool visible) { bubbleCG->Object()->SetActive(visible); }

void PlayerHUD::showPauseButton(bool show) { bubbleSlidingHUD->SetVisible(show); }

float PlayerHUD::bubbleHeight() const {
  return Interpolate::easeOutCubic(0.f, kOpenBubbleHeight, pauseBubbleFactor);
}

// A closed bubble stays half visible; at a factor of 0.5 the alpha is 0.75.
void PlayerHUD::FadePauseBubble() { bubbleCG->alpha = Math::Lerp(0.5f, 1.f, pauseBubbleFactor); }

void PlayerHUD::exitGame() {
  if (Game::Player().BattleIndex() == 0) return;
  Game::Player().session.IsBattling ? PromptToReturnToMap() : ReturnToMap();
}

void PlayerHUD::PromptToReturnToMap() {
  Hub::Publish(Signals::ShowBattleQuitPrompt{.onConfirm = {this, &PlayerHUD::ReturnToMap}});
}

void PlayerHUD::ReturnToMap() {
  // During a stage transition this does nothing, so a repeated confirmation cannot publish the end
  // of the battle twice or start a second load.
  if (!Game::IsStageTransitioning()) AbandonBattle();
}

}  // namespace Vantu
