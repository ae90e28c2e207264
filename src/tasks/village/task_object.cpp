/*
 * Keeps a list of the task places that are awake and carries each from offer to finished building.
 * Waking records how the look stands at rest, and OnStart then puts back a building already
 * chosen, without the rise or a save. For a new one, startTask holds the map still, buildChoice
 * and updateAnimation show what is on offer, and cancelChoice or confirmChoice ends the choosing.
 * The scales and position recorded on waking are what the animations work from and return to, so
 * they must be taken before anything moves.
 */
#include "tasks/village/task_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "economy/decorations/customisation_service.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "map/village/ai_wanderer.h"
#include "map/village/map_object.h"
#include "map/village/rpg_map_controller.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "screens/map/ui_decoration_screen.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object_visuals.h"
#include "tasks/village/task_status_activator.h"

namespace Vantu {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Shadows are known by this name alone: a part called anything else is scaled with the building.
constexpr std::string_view kShadowName = "BasicShadow";

// A building rises under a sweep that crosses it from left to right. In world units.
constexpr float kSweepWidth = 6;
// At this speed the sweep takes half a second to cross its own width, which is how long each part
// takes to rise.
constexpr float kSweepSpeed = 12;
constexpr float kLeapHeight = 1.25f;

// Wider and lower by the same share, at most a fifth.
Vec3 Squash(float amount) {
  // An amount of 1 gives 1.2 across and 0.8 for the rest. A negative amount turns it round, to
  // narrower and taller.
  const float share = 0.2f * amount;
  return {1 + share, 1 - share, 1 - share};
}

}  // namespace

void TaskObject::OnWake() {
  Framework::InjectServices(this, Framework::Injection::Lenient);
  _cachedTaskController = TaskController::instance;
  // Tasks are looked up by exact match, so case matters: a default id is in capitals, while one
  // already set is kept as it is.
  if (taskID.empty()) taskID = Extensions::ToUpper(Object()->Name());
  if (taskType.empty()) taskType = "build";
  allTaskObjects.emplace_back(this);

  for (const Node child : Object()->Children()) {
    if (child->Get<AIWanderer>()) WildlifeObjects.push_back(child);
  }
  // This hides animals already listed as well as those just found. confirmChoice brings them out.
  for (const Node animal : WildlifeObjects) animal->SetActive(false);
  originalPosition = Visuals->Object()->LocalPosition();
  RecordParts();
}

// A look that has pieces is moved piece by piece, and one that has none as a whole. Shadows among them
// are never scaled.
std::vector<Node> TaskObject::VisualParts() const {
  std::vector<Node> parts;
  for (const Node look : Visuals->Object()->Children()) {
    for (const Node part : look->ChildCount() > 0 ? look->Children() : std::vector{look})
      parts.push_back(part);
  }
  return parts;
}

// Appends to the list, so it must run once only, and while the parts still have their resting
// scales.
void TaskObject::RecordParts() {
  for (const Node part : VisualParts()) {
    if (part->Name() != kShadowName) originalScales.push_back({part, part->LocalScale()});
  }
}

void TaskObject::OnStart() {
  if (_cachedTaskController) {
    pagesRequired = _cachedTaskController->pagesRequiredForTask(taskID);
    const int built = _cachedTaskController->hasCompletedTaskObject(taskID);
    // The saved choice goes through the same path as a new one, but shows at once.
    if (built != kNoChoice) confirmChoice(built, /*fromSaveGame=*/true);
  }
  refreshStatus();
}

void TaskObject::OnDestroy() { std::erase(allTaskObjects, this); }

Ref<TaskObject> TaskObject::findTaskObjectWithTask(std::string_view task) {
  const auto found =
      std::ranges::find_if(allTaskObjects, [&](auto object) { return object->taskID == task; });
  return found != allTaskObjects.end() ? *found : nullptr;
}

// ---- Showing how the task stands

void TaskObject::refreshAllStatuses() {
  // Goes through a copy, because waking and destroying objects change the list, and a refresh can
  // switch objects on or off.
  for (const auto object : std::vector(allTaskObjects)) object->refreshStatus();
}

