// The book of tasks. It lists those that are open, and takes their pages; to a player who is short of pages
// it shows a leaf that says where they are won.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class ModalDialog;
class UILabelButton;
class UITaskMenuItem;

namespace Signals {
struct UserChangedPlayerName;
}

namespace Vantu {

class TaskObject;

class UITaskScreen : public ListeningComponent {
 public:
  struct Slot {
    Node object;
    Ref<CanvasGroup> group;
    Ref<Image> thumbnail;
    Ref<Label> description;
    Ref<Button> button;
    Ref<Label> buttonText;
  };

  static inline Ref<UITaskScreen> instance;

  void show();
  void refreshTaskList();
  void SetVisible(bool visible);
  std::string PlayerName() const;
  void SetPlayerName(const std::string& name);
  void changePlayerName();

  // The four below do nothing while this is false.
  bool canInteract() const { return !taskStarted && !windowAnimating && !collectingReward; }
  void completeTask(Ref<TaskObject> taskObject, int taskIndex);
  void cancelTask();
  void beginStoryOrRandomBattle();
  void hideTutorialScreen();

  Ref<Canvas> _canvas;
  Ref<ModalDialog> _modalDialog;
  Ref<CanvasGroup> hitboxCG;
  // Each page has a CanvasGroup.
  Node taskPaper;
  Node taskTutorial;

  Ref<UILabelButton> _bookPlayerName;
  Ref<Label> playerLevel;
  Ref<Label> playerLevelPercent;
  Ref<Image> playerLevelMeter;
  std::vector<Slot> slots;
  Node videoTask;
  Ref<UITaskMenuItem> _moreLevelsTask;
  Sprite defaultSprite;
  AudioClip showTaskPanelAudio;
  AudioClip startButtonAudio;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnNameChanged(const Signals::UserChangedPlayerName& signal);

  void ShowProgress(float share);
  void FillSlot(int index, const std::string& task);
  Sprite ThumbnailOf(Ref<TaskObject> taskObject) const;

  Routine PayAndStart(Ref<TaskObject> taskObject, int taskIndex);
  Routine CloseBook(Node page);
  Routine BringTutorial();
  Routine DismissTutorial();
  Routine CollectReward(int taskIndex);

  Ref<CanvasGroup> taskPaperCG;
  // Of each slot, and then of videoTask.
  std::vector<Vec2> taskPos;
  // Set until the book is next opened.
  bool taskStarted = false;
  bool windowAnimating = false;
  bool collectingReward = false;
};

}  // namespace Vantu
