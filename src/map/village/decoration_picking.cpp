/*
 * Turns the map picker's touches into a filling arrow, a wobble or the decoration screen. The
 * controller asks CanInteract before it acts on any of them, so an open screen or a zooming map
 * holds all three back. Each frame it writes the finger's state into the gizmo's properties, and
 * the gizmo redraws itself by following them. Costs travel separately, from the customisation
 * service to the screen.
 */
#include "map/village/decoration_picking.h"

#include "core/extensions/text.h"
#include "economy/decorations/customisation_service.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/map_picker.h"
#include "map/village/rpg_map_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "screens/map/ui_decoration_screen.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"

namespace Game = Vantu::Game;

namespace {

// Summed over its whole path, so a finger that strays stays disqualified.
float TravelledDistanceSquared(const Finger& finger) {
  float sum = 0;
  // Squared offsets from where the finger is now: points 3 and 4 pixels away add up to 25.
  for (const Vec2 point : finger.path) sum += glm::dot(point - finger.position, point - finger.position);
  return sum;
}

}  // namespace

namespace Vantu {

void DecorationSelectGizmoUIView::OnEnable() {
  Follow(visible, [this](bool shown) { Show(shown); });
  Follow(progressPct, [this](float progress) { Fill(progress); });
  Follow(screenPosition, [this](Vec2 point) { MoveTo(point); });
}

void DecorationSelectGizmoUIView::Show(bool shown) {
  constexpr float kPartingScale = 2;
  _canvasGroup->takesTouches = shown;
  // A fade or growth still running from the last change would pull against the new one.
  Tweens::Kill(_canvasGroup);
  Tweens::Kill(_rootTransform);
  if (shown) {
    Tweens::Fade(_canvasGroup, 1, _fadeInDuration);
    // The last hiding may have left the root at twice its size, and the arrow partly filled.
    _rootTransform->SetLocalScale(1);
    Fill(0);
  } else {
    Tweens::Fade(_canvasGroup, 0, _fadeOutDuration);
    Tweens::Scale(_rootTransform, kPartingScale, _scaleDuration).With(Ease::OutQuad);
  }
}

void DecorationSelectGizmoUIView::Fill(float progress) {
  // With four sprites, 0.5 gives the third and anything from 0.75 the last. Full progress would
  // index one past the end, hence the limit below. There must be at least one sprite.
  const auto stage =
      static_cast<std::size_t>(Math::Clamp01(progress) * static_cast<float>(arrowSprites.size()));
  _fillImage->sprite = arrowSprites.at(std::min(stage, arrowSprites.size() - 1));
}

void DecorationSelectGizmoUIView::MoveTo(Vec2 screenPoint) {
  const Vec2 canvasSize = Canvas::Of(_rootTransform)->Root()->Object()->Size();
  // From pixels to canvas units: 540 on a screen 1080 wide becomes 360 on a canvas 720 wide.
  _rootTransform->SetAnchoredPosition(screenPoint / Screen::Size() * canvasSize);
}

}  // namespace Vantu

void DecorationScreenController::OnWake() { Framework::InjectServices(this, Framework::Injection::Lenient); }

void DecorationScreenController::OnEnable() {
  // The service may be absent, and the picker's events are still listened to without it.
  if (_customisationService) _customisationService->Subscribe({this, &DecorationScreenController::CopyCosts});
  Listen(_mapPicker, &MapPicker::TaskTapped,
         std::bind_front(&DecorationScreenController::OnTaskTapped, this));
  Listen(_mapPicker, &MapPicker::TaskSelected,
         std::bind_front(&DecorationScreenController::OnTaskSelected, this));
}

void DecorationScreenController::OnDisable() {
  if (_customisationService)
    _customisationService->Unsubscribe({this, &DecorationScreenController::CopyCosts});
  // This override replaces the base class's OnDisable, so that has to be called by hand.
  ListeningComponent::OnDisable();
}

void DecorationScreenController::OnUpdate() {
  constexpr float kLongerThanATap = 0.1f;
  if (!_gizmo) return;
  const Finger* finger = _mapPicker->selectingFinger();
  // The finger is tested first because the other two conditions read it. The age keeps a quick tap
  // from flashing the arrow.
  const bool shown = finger && CanInteract(*finger) && finger->age > kLongerThanATap;
  // Goes before the progress, because showing the gizmo empties the arrow.
  _gizmo->visible = shown;
  // Position and progress keep their last values, so the arrow fades out where the finger was.
  if (!shown) return;
  _gizmo->screenPosition = finger->position;
  _gizmo->progressPct = _mapPicker->selectingProgressPct.Value();
}

void DecorationScreenController::CopyCosts() {
  _screen->SetGoldCosts(_customisationService->PlacementGoldCost());
  _screen->RedecorationGoldCost = _customisationService->RedecorationGoldCost();
}

bool DecorationScreenController::CanInteract(const Finger& finger) const {
  if (_screen->IsOpen() || Game::IsGiftScreenOpen() || Vantu::UICharacterDialogue::IsOpen()) return false;
  const auto map = Game::getMapController();
  if (map->isZoomingToObject() || map->Zoomed()) return false;
  // The limit is squared to match the sum: 25 passes a limit of 5. At 0 only a finger that has not
  // moved passes.
  return TravelledDistanceSquared(finger) <= _maxScreenDeltaToSelect * _maxScreenDeltaToSelect;
}

void DecorationScreenController::OnTaskSelected(const Finger& finger, Ref<Vantu::TaskObject> task) {
  // Asked again here, since a screen may have opened or the map begun to zoom during the hold.
  if (!CanInteract(finger)) return;
  const auto map = Game::getMapController();
  map->lockToObject(task->Object(), 0);
  map->setMovementEnabled(false, false);
  _screen->Edit(task);
  // Ends the touch that opened the screen, so the rest of the hold is not read as a further
  // gesture.
  Input::EndFinger(finger.id);
}

void DecorationScreenController::OnTaskTapped(const Finger& finger, Ref<Vantu::TaskObject> task) {
  if (CanInteract(finger)) task->Visuals->Ping();
}

void DecorationBuildPopupUI::SetShowCost(bool shown) { _costRootTransform->SetActive(shown); }

void DecorationBuildPopupUI::SetGoldCost(int cost) {
  _goldCost = cost;
  // Anything below 1 reads as free, while GoldCost still returns the number that was set.
  _costLabel->text = cost < 1 ? ScriptLocalization::Get("FREE") : Extensions::FormatCoins(cost);
}
