/*
 * Passes the player's click outwards as an event and the board's redeals inwards to the button,
 * sign, notice and sound. The card does not redeal by itself: a click only raises Pressed, and the
 * visible response comes when Redeal is called on the controller.
 */
#include "board/widgets/ui_deal_card.h"

#include "board/widgets/ui_redeal_button.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "platform/random/random.h"
#include "platform/widgets/controls/button.h"
#include "ui/notices/ui_notice_indicator.h"

void UIDealCard::OnEnable() {
  Follow(enable, [this](bool enabled) { _redealButton->enable = enabled; });
  Listen(_button, &Button::clicked, [this] { Pressed(this); });
}

void UIDealCardController::OnWake() { _cardUI->RedealButton()->text = ScriptLocalization::Get("REDEAL"); }

void UIDealCardController::Init(int redealCount) { _cardUI->RedealButton()->count = redealCount; }

void UIDealCardController::Redeal(int remainingCount) {
  _cardUI->NoticeIndicator()->Use();
  _cardUI->RedealCard()->Chosen();
  // The count arrives already reduced, so nothing is subtracted here.
  _cardUI->RedealButton()->count = remainingCount;
  Vantu::Game::playAudio(Random::Cosmetic().Pick(_redealSfx));
}

void UIDealCardController::Hint() { _cardUI->RedealCard()->Hint(); }
