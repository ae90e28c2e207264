// What an enemy has on the interface: its health meter, its name as it arrives, and the indicators that offer
// it as a target.

#include "battle/enemy/footstep.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/interface/title_sweep.h"
#include "core/extensions/text.h"
#include "core/pooling/template_pooling.h"
#include "fx/feedback/enemy_hud_canvas.h"
#include "fx/feedback/spawners.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/routines/waits.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/graphic.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/buttons/touch_areas.h"
#include "ui/canvas/canvas_scaling.h"

namespace Vantu {
namespace {

constexpr float kMeterScale = 0.65f;
// A full fade takes this long; one that starts halfway takes half of it, since FadeMeter moves at
// a constant rate.
constexpr float kMeterFadeSeconds = 0.15f;
// For the whole length of the meter.
constexpr float kDrainSeconds = 0.5f;
// Also for the whole length, so half a meter refills in 0.625 seconds but drains in 0.25.
constexpr float kRefillSeconds = 1.25f;
// The player is given this long to read a meter that has stopped.
constexpr float kReadingSeconds = 1.75f;

// In canvas units.
constexpr float kMeterHeadroom = 80;
constexpr float kIndicatorDrop = 64;
constexpr float kHighestIndicator = 400;

// Measured from the middle of the canvas, like the points from OnCanvas. It must stay below
// kHighestIndicator, the other end of the same clamp.
float LowestIndicator() { return Screen::Aspect() < 0.5f ? -100 : -20; }

// The height is fixed and the width follows the shape of the screen: were the default height 1200,
// a screen of 1000 by 2000 pixels would give a canvas 600 wide.
Vec2 CanvasSize() {
  const float height = Game::defaultCanvasHeight;
  return {std::floor(height / static_cast<float>(Screen::Height()) * static_cast<float>(Screen::Width())),
          height};
}

// From the middle of the canvas.
Vec2 OnCanvas(Vec3 worldPoint) {
  // The viewport runs from 0 to 1, so taking off a half puts the origin in the middle. A point
  // 0.75 of the way across a canvas 600 wide lands at x = 150.
  return (Vec2(Camera::Main()->WorldToViewport(worldPoint)) - 0.5f) * CanvasSize();
}

// What a piece of the interface and all that it holds cover, about its own place, in its parent's units.
Rect ReachOf(Node piece) {
  const Node parent = piece->Parent();
  const Vec2 place(piece->LocalPosition());
  // Starting from an empty rectangle at the origin means the reach always includes the piece's own
  // place, and stays zero when there are no graphics.
  Rect reach{Vec2(0), Vec2(0)};
  for (const Ref<Graphic>& graphic : piece->GetAllInChildren<Graphic>()) {
    for (const Vec3 corner : graphic->Object()->WorldCorners()) {
      // Taking off the piece's place keeps the reach the same wherever the piece moves, so it can
      // be measured once and reused.
      const Vec2 point = Vec2(parent->ToLocal(corner)) - place;
      reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
    }
  }
  return reach;
}

// As near the point over its head as a meter that covers that much may be: above the table, below the top
// bar and the purse, and inside the sides of the screen.
Vec2 MeterPlace(Vec2 overhead, Rect reach) {
  const Vec2 half = CanvasSize() / 2.f;
  // The reach is kept inside the sides, not just the centre. With half the canvas at 300 and a
  // reach from -100 to 100, x may run from -200 to 200.
  const float x = Math::Clamp(overhead.x, -half.x - reach.min.x, half.x - reach.max.x);
  // Tests the left edge of the meter after x has been clamped, so the sideways place has to be
  // settled before the height limit is chosen.
  const bool underThePurse = x + reach.min.x < -half.x + Game::purseWidth;
  const float barBottom =
      half.y - Game::upperSafeArea() - (underThePurse ? Game::purseDepth : Game::topBarDepth);
  // The lower of two ceilings wins: a fixed one for the meter's own place, and one that keeps its
  // top edge under the bar or purse.
  const float highest =
      std::min(CanvasModifier::referenceResolution.y / 2 - kMeterHeadroom, barBottom - reach.max.y);
  return {x, Math::Clamp(overhead.y, -Game::gameBoardHeightPixels(), highest)};
}

// Rounded up, so that the living never read 0, but not on account of the share's own rounding error.
int HealthShown(float share, int fullHealth) {
  // As a float, 0.3 is slightly too large, so 0.3 of 10 comes to 3.0000001 and would round up to
  // 4. The allowance brings it just under 3, which rounds up to 3. A share of exactly 0 still
  // shows 0.
  constexpr double kRoundingAllowance = 1e-6;
  return Math::CeilToInt(double{share} * fullHealth * (1 - kRoundingAllowance));
}

// Gives null when the piece is null or has no descendant of that name, so callers can look up
// parts of something that was never made.
template <class T>
Ref<T> PartOf(Node piece, std::string_view name) {
  const Node part = piece ? piece->FindDescendant(name) : nullptr;
  return part ? part->Get<T>() : nullptr;
}

void Write(Ref<Label> label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// ---- Building and taking down

void ObjectiveEnemy::BuildHud() {
  // The meter has to be built before updateCounterPosition is called, because that returns at once
  // without one and would leave the indicators unplaced too.
  fingerPrintWeakAttack = MakeIndicator("FingerPrint_WeakAttack");
  fingerPrintMediumAttack = MakeIndicator("FingerPrint_MediumAttack");
  fingerPrintStrongAttack = MakeIndicator("FingerPrint_StrongAttack");
  fingerPrintStrongText = PartOf<Label>(fingerPrintStrongAttack, "AttackText");
  fingerPrintStrongArrow = PartOf<Image>(fingerPrintStrongAttack, "Fingerprint");

  creatureNameObject = ScriptHelpers::createCreatureNameText();
  creatureNameText = PartOf<Label>(creatureNameObject, "Countdown_Text");
  Write(creatureNameText, TranslatedName());
  if (creatureNameObject) creatureNameObject->SetActive(false);

  BuildHealthMeter();
  updateCounterPosition();
}

// Each indicator starts hidden and reports presses to the same handler. When nothing could be
// instantiated the result is an empty node, which the loops over the indicators skip.
Node ObjectiveEnemy::MakeIndicator(std::string_view name) {
  const Node indicator = Template::Load(name).Instantiate(Game::getEnemyHUDCanvas()->Object());
  if (!indicator) return {};
  indicator->SetActive(false);
  indicator->GetOrAdd<UIUserActionIndicator>()->Pressed += {this, &ObjectiveEnemy::OnAttackIndicatorPressed};
  return indicator;
}

void ObjectiveEnemy::BuildHealthMeter() {
  healthObject = ScriptHelpers::createHealthMeter(healthMeterName);
  if (!healthObject) return;
  healthObject->SetActive(false);
  healthObject->SetLocalScale(kMeterScale);
  healthCanvasGroup = healthObject->GetOrAdd<CanvasGroup>();
  // The stored alpha and the group's are cleared together, so the first fade starts from nothing.
  healthCanvasGroup->alpha = healthAlpha = 0;
  // Measured after scaling, because the reach is taken from world corners and must match the size
  // at which the meter is drawn.
  meterReach = ReachOf(healthObject);

  healthFillImage = PartOf<Image>(healthObject, "BarFill");
  if (const auto darkFill = PartOf<Image>(healthObject, "BarFillDark")) darkFill->fillAmount = 0;
  healthCreatureLevel = PartOf<Label>(healthObject, "BarLevelValue");
  countdownValue = PartOf<Label>(healthObject, "CountdownValue");
  countdownText = PartOf<Label>(healthObject, "Countdown_Text");
  weakenedText = PartOf<Label>(healthObject, "WeakenedText");
  weakenedRT = healthObject->FindDescendant("Weakened");
  if (weakenedRT) weakenedRT->SetActive(false);

  Write(healthCreatureLevel, std::to_string(stats->health));
  Write(countdownText, TranslatedName());
}

void ObjectiveEnemy::cleanup() {
  // The pool may have taken the shadow back already, and lent it to another.
  if (shadow && shadow->Parent() == Object()) Recycle(shadow);
  shadow = nullptr;

  for (Node* piece : {&healthObject, &creatureNameObject, &fingerPrintWeakAttack, &fingerPrintMediumAttack,
                      &fingerPrintStrongAttack}) {
    // The field is emptied as its object goes, so updateCounterPosition and the other methods that
    // test it find nothing to work on.
    Destroy(std::exchange(*piece, {}));
  }
  for (const Ref<Footstep>& footstep : std::exchange(footstepMarkers, {})) {
    if (footstep) Destroy(footstep->Object());
  }
}

// ---- The meter

std::string ObjectiveEnemy::TranslatedName() const {
  // An entity named "bat" is looked up as "BAT_NAME".
  return ScriptLocalization::Get(Extensions::ToUpper(entityName) + "_NAME");
}

void ObjectiveEnemy::displayAttackName() {
  if (!healthObject) return;
  // While paused, the labels show the pause and its remaining turns in place of the name and the
  // attack countdown. Returning here also leaves the meter's active state as it was.
  if (pausedTurnsRemaining > 0) {
    Write(countdownText, ScriptLocalization::Get("PAUSED"));
    Write(countdownValue, std::to_string(pausedTurnsRemaining));
    return;
  }

  if (chosenEnemyAttack) Write(countdownText, TranslatedName());
  Write(countdownValue, std::to_string(attackTurns));
  healthObject->SetActive(true);
}

// Only raises the flag; FadeMeter does the showing over the following frames. The selection screen
// is consulted at the moment of the call, not later.
void ObjectiveEnemy::showHealthMeters() {
  if (!UIPowerSelectionScreen::hidesEnemyMeters()) showHealth = true;
}

// Sets only where the meter should end up; MoveMeterFill walks it there. The floor of 1 avoids
// dividing by zero when the original health is 0.
void ObjectiveEnemy::AimMeter() {
  targetHealthPercentage =
      static_cast<float>(stats->health) / static_cast<float>(std::max(originalHealth, 1));
  if (targetHealthPercentage != healthPercentage) {
    healthUpToDate = false;
  } else if (!healthUpToDate) {
    // It was turned back before it moved, so it will never arrive.
    After(kReadingSeconds, {this, &ObjectiveEnemy::setHealthUpToDate});
  }
}

void ObjectiveEnemy::OnLateUpdate() {
  updateCounterPosition();
  FadeMeter();
  MoveMeterFill();
}

void ObjectiveEnemy::FadeMeter() {
  // A change of showHealth in mid-fade carries on from the present alpha, without a jump.
  healthAlpha = Math::MoveTowards(healthAlpha, showHealth ? 1 : 0, Time::Delta() / kMeterFadeSeconds);
  if (healthCanvasGroup) healthCanvasGroup->alpha = healthAlpha;
}

void ObjectiveEnemy::MoveMeterFill() {
  if (healthPercentage != targetHealthPercentage) {
    const float gap = targetHealthPercentage - healthPercentage;
    // The step is a share of the whole meter, so speed does not depend on the size of the change.
    // A frame of 0.05 seconds drains 0.1 or refills 0.04.
    const float step = Time::Delta() / (gap < 0 ? kDrainSeconds : kRefillSeconds);
    // Within one step of the target it takes the target's exact value. That prevents overshooting
    // and makes the equality tests here and in AimMeter dependable.
    healthPercentage =
        std::abs(gap) <= step ? targetHealthPercentage : healthPercentage + Math::Sign(gap) * step;
    // Reached once for each arrival, since from the next frame the outer test fails until the
    // target changes.
    if (healthPercentage == targetHealthPercentage) {
      After(kReadingSeconds, {this, &ObjectiveEnemy::setHealthUpToDate});
    }
  }

  if (healthFillImage) healthFillImage->fillAmount = healthPercentage;
  // The number follows the moving fill, not the actual health, so both count down together.
  Write(healthCreatureLevel, std::to_string(HealthShown(healthPercentage, originalHealth)));
}

void ObjectiveEnemy::updateCounterPosition() {
  if (!healthObject) return;

  healthObject->SetAnchoredPosition(MeterPlace(OnCanvas(PointLevelWith(focus_bone)), meterReach));

  const Vec2 hip = OnCanvas(PointLevelWith(fingerprint_bone));
  // Only the height is limited. A hip at y = -50 asks for -114, which becomes -100 or -20
  // depending on the screen's aspect.
  const Vec2 belowHip{hip.x, Math::Clamp(hip.y - kIndicatorDrop, LowestIndicator(), kHighestIndicator)};
  for (const Node indicator : {fingerPrintWeakAttack, fingerPrintMediumAttack, fingerPrintStrongAttack}) {
    if (indicator) indicator->SetAnchoredPosition(belowHip);
  }
}

// ---- The indicators

void ObjectiveEnemy::ShowOnlyIndicator(Node shown) {
  // An empty node as the one to show hides all of them.
  for (const Node indicator : {fingerPrintWeakAttack, fingerPrintMediumAttack, fingerPrintStrongAttack}) {
    if (indicator) indicator->SetActive(indicator == shown);
  }
}

void ObjectiveEnemy::showStrongAttackFingerPrint(int /*numberOfMeldedCards*/, bool entirelyMeldHand,
                                                 int attackScore) {
  ShowOnlyIndicator(fingerPrintStrongAttack);
  Write(fingerPrintStrongText,
        fmt::format("{}\n<sprite name=attack>{}", ScriptLocalization::Get("ATTACK"), attackScore));

  // Full strength means the whole hand would be melded; otherwise both the text and the arrow are
  // drawn at half opacity.
  const float opacity = entirelyMeldHand ? 1 : 0.5f;
  if (fingerPrintStrongText) fingerPrintStrongText->SetAlpha(opacity);
  if (fingerPrintStrongArrow) fingerPrintStrongArrow->color = Color::White().WithAlpha(opacity);
}

// ---- Its name

void ObjectiveEnemy::nameIntro() { StartRoutine(SlideNamePast()); }

// It sweeps in from the right, drifts across, and is whisked away to the left.
Routine ObjectiveEnemy::SlideNamePast() {
  constexpr float kAboveTheBoard = 15;
  // Taken once, before the sweep, so the name keeps to its own line even if the meter moves
  // meanwhile.
  const Vec2 middle{healthObject ? healthObject->LocalPosition().x : 0,
                    Game::gameBoardHeightPixels() / 2 + kAboveTheBoard};

  if (creatureNameObject) creatureNameObject->SetActive(true);
  // The pieces are tested again inside the callback because cleanup may have emptied the fields
  // while the routine was suspended.
  co_await TitleSweep::Cross([this, middle](float offset, float opacity) {
    if (creatureNameObject) creatureNameObject->SetLocalPosition({middle.x + offset, middle.y, 0});
    if (creatureNameText) creatureNameText->color = Color::White().WithAlpha(opacity);
  });

  // Set only after the awaited sweep is over, so it never reads as finished while the name is
  // still crossing.
  hasFinishedNameIntro = true;
  Destroy(creatureNameObject);
}

}  // namespace Vantu
