/*
 * Fills the wheel's slots with item views, and turns the wheel by writing the view's angle from a
 * routine. A spin first stops the one before it, eases past the target by the overshoot, springs
 * back onto it and only then calls back.
 */
#include "economy/prize_wheel/views/prize_wheel_presenter.h"

#include "core/util/interpolate.h"
#include "economy/prize_wheel/views/prize_wheel_items.h"
#include "economy/prize_wheel/views/prize_wheel_ui_view.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

namespace PrizeWheel {

float WheelMotion::CalcAngularDisplacement(int spins, float start, float end) {
  // Both angles are wrapped first, so the turn ends on the same heading as end: from 350 to 20
  // with one spin it is 20 - 350 + 360 = 30, which takes the wheel from 350 to 380.
  return Math::Repeat(end, 360) - Math::Repeat(start, 360) + static_cast<float>(spins) * 360;
}

void PrizeWheelPresenter::OnEnable() {
  // The modal follows the canvas, not Show and Hide: OnUpdate copies IsOpen into isVisible, and
  // this handler acts on the change.
  Follow(isVisible, [this](bool visible) { _modal->SetOpen(visible); });
}

void PrizeWheelPresenter::OnStart() { _fullscreenPanel->ForceOffscreen(); }

bool PrizeWheelPresenter::IsOpen() const { return _canvas->IsEnabled(); }

void PrizeWheelPresenter::Show() { _fullscreenPanel->Enter(); }

void PrizeWheelPresenter::Hide() { _fullscreenPanel->Exit(); }

void PrizeWheelPresenter::PopulatePrizes(const PrizeList& prizes) {
  // Goes by slot, not by prize: a slot beyond the list is cleared and stays empty, and a prize
  // beyond the slots is not shown.
  for (std::size_t index = 0; index < _view->PrizeSlots().size(); ++index) {
    const Ref<PrizeWheelSlot> slot = _view->PrizeSlots()[index];
    slot->Clear();
    const PrizeHandle prize = index < prizes.size() ? prizes[index] : nullptr;
    const Ref<PrizeWheelItem> item = prize ? CreateItem(prize->Category(), slot->Object()) : nullptr;
    if (!item) continue;

    if (const auto standard = std::dynamic_pointer_cast<Prizes::StandardPrize>(prize)) {
      item->amount = standard->amount;
    } else if (const auto power = std::dynamic_pointer_cast<Prizes::PowerPrize>(prize)) {
      // The template for a power prize must hold a PrizeWheelPowersItem. A star matches neither
      // branch and stays as its template made it.
      item.As<Prizes::PrizeWheelPowersItem>()->creature =
          Vantu::Game::FindCreatureDefinition(power->creature);
    }
  }
}

Ref<PrizeWheelItem> PrizeWheelPresenter::CreateItem(RewardCategories category, Node slot) const {
  const auto match = std::ranges::find(_templates, category, &ItemTemplate::category);
  return match == _templates.end() ? nullptr : match->source.Instantiate(slot)->Get<PrizeWheelItem>();
}

void PrizeWheelPresenter::TogglePrizeLocked(int index, bool locked) {
  const Node slot = _view->PrizeSlots().at(index)->Object();
  if (const auto item = slot->GetInChildren<PrizeWheelItem>()) item->SetIsLocked(locked);
}

void PrizeWheelPresenter::TestPopulate() {
  for (const Ref<PrizeWheelSlot>& slot : _view->PrizeSlots()) {
    slot->Clear();
    const Ref<PrizeWheelItem> item = CreateItem(Random::Pick(_templates).category, slot->Object());
    item->amount = Random::Range(item->Min(), item->Max());
  }
}

void PrizeWheelPresenter::SpinToSegment(int segment, Action onDone) {
  const Maths::RangeFloat range = _view->CalcSegmentAngleMinMax(segment);
  SpinToAngle(range.start + Random::Value() * range.length, std::move(onDone));
}

void PrizeWheelPresenter::SpinToAngle(float endAngle, Action onDone) {
  StopSpinning();
  // The start is wrapped to one turn, so the angle does not keep growing from spin to spin.
  const WheelMotion turn(_duration, _spins, Math::Repeat(_view->angle, 360), endAngle + _overshootAngle);
  _spinRoutine = StartRoutine(SpinInternal(turn, endAngle, std::move(onDone)));
}

// The turn ends a whole number of turns from where the settling begins, so the wheel does not jump.
Routine PrizeWheelPresenter::SpinInternal(WheelMotion turn, float endAngle, Action onDone) {
  _isSpinning = true;
  co_await Over(turn._durationSec, [&](float t) {
    _view->angle = Interpolate::easeOutCubic(turn._startAngle, turn._endAngle, t);
  });
  co_await Over(_overshootDuration, [&](float t) {
    _view->angle = Interpolate::easeOutElastic(endAngle + _overshootAngle, endAngle, t);
  });
  _view->angle = endAngle;
  // Cleared before the call, so that onDone already finds IsSpinning false. A spin that is stopped
  // early does not get here.
  _isSpinning = false;
  onDone();
}

void PrizeWheelPresenter::StopSpinning() {
  _spinRoutine.Stop();
  _isSpinning = false;
}

void PrizeWheelPresenter::ResetWheel() {
  StopSpinning();
  _view->angle = 0;
}

}  // namespace PrizeWheel
