/*
 * Builds a one-step dialogue cutscene from a task's dialogue term and keeps it as the fallback
 * that Cutscene() returns when no custom one is set.
 */
#include "tasks/graph/task_definition_asset.h"

#include "core/services/service.h"
#include "game/scenes/game_stage.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/cutscenes/map_actions.h"

namespace Tasks {

TaskDefinitionAsset::Sequence TaskDefinitionAsset::GenerateDefaultCutscene() const {
  if (_defaultDialogueTerm.empty()) return nullptr;
  const auto sequence = std::make_shared<Sequencing::ActionSequence>();
  sequence->AddStep(std::make_shared<Orvia::Cutscene::Actions::CutsceneDialogueAction>(_defaultDialogueTerm));
  return sequence;
}

void TaskDefinitionAsset::CacheDefaultCutscene() {
  // Built once and then kept, so a term changed later has no effect. With an empty term it stays
  // null, and the next call tries again.
  if (!_defaultCutscene) _defaultCutscene = GenerateDefaultCutscene();
}

void TaskDefinitionAsset::PreviewCutscene() const {
  if (Orvia::GameStage::Current != GameStages::Map || !Cutscene()) return;
  Framework::Service::Try<Orvia::Services::ICutsceneService>(
      [this](auto& cutscenes) { cutscenes.PlayCutscene(Cutscene(), {}); });
}

}  // namespace Tasks
