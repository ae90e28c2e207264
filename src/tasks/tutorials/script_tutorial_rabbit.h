// The first battle: a letter wakes the heroine, the rabbit bolts, and a beetle and a bat teach her runs. The
// script's object is the rabbit.
#pragma once

#include "tasks/tutorials/script_object.h"

namespace Vantu {

class Script_Tutorial_Rabbit final : public ScriptObject {
 public:
  AudioClip exclamationAudio;
  AudioClip startButtonAudio;
  // How her head turns as she wakes; see FreeRoamController::playbackGyroRecording.
  std::string cameraLookAsset;
  Node letterHousing;
  // Its ClipPlayer, disabled at first, opens it.
  Node authorLetter;
  Node orviaTutorialCircle;

  void readAuthorLetter();

 private:
  Routine main() override;

  bool FindPlaces();
  void SetStage();
  Routine ReadLetter();
  Routine slideLetter();
  Routine WakeUp();
  Routine StartleRabbit();
  Routine WaitToReach(Node marker);
  Routine MeetBeetle();
  Routine TeachFirstRun();
  Routine TeachPicking();
  Routine RabbitJoins();
  Routine TeachLongRun();
  // Everyone on the path once the letter is open, and the first beetle and the first bat among them.
  void CountEnemies();

  Ref<ObjectiveEnemy> objectiveEnemy;
  Node _firstStop, _secondStop, _middleOfPath, _hidingPlace;
  Enemies _enemies, _beetle, _bat;
};

}  // namespace Vantu
