// Puts the game together: makes and registers every service, readies the hub, and loads the save.
#pragma once

#include <memory>
#include <vector>

#include "game/config/quest_type_asset.h"
#include "platform/scene/template.h"
#include "startup/app_lifecycle.h"

class CreatureCollectionAsset;
class TemplatePool;
class UIMasterCanvas;

namespace Framework {
class ServiceComponents;
}

// Content fills the public fields, and they must be set before OnBegin() reads them.
class OrviaBootstrap : public AppLifecycle {
 public:
  // Its questTypes must not name a type twice, or OnBegin() throws.
  Orvia::GameConfigAsset config;
  std::shared_ptr<const CreatureCollectionAsset> creatures;
  std::shared_ptr<const TemplatePool> itemPool;
  // Must carry a UIMasterCanvas, which is registered as a service once the copy is made.
  Template persistentCanvasTemplate;

  // The services that content sets up, each with its provider on the root.
  Template hapticService;
  Template langaugeService;
  Template localisationService;
  Template cardService;
  Template saveGameServiceTemplate;
  Template audioServiceTemplate;
  Template storePurchasingServiceTemplate;
  Template pricingServiceTemplate;
  Template salesServiceTemplate;
  Template appsFlyerServiceTemplate;
  Template adMobServiceTemplate;
  Template notificationServiceTemplate;
  Template socialPlatformsService;
  Template internetServiceTemplate;
  Template playFabServiceTemplate;
  Template authenticationServiceTemplate;
  Template cutsceneServiceTemplate;
  Template tasksServiceTemplate;
  Template prizeWheelService;
  Template surveyServiceTemplate;
  // Each has an ISdkIntegration on its root.
  std::vector<Template> miscSdkTemplates;

  void ActivateDebugConsole();

 private:
  void OnBegin() override;
  void OnEnd() override;
  void OnSuspend() override;
  void OnResume() override;
  void OnUpdate() override;

  // In orvia_bootstrap_services.cpp.
  void RegisterServices();
  // The steps of RegisterServices(), declared in the order in which it runs them. Moving one may
  // make a service wake before another that it needs.
  void RegisterFoundations();
  void RegisterAnalytics();
  void RegisterOutsideServices();
  void RegisterUserPrompts();
  void RegisterPlayerServices();
  void RegisterAccount();
  void RegisterStory();
  void RegisterAnalyticsDispatchers();
  void RegisterMiscSdks();

  // Four ways to make a service: a new component, a copy of a template, a copy with services
  // injected, and an object that is no component. Their bodies stand in
  // orvia_bootstrap_services.cpp, so only that file can instantiate them.
  template <class T>
  Ref<T> New();
  template <class T>
  Ref<T> Copy(const Template& source);
  template <class T>
  Ref<T> CopyAndInject(const Template& source);
  template <class T, class... Args>
  Ref<T> Plain(Args&&... args);

  void CreateMasterCanvas();
  void CreateItemPool();
  void ListQuestTypes();

  // Must exist before RegisterServices() runs, since New() and both kinds of copy put their
  // objects under it.
  Ref<Framework::ServiceComponents> cachedServiceComponents;
  Ref<UIMasterCanvas> persistentCanvas;
  // Empty until ActivateDebugConsole() is first called.
  Node cachedDebugConsole;
  // The services that are no components.
  std::vector<std::shared_ptr<void>> _plainServices;
};
