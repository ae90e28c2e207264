/*
 * Shows the task book over the village map, starts tasks against pages and animates finished ones
 * off the list. A signal opens the book through show, which stops the map, resets what earlier
 * animations left behind and fills the slots. From there a slot's button leads to completeTask,
 * which either pays and starts the task or swaps the list for the leaf about pages. Each way out
 * must hide the canvas, close the modal dialog and settle whether the map may move again. The
 * animations are routines that share the flags windowAnimating, taskStarted and collectingReward.
 */
#include "tasks/ui_task_screen.h"

#include <cmath>
#include <numbers>

#include "core/util/interpolate.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "fx/trails/trail_spawners.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "platform/routines/waits.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object.h"
#include "ui/buttons/touch_areas.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {
namespace {

using Interpolate::easeOutCubic;
using Interpolate::easeOutQuint;

constexpr int kListedTasks = 3;
// A page swells from the one to the other as it fades.
constexpr float kOpenScale = 0.95f;
constexpr float kGoneScale = 1.05f;
constexpr float kLeaveSeconds = 0.35f;

// Where pages fly to, from the middle of the screen: the first task's row, and those below it.
Vec3 LandingPlace(int slot) {
  // Slot 0 lies at 133, slot 1 at 57 and slot 2 at 133 - 2 * 76 = -19.
  constexpr float kRight = 124;
  constexpr float kFirstRow = 133;
  constexpr float kRowHeight = 76;
  return {kRight, kFirstRow - kRowHeight * static_cast<float>(slot), 0};
}

Ref<RPGMapController> Map() { return Game::getMapController(); }

std::vector<std::string> ListedTasks() { return TaskController::instance->getActiveTasks(kListedTasks); }

std::string StartLabel(int pages) {
  const std::string start = ScriptLocalization::Get("TASK_SELECT_BUTTON");
  // A task that costs nothing gets the bare label, without the page icon and a zero.
  return pages > 0 ? fmt::format("{}  <sprite name=page>{}", start, pages) : start;
}

}  // namespace

void UITaskScreen::OnWake() {
  instance = this;
  taskPaperCG = taskPaper->Get<CanvasGroup>();
  taskTutorial->SetActive(false);
  _modalDialog->SetOpen(false);
  SetVisible(false);
  // The resting places are recorded before an animation can move them. The video task's comes
  // last, so with three slots taskPos has four entries and index 3 is the place below the last
  // row.
  for (const Slot& slot : slots) taskPos.push_back(slot.object->AnchoredPosition());
  taskPos.push_back(videoTask->AnchoredPosition());
}

void UITaskScreen::OnEnable() {
  Hub::Subscribe<Signals::UserOpenTaskBook>(this, &UITaskScreen::show);
  Hub::Subscribe(this, &UITaskScreen::OnNameChanged);
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { cancelTask(); });
}

void UITaskScreen::OnDisable() {
  Hub::UnsubscribeAll(this);
  ListeningComponent::OnDisable();
}

// Switches the canvas alone, so the object stays enabled and goes on hearing the signal that opens
// the book.
void UITaskScreen::SetVisible(bool visible) { _canvas->SetEnabled(visible); }

// ---- Whose book it is

std::string UITaskScreen::PlayerName() const { return _bookPlayerName->text.Value(); }

void UITaskScreen::SetPlayerName(const std::string& name) {
  _bookPlayerName->text = name;
  _bookPlayerName->interactable = !Extensions::IsBlank(name);
}

void UITaskScreen::OnNameChanged(const Signals::UserChangedPlayerName& signal) {
  SetPlayerName(signal.playerName);
}

void UITaskScreen::changePlayerName() { TaskController::instance->openEnterNameDialog(); }

// ---- Opening

void UITaskScreen::show() {
  const Player& player = Game::Player();
  _modalDialog->SetOpen(true);
  // PayAndStart leaves taskStarted set when it closes the book, so it is cleared here at the next
  // opening.
  windowAnimating = taskStarted = false;
  SetPlayerName(player.DisplayName());
  Map()->setMovementEnabled(false, true);

  Game::playAudio(showTaskPanelAudio);
  SetVisible(true);
  // Closing leaves the page transparent and at kGoneScale; without this reset the book would
  // reopen invisible.
  hitboxCG->alpha = taskPaperCG->alpha = 1;
  taskPaper->SetActive(true);
  taskPaper->SetLocalScale(kOpenScale);

  playerLevel->text = std::to_string(player.CurrentChapter());
  // Beyond the last chapter there is nothing to fill, so the meter stands at 0.
  const bool pastTheEnd = player.MaxChapters() < player.CurrentChapter();
  ShowProgress(pastTheEnd ? 0 : TaskController::instance->getXPFillAmount());
  refreshTaskList();
  Hub::Publish(Signals::TaskBookOpened{});
}

void UITaskScreen::ShowProgress(float share) {
  playerLevelMeter->fillAmount = share;
  playerLevelPercent->text = fmt::format("{}%", std::lround(100 * share));
}