// Tasks that force hiding come first and hide only the popup. Without a controller the task counts
// as completed. When onActivate is Nothing, onCompletion also governs the time before completion:
// with Hide, the place shows until the task is completed and then goes.
void TaskObject::refreshStatus() {
  const auto tasks = _cachedTaskController;
  if (tasks && tasks->isAnyActive(forceHiddenDuringTasks)) return ShowPopup(false);

  if (popupUI) {
    const Node arrow = popupUI->Find("Arrow");
    if (arrow && showHintArrow) arrow->SetActive(true);
    const Node shimmer = popupUI->Find("Button/ShimmerImage");
    if (shimmer) shimmer->SetActive(Game::Player().Pages() >= pagesRequired);
  }

  const bool completed = !tasks || tasks->hasCompletedTask(taskID);
  if (completed || onActivate == taskStatusType::Nothing) return Apply(onCompletion, completed);
  Apply(onActivate, tasks->isActiveTask(taskID));
}

// Show and EnableTask make things visible while the condition holds, and the other modes while it
// does not. So Hide with holds false gives false == false, which is visible. Only Show and Hide
// switch the whole object; the rest touch just the popup, and Nothing leaves all as it was.
void TaskObject::Apply(taskStatusType mode, bool holds) {
  using enum taskStatusType;
  if (mode == Nothing) return;
  const bool visible = holds == (mode == Show || mode == EnableTask);
  if (mode == Show || mode == Hide) Object()->SetActive(visible);
  ShowPopup(visible);
}

void TaskObject::ShowPopup(bool visible) {
  if (popupUI) popupUI->SetActive(visible);
}

void TaskObject::HideMapItems() { Apply(taskStatusType::Hide, true); }

// ---- Choosing

void TaskObject::startTask() {
  animationTime = 0;
  const auto map = Game::getMapController();
  map->lockToObject(Object(), placementZoomLevel);
  map->setMovementEnabled(false, false);

  // With no buildings to choose between, the task is completed and saved at once, and the
  // decoration screen is not opened.
  if (Visuals->Choices.empty()) return CompleteAndSave("startTask");
  UIDecorationScreen::instance->show(this);
}

// kNoChoice is below 0, so it too gives null, which makes ShowOnly hide every look.
Node TaskObject::ChoiceAt(int index) const {
  return index >= 0 && index < std::ssize(Visuals->Choices) ? Visuals->Choices[index] : nullptr;
}

void TaskObject::ShowOnly(Node look) {
  if (Visuals->Default) Visuals->Default->SetActive(Visuals->Default == look);
  for (const Node choice : Visuals->Choices) choice->SetActive(choice == look);
}

// Leaves chosenTemplate alone, so that cancelChoice can still go back to what stood before.
void TaskObject::buildChoice(int buildIndex) {
  ShowOnly(ChoiceAt(buildIndex));
  wobble = 0;
}

void TaskObject::showFirstBuildChoice() {
  if (chosenTemplate == kNoChoice) buildChoice(0);
}

void TaskObject::cancelChoice() {
  ShowOnly(chosenTemplate == kNoChoice ? Visuals->Default : ChoiceAt(chosenTemplate));
  SettleVisuals();
}

void TaskObject::SettleVisuals() {
  Visuals->Object()->SetLocalPosition(originalPosition);
  Visuals->Object()->SetLocalScale(1);
  for (const Part& part : originalScales) part.object->SetLocalScale(part.scale);
}

// The building on offer shudders as it appears, and hovers until it is put down.
void TaskObject::updateAnimation() {
  constexpr float kWobbleSeconds = 0.5f;
  constexpr float kWobbleRadians = 12;
  constexpr float kHoverHeight = 0.125f;
  constexpr float kHoverRadiansPerSecond = 6;

  // The shudder fades as wobble nears 1, where the squash is nothing and the parts are exactly at
  // their recorded scales. At 0.125 it is sin(1.5) * 0.875, about 0.87, so a part is some 17%
  // wider.
  wobble = std::min(wobble + Time::SmoothDelta() / kWobbleSeconds, 1.f);
  const Vec3 squash = Squash(std::sin(kWobbleRadians * wobble) * (1 - wobble));
  for (const Part& part : originalScales) part.object->SetLocalScale(part.scale * squash);

  animationTime += Time::SmoothDelta();
  // The sine is lifted by 1, so the height runs from 0 to 0.25 and never goes below the resting
  // position.
  const float height = kHoverHeight * (1 + std::sin(kHoverRadiansPerSecond * animationTime));
  Visuals->Object()->SetLocalPosition(originalPosition + Camera::Main()->Object()->Up() * height);
}

