/*
 * Gives a scene its bootstrap loader and game stage, and adds the manager object and the loading
 * screen only while BootstrapLoader::IsLoaded is still false. The manager object also carries the
 * performance, card language, advertising and developer parts. The staging scene, registered here,
 * gets a loader alone.
 */
#include "content/startup/scene_basics.h"

#include "board/cards/localize_cards.h"
#include "content/analytics/analytics_content.h"
#include "content/developer/developer_panel.h"
#include "content/startup/loading_screen.h"
#include "game/device/performance_service.h"
#include "game/scenes/game_stage.h"
#include "game/scenes/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "startup/bootstrap_loader.h"
#include "startup/game_manager.h"

namespace {

void AddGameManager(Node root) {
  const Node object = root->AddChild("GameManager");
  object->Add<Vantu::GameManager>();

  const auto performance = object->Add<PerformanceService>();
  performance->snapshottingFeature = Resources::Load<FeatureAsset>("Snapshotting");
  performance->useBloom = Resources::Load<FeatureAsset>("Bloom");

  object->Add<LocalizeCards>()->_decksByLanguage = {
      {DeckFormats::English, {"en-GB", "en-US"}},
      {DeckFormats::French, {"fr-FR"}},
      {DeckFormats::German, {"de-DE"}},
      {DeckFormats::Russian, {"ru-RU"}},
  };
  AddAdsAndAttributionUpkeep(object);
  AddDeveloperTools(object);
}

const ContentRegistration kStagingScene([] {
  Scenes::Register(SceneNames::kStaging,
                   [](Node root) { root->AddChild("BootstrapLoader")->Add<BootstrapLoader>(); });
});

}  // namespace

void AddSceneBasics(Node root, GameStages stage) {
  root->AddChild("BootstrapLoader")->Add<BootstrapLoader>();
  root->AddChild("GameStage")->Add<Orvia::GameStage>(stage);
  // The flag is read after this call has added its own loader. Were adding a loader to set it at
  // once, the manager and the loading screen would be skipped.
  if (BootstrapLoader::IsLoaded) return;
  AddGameManager(root);
  AddLoadingScreen(root);
}