void UITaskScreen::refreshTaskList() {
  std::vector<std::string> tasks = ListedTasks();
  // Cut to the slots there are, since FillSlot indexes slots without checking.
  tasks.resize(std::min(tasks.size(), slots.size()));

  for (const Slot& slot : slots) slot.object->SetActive(false);
  for (int index = 0; index < std::ssize(tasks); ++index) FillSlot(index, tasks[index]);
  _moreLevelsTask->SetIsVisible(tasks.empty());
  videoTask->SetActive(false);

  const auto done = std::ranges::find_if(
      tasks, [](const std::string& task) { return TaskController::instance->hasCompletedTask(task); });
  // Takes just the first finished task. CollectReward ends by refreshing the list, which starts
  // the next one if another is done.
  if (done != tasks.end()) StartRoutine(CollectReward(static_cast<int>(done - tasks.begin())));
}

void UITaskScreen::FillSlot(int index, const std::string& task) {
  const TaskController& tasks = *TaskController::instance;
  const auto taskObject = TaskObject::findTaskObjectWithTask(task);
  const Slot& slot = slots[index];

  slot.object->SetActive(true);
  slot.object->SetAnchoredPosition(taskPos[index]);
  slot.group->alpha = 1;
  slot.description->text = ScriptLocalization::Get(task);
  slot.thumbnail->sprite = ThumbnailOf(taskObject);
  slot.buttonText->text = StartLabel(tasks.pagesRequiredForTask(task));

  // A task with no place on the map cannot be started.
  slot.button->Object()->SetActive(taskObject && !tasks.hasCompletedTask(task));
  // Slots are filled again at every refresh; without clearing, one tap would also run the handlers
  // of tasks listed there before.
  slot.button->clicked.Clear();
  slot.button->clicked += {this, [this, taskObject, index] { completeTask(taskObject, index); }};
}

Sprite UITaskScreen::ThumbnailOf(Ref<TaskObject> taskObject) const {
  if (!taskObject) return defaultSprite;
  // Prefers the picture of the unbuilt place, then that of the first building choice, then the
  // default.
  if (const Sprite unbuilt = taskObject->getSpriteForUnbuiltTemplate()) return unbuilt;
  if (const Sprite built = taskObject->getSpriteForBuildingChoice(0)) return built;
  return defaultSprite;
}

// ---- Starting a task

void UITaskScreen::completeTask(Ref<TaskObject> taskObject, int taskIndex) {
  if (!canInteract()) return;
  _bookPlayerName->interactable = false;

  // taskObject is not null here, because FillSlot hides the button of a task that has no place on
  // the map. With 2 pages and a price of 3 the leaf replaces the list and nothing is held, except
  // in demo mode, where the task starts regardless.
  if (Game::Player().Pages() < taskObject->pagesRequired && !Game::DEMO_MODE) {
    taskPaper->SetActive(false);
    StartRoutine(BringTutorial());
    return;
  }
  Game::playAudio(startButtonAudio);
  taskStarted = true;
  StartRoutine(PayAndStart(taskObject, taskIndex));
}

Routine UITaskScreen::PayAndStart(Ref<TaskObject> taskObject, int taskIndex) {
  constexpr float kFadeSeconds = 0.3f;

  Ref<ParticleVortexWonder> lastFlight;
  for (int page = 0; page < taskObject->pagesRequired; ++page) {
    lastFlight = ScriptHelpers::createPageEffectOnScreen(LandingPlace(taskIndex));
  }
  // Waits for the last page sent, not for each one. When the task costs nothing there is no
  // flight, and the wait is over at once.
  co_await Until([lastFlight] { return !lastFlight || lastFlight->reachedDestination; });
  // Held, not spent: they are the player's in every save until the task is done.
  Game::Player().HoldPages(taskObject->pagesRequired);

  co_await Over(kFadeSeconds, [this](float t) {
    hitboxCG->alpha = taskPaperCG->alpha = 1 - t;
    taskPaper->SetLocalScale(easeOutCubic(kOpenScale, kGoneScale, t));
  });
  co_await NextFrame();

  taskPaper->SetActive(false);
  _modalDialog->SetOpen(false);
  SetVisible(false);
  Map()->setMovementEnabled(true, false);
  // Comes last, when the book is hidden and the map can move again.
  taskObject->startTask();
}

// ---- Closing

void UITaskScreen::cancelTask() {
  if (!canInteract()) return;
  _bookPlayerName->interactable = true;
  // Either page may be showing, so both fade, side by side and for the same kLeaveSeconds.
  // CloseBook alone hides the canvas and frees the map.
  StartRoutine(CloseBook(taskPaper));
  StartRoutine(DismissTutorial());
}

// Closes the whole book and does not return to the list, as CloseBook puts away both pages.
void UITaskScreen::hideTutorialScreen() {
  if (canInteract() && taskTutorial->IsActive()) StartRoutine(CloseBook(taskTutorial));
}