// ---- Building

void TaskObject::confirmChoice(int buildIndex, bool fromSaveGame, Action onDone) {
  buildChoice(buildIndex);
  chosenTemplate = buildIndex;
  // Ends any hover or shudder, so that the rise starts from the resting position.
  SettleVisuals();
  if (const auto map = Game::getMapController()) map->setMovementEnabled(true, false);
  for (const Node animal : WildlifeObjects) animal->SetActive(true);

  if (fromSaveGame) {
    if (_cachedTaskController) _cachedTaskController->completeTask(this);
    if (onDone) onDone();
    return;
  }
  // Done and saved as it is paid for: the building only rises to show it.
  const bool newlyDone = _cachedTaskController && _cachedTaskController->recordTaskDone(this);
  // The callback goes with the routine and runs when the rise is over, not when confirmChoice
  // returns.
  StartRoutine(Raise(newlyDone, std::move(onDone)));
}

Routine TaskObject::Raise(bool announce, Action onDone) {
  // The shadows, though they stay as they are, widen the sweep.
  float first = INFINITY;
  // With no parts these limits stay the wrong way round, so the loop is passed over and the
  // closing steps run at once.
  float last = -INFINITY;
  for (const Node part : VisualParts()) {
    first = std::min(first, part->Position().x);
    last = std::max(last, part->Position().x);
  }

  // Runs one sweep width beyond the last part, so that it too has time to rise. For parts spread
  // over 6 units that is 12 units, or about a second.
  for (float sweep = first; sweep < last + kSweepWidth; sweep += Time::Delta() * kSweepSpeed) {
    for (const Part& part : originalScales) {
      // A part at x = 2 is at 0.5 when the sweep has reached 5. Parts ahead of the sweep are held
      // at 0, and so have no size yet.
      ShowRising(part, std::clamp((sweep - part.object->Position().x) / kSweepWidth, 0.f, 1.f));
    }
    co_await NextFrame();
  }
  // The last frame of the loop can fall short of the full rise; this brings each part to its
  // recorded scale.
  for (const Part& part : originalScales) ShowRising(part, 1);

  if (announce && _cachedTaskController) _cachedTaskController->announceTaskDone(this);
  TaskStatusActivator::refreshAllStatuses();
  refreshAllStatuses();
  if (RPGMapController::MapShadowCamera) RPGMapController::MapShadowCamera->SetEnabled(false);
  if (onDone) onDone();
}

// Halfway, the easing gives a growth of 0.75 and a squash of -0.25: the part is at three quarters
// of its size, drawn 5% taller, and at the top of its leap. At 1 both squash and leap have come to
// nothing.
void TaskObject::ShowRising(const Part& part, float progress) {
  const float growth = Interpolate::easeOutQuad(0, 1, progress);
  part.object->SetLocalScale(part.scale * Squash(std::sin(2 * kPi * growth) * (1 - growth)) * growth);

  Vec3 position = part.object->LocalPosition();
  position.y = std::sin(kPi * progress) * kLeapHeight;
  part.object->SetLocalPosition(position);
  if (const auto picture = part.object->Get<MapObject>()) picture->updateMesh(false);
}

// Completes before saving, so that the save includes the finished task.
void TaskObject::CompleteAndSave(std::string reason) {
  if (_cachedTaskController) _cachedTaskController->completeTask(this);
  if (_saveGameService) _saveGameService->Save(true, std::move(reason));
}

// The costs go by the index of the choice, the same for each task. It is 0 while nothing is
// chosen, and for a choice beyond the end of the list.
int TaskObject::GetChosenTemplateGoldCost() const {
  if (!_customisationService || !ChoiceAt(chosenTemplate)) return 0;
  const auto& costs = _customisationService->PlacementGoldCost();
  return chosenTemplate < std::ssize(costs) ? costs[chosenTemplate] : 0;
}

}  // namespace Vantu
