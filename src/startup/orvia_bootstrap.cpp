/*
 * Builds the game when the lifecycle begins and takes it down when it ends. Services come first,
 * then the canvas, the item pool and the quest types, and after them the game's state and its
 * save. While the app runs, it updates the player and the quest system, and publishes suspending
 * and resuming as signals.
 */
#include "startup/orvia_bootstrap.h"

#include <stdexcept>

#include "analytics/analytics_service.h"
#include "battle/sequence/quest_system.h"
#include "core/logging/channel_logger.h"
#include "core/pooling/template_pooling.h"
#include "core/services/service_components.h"
#include "game/creatures/creature_collection_asset.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/reclaim_pool_on_scene_transition.h"
#include "messaging/signals/app.h"
#include "player/player.h"
#include "ui/canvas/ui_master_canvas.h"

namespace Game = Vantu::Game;

namespace {

const Framework::ChannelLogger logger("Bootstrap");

}  // namespace

void OrviaBootstrap::OnBegin() {
  cachedServiceComponents = Framework::ServiceComponents::Create();
  RegisterServices();

  logger.Info("ui canvas");
  CreateMasterCanvas();
  CreateItemPool();
  ListQuestTypes();

  logger.Info("init game");
  Game::Initialise();
  Game::SetCreatureDefinitions(creatures->CreatureDefinitions());
  Game::SaveGame()->Initialise();
  // Published last, so that a listener finds the services registered and the save initialised.
  Hub::Publish(Signals::AppLaunch{});
}

void OrviaBootstrap::CreateMasterCanvas() {
  persistentCanvas = persistentCanvasTemplate.Instantiate()->Get<UIMasterCanvas>();
  Framework::Service::Register<UIMasterCanvas>(persistentCanvas);
}

void OrviaBootstrap::CreateItemPool() {
  Game::ItemPool = TemplatePooling::Get(itemPool);
  // A pool that already has the component keeps the one it has.
  Game::ItemPool->Object()->GetOrAdd<ReclaimPoolOnSceneTransition>();
}

void OrviaBootstrap::ListQuestTypes() {
  for (const auto& asset : config.questTypes) {
    // For a type already in the map, emplace changes nothing and reports false. A duplicate thus
    // stops the launch here, where it would otherwise be dropped in silence.
    if (!Game::questTypes.emplace(asset->type, asset).second) {
      throw std::logic_error(fmt::format("The battle type {} is described twice.", asset->type));
    }
  }
}

void OrviaBootstrap::OnUpdate() {
  Game::Player().Update();
  Game::QuestSystem().Update();
}

void OrviaBootstrap::OnSuspend() { Hub::Publish(Signals::AppSuspended{}); }

void OrviaBootstrap::OnResume() { Hub::Publish(Signals::AppResumed{}); }

void OrviaBootstrap::OnEnd() {
  Game::QuestSystem().Restore();
  Destroy(persistentCanvas);
  Framework::Service::Unregister<Services::IAnalytics>();
  Game::Destroy();
}

void OrviaBootstrap::ActivateDebugConsole() {
  // Made on the first call and kept, so that a later call adds no second console.
  if (!cachedDebugConsole) cachedDebugConsole = Template::Find("OrviaInGameDebugConsole").Instantiate();
}
