/*
 * Gives the wheel's host a line for each stage of a spin. The controller class listens to the
 * wheel's events, looks up localised text and passes it to Say; the view class keeps text and
 * visibility as properties, whose handlers drive the dialogue panel.
 */
#include "economy/prize_wheel/prize_wheel_host.h"

#include "core/extensions/text.h"
#include "economy/prize_wheel/prize_wheel_controller.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/dialogue/ui_panel_dialogue.h"
#include "ui/panels/fullscreen_panel.h"

namespace PrizeWheel {

void PrizeWheelHostUIView::Say(std::string line) {
  // The text goes first, so the panel does not appear with the previous line.
  text = std::move(line);
  isVisible = true;
}

void PrizeWheelHostUIView::OnEnable() {
  FollowChanges(text, [this](const std::string& line) { _dialoguePanel->setDialogueText(line); });
  Follow(isVisible, [this](bool visible) { visible ? _dialoguePanel->show() : _dialoguePanel->hide(); });
}

void PrizeWheelHostUIView::OnStart() { _dialoguePanel->hideInstantly(); }

void PrizeWheelHostController::OnEnable() {
  Listen(_wheelController, &PrizeWheelController::Opening, [this] { Welcome(); });
  Listen(_wheelController, &PrizeWheelController::Spin, [this] { WishLuck(); });
  Listen(_wheelController, &PrizeWheelController::Won, [this] { StartRoutine(Congratulate()); });
  Listen(_wheelController, &PrizeWheelController::Closing, [this] { _fullscreenPanel->Exit(); });
}

void PrizeWheelHostController::Welcome() {
  _fullscreenPanel->Enter();
  _hostView->Say(ScriptLocalization::Get("PRIZE_WHEEL_HOST_INTRO", {}));
}

void PrizeWheelHostController::WishLuck() {
  const std::string name = Extensions::StyleEmphasis(Vantu::Game::Player().DisplayName());
  _hostView->Say(ScriptLocalization::Get("PRIZE_WHEEL_HOST_SPINNING", {{"NAME", name}}));
}

Routine PrizeWheelHostController::Congratulate() {
  constexpr int kDegreesOfPraise = 6;
  constexpr int kWordings = 2;
  const int degree = Random::Cosmetic().Range(1, kDegreesOfPraise + 1);
  const int wording = Random::Cosmetic().Range(1, kWordings + 1);
  // Draws of 4 and 2 ask for CARD_MULTIPLIER_4_2, so every pair of degree and wording needs a text
  // under its key.
  _hostView->Say(ScriptLocalization::Get(fmt::format("CARD_MULTIPLIER_{}_{}", degree, wording), {}));

  // The spin that has just won is not counted yet.
  if (_wheelController->RemainingSpins() <= 1) co_return;
  // With 2 remaining, one is the spin just won and one is left to offer; with 1 there is nothing
  // to offer, and the praise stands alone.
  co_await Seconds(2);
  _hostView->Say(ScriptLocalization::Get("PRIZE_WHEEL_HOST_RESPIN", {}));
}

}  // namespace PrizeWheel