Routine UITaskScreen::CloseBook(Node page) {
  windowAnimating = true;
  _modalDialog->SetOpen(false);
  co_await Over(kLeaveSeconds, [&](float t) {
    page->SetLocalScale(easeOutCubic(kOpenScale, kGoneScale, t));
    hitboxCG->alpha = page->Get<CanvasGroup>()->alpha = easeOutQuint(1, 0, t);
  });

  taskPaper->SetActive(false);
  taskTutorial->SetActive(false);
  SetVisible(false);
  Map()->showRPGHUD();
  Map()->setMovementEnabled(true, false);
  windowAnimating = false;
}

// ---- The leaf that says where pages come from

Routine UITaskScreen::BringTutorial() {
  constexpr float kArriveSeconds = 0.5f;
  // Two full sine waves in half a second. Width and height move in opposite directions and the
  // swing dies away: at t = 1/8 it is 0.1 * 0.67, a scale of about 1.07 by 0.93, and at t = 1 the
  // leaf rests at 1.
  constexpr float kWobbleRadians = 4 * std::numbers::pi_v<float>;
  constexpr float kWobbleSize = 0.1f;

  windowAnimating = true;
  taskTutorial->SetActive(true);
  co_await Over(kArriveSeconds, [this](float t) {
    const float wobble = std::sin(kWobbleRadians * t) * easeOutCubic(1, 0, t) * kWobbleSize;
    taskTutorial->SetLocalScale({1 + wobble, 1 - wobble, 1});
    taskTutorial->Get<CanvasGroup>()->alpha = easeOutQuint(0, 1, t);
  });
  windowAnimating = false;
}

// Removes the leaf alone; the canvas, the modal dialog and the map are left as they are.
Routine UITaskScreen::DismissTutorial() {
  windowAnimating = true;
  co_await Over(kLeaveSeconds, [this](float t) {
    taskTutorial->SetLocalScale(easeOutCubic(1, kGoneScale, t));
    taskTutorial->Get<CanvasGroup>()->alpha = easeOutQuint(1, 0, t);
  });
  taskTutorial->SetActive(false);
  windowAnimating = false;
}

void UITaskScreen::beginStoryOrRandomBattle() {
  if (!canInteract()) return;
  TaskController& tasks = *TaskController::instance;
  // On true the leaf fades and the book's canvas stays on; on false the whole book closes at once,
  // without animation.
  if (tasks.beginStoryOrRandomBattle()) {
    StartRoutine(DismissTutorial());
    return;
  }

  taskTutorial->SetActive(false);
  _modalDialog->SetOpen(false);
  SetVisible(false);
  Map()->showRPGHUD();
  const auto livesPanel = UIPanel_NoLives::instance;
  const bool offeringLives = livesPanel && livesPanel->Object()->IsActive();
  // The map stays still while the panel for lives is up or a battle is in progress.
  if (!offeringLives && !tasks.battleInProgress) Map()->setMovementEnabled(true, false);
}

// ---- A task that is found done while it is listed fades away, and those below close the gap.

Routine UITaskScreen::CollectReward(int taskIndex) {
  constexpr float kStepSeconds = 0.25f;

  collectingReward = true;
  const size_t listedBefore = ListedTasks().size();
  // Read before the pause, so the meter shows the share as it stood when the routine began, even
  // if it changes meanwhile.
  const float progress = TaskController::instance->getXPFillAmount();
  co_await Seconds(kStepSeconds);

  const size_t listedNow = std::min(ListedTasks().size(), slots.size());
  // Cut down to the whole percent here, where the book's opening rounds it.
  playerLevelMeter->fillAmount = progress;
  playerLevelPercent->text = fmt::format("{}%", static_cast<int>(100 * progress));
  co_await Over(kStepSeconds, [&](float t) { slots[taskIndex].group->alpha = 1 - t; });

  const Vec2 videoPlace = videoTask->AnchoredPosition();
  co_await Over(kStepSeconds, [&](float t) {
    for (size_t below = taskIndex + 1; below < slots.size(); ++below) {
      // If row 0 is done, row 1 moves to the place of row 0 and row 2 to that of row 1, while the
      // video task heads for the place after the last task still listed.
      slots[below].object->SetAnchoredPosition(glm::mix(taskPos[below], taskPos[below - 1], t));
    }
    videoTask->SetAnchoredPosition(glm::mix(videoPlace, taskPos[listedNow], t));
  });

  // Puts the slots back in their own places with the tasks shifted up by one. Each task reappears
  // where its row had just slid to, so the swap does not show.
  refreshTaskList();
  co_await Over(kStepSeconds, [&](float t) {
    // One task left, so new ones begin at listedBefore - 1: with three before and three now, only
    // slot 2 fades in; with two now, none does. The subtraction cannot wrap, as the finished task
    // was itself on the list.
    for (size_t added = listedBefore - 1; added < listedNow; ++added) slots[added].group->alpha = t;
  });
  collectingReward = false;
}

}  // namespace Vantu
