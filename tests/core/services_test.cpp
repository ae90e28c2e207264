/*
 * Checks the service registry, the injection of services into components, and the loggers.
 * Services are registered under one or more types, then looked up directly, through a lazy handle,
 * or by injection into declared fields. LogCapture collects the lines written while it is in
 * scope, and many tests compare them exactly, so the wording and number of log lines are part of
 * what is checked. The last tests do the same for channel, platform and breadcrumb loggers.
 */
#include <gmock/gmock.h>

#include "core/flow/scheduler.h"
#include "core/logging/breadcrumb_logger.h"
#include "core/logging/debug_logging.h"
#include "core/logging/platform_logger.h"
#include "core/services/random_service.h"
#include "core/services/service_components.h"
#include "core/services/singleton_controller.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using namespace Framework;
using Services::IScheduler;
using Services::SchedulerService;
using testing::ElementsAre;

class Gambler : public Component {
 public:
  Ref<IScheduler> _scheduler;
  Ref<IRandomService> _randomService;
  // Recorded on waking, so it shows whether injection came before the component woke.
  bool wokeWithServices = false;

 private:
  // The order matters: strict injection goes through the fields as listed and stops at the first
  // one missing.
  INJECTED_SERVICES(_scheduler, _randomService)

  void OnWake() override { wokeWithServices = _scheduler && _randomService; }
};

struct HighRoller : Gambler {
  Ref<IRandomService> _dice;
  // Injects the base's fields as well as its own.
  INJECTED_SERVICES_AND_BASE(Gambler, _dice)
};

TEST(Service, AProviderClassIsRegisteredUnderItselfAndItsServices) {
  LogCapture log;
  const auto host = ServiceComponents::Create();
  // One call makes two registrations: the class itself first, then the service it provides.
  const auto scheduler = Service::Register<SchedulerService>(host->AddChildComponent<SchedulerService>());
  EXPECT_THAT(log.lines, ElementsAre("#Services# Registered service `Services.SchedulerService`",
                                     "#Services# Registered service `Services.IScheduler`"));
  EXPECT_EQ(Service::Get<IScheduler>().Get(), static_cast<IScheduler*>(scheduler.Get()));
  EXPECT_EQ(scheduler->Object()->Path(), "SERVICES/IScheduler");
  EXPECT_EQ(host->GetService<IScheduler>(), scheduler);
  EXPECT_THAT(
      [&] { Service::Register<IScheduler>(scheduler); },
      testing::ThrowsMessage<std::logic_error>("Duplicate Service of type Services.IScheduler registered."));
  EXPECT_THROW(host->AddChildComponent<SchedulerService>(), std::logic_error);

  SchedulerService stranger;
  // Another instance cannot remove a registration that it does not hold.
  Service::Unregister<IScheduler>(&stranger);
  EXPECT_TRUE(Service::Has<IScheduler>());
  // Removes only this one type, so the entry under the provider class stays.
  Service::Unregister<IScheduler>(scheduler);
  EXPECT_FALSE(Service::Has<IScheduler>());
  EXPECT_TRUE(Service::Has<SchedulerService>());
}

TEST(Service, AMissingServiceWarnsAndALazyHandleRemembersIt) {
  LogCapture log;
  const auto early = Service::GetLazy<IRandomService>();
  EXPECT_FALSE(Service::Has<IRandomService>());
  EXPECT_FALSE(early.Value());
  // Has asks without logging, so the lookups so far leave a single warning.
  EXPECT_THAT(log.lines, ElementsAre("Service of type IRandomService not found"));
  Ref<IRandomService> required;
  EXPECT_THROW(Service::Get(required), MissingServiceException);

  RandomServiceProvider provider;
  Service::Register<IRandomService>(&provider);
  // The handle has remembered the miss and stays empty after registration, while a fresh query
  // finds the service.
  EXPECT_FALSE(early.Value());
  EXPECT_TRUE(Service::Query<IRandomService>([](auto& random) { return random.Evaluate(1); }));
}

TEST(Service, TheQuietFormRegistersUnderTheNamedTypeAlone) {
  LogCapture log;
  RandomServiceProvider random;
  // The type passed as a tag is the only one registered, and nothing is logged.
  Service::Register<RandomServiceProvider>(&random, std::type_identity<IRandomService>());
  EXPECT_FALSE(Service::Has<RandomServiceProvider>());
  EXPECT_EQ(Service::Get<IRandomService>(), &random);
  EXPECT_THROW(Service::Register<RandomServiceProvider>(&random, std::type_identity<IRandomService>()),
               std::logic_error);

  // Found, but not a scheduler: missing, and without the warning.
  Service::Register<RandomServiceProvider>(&random, std::type_identity<IScheduler>());
  EXPECT_TRUE(Service::Has<IScheduler>());
  EXPECT_FALSE(Service::Get<IScheduler>());
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(Service, TheHostRefusesAProviderThatIsNotWhatItClaims) {
  // Claims to provide a service it does not implement.
  struct Impostor : Component {
    using Provides = ServiceProvider<Impostor, IRandomService>;
  };
  const auto host = ServiceComponents::Create();
  EXPECT_THROW(host->AddChildComponent<Impostor>(), InvalidServiceAttributeException);
  // The refused provider must not leave an empty child behind.
  EXPECT_EQ(host->Object()->ChildCount(), 0);
}

TEST(Injection, StrictStopsAtAMissingServiceAndLenientGoesOn) {
  RandomServiceProvider random;
  Service::Register<IRandomService>(&random);
  const auto gambler = SceneObject::Create("Table")->Add<Gambler>();

  LogCapture log;
  EXPECT_THROW(InjectServices(gambler), MissingServiceException);
  // The random service is registered, but the scheduler comes first in the list and is missing, so
  // this field is never reached.
  EXPECT_FALSE(gambler->_randomService);
  EXPECT_EQ(log.lines.back(),
            R"(Missing service "Services.IScheduler" in field "_scheduler" of script "Gambler")");

  // While the app is not running, strict injection neither throws nor fills any field.
  SetAppRunning(false);
  InjectServices(gambler);
  EXPECT_FALSE(gambler->_randomService);

  SetAppRunning(true);
  // Lenient injection passes over the missing scheduler and goes on to fill the random service.
  InjectServices(gambler, Injection::Lenient);
  EXPECT_TRUE(gambler->_randomService);
}

TEST(Injection, ACopyWakesWithItsServicesAndPrefersThoseOnItsOwnObject) {
  const auto host = ServiceComponents::Create();
  Service::Register<IScheduler>(host->AddChildComponent<SchedulerService>());
  Service::Register<IRandomService>(host->AddChildComponent<RandomServiceProvider>());

  // The template carries its own random provider, which must win over the one registered by the
  // host.
  const auto roller = host->CreateChildAndInjectServices<HighRoller>(Template("Table", [](Node root) {
    root->Add<HighRoller>();
    root->Add<RandomServiceProvider>();
  }));
  EXPECT_TRUE(roller->wokeWithServices);
  EXPECT_EQ(roller->_dice, roller->Object()->Get<IRandomService>());
  // The copy is named after the component asked for, not after the template.
  EXPECT_EQ(roller->Object()->Name(), "HighRoller");
}

TEST(SingletonController, TheFirstOfANameStays) {
  const auto make = [](const char* name) {
    return SceneObject::Create(name)->Add<Vantu::SingletonController>();
  };
  const auto first = make("Music"), second = make("Music"), other = make("Light");
  // The duplicate is gone only after a frame. Names are what is compared, so the third controller
  // is unaffected.
  StepFrames(1);
  EXPECT_TRUE(first && other);
  EXPECT_FALSE(second);
}

TEST(ChannelLogger, WritesEachKindOfLine) {
  LogCapture log;
  const ChannelLogger logger("Save");
  logger.Info(std::optional<std::string>());
  logger.Warn("");
  // Warnings and errors write a second line without the channel tag, which is why k=5 appears
  // twice in the list below.
  logger.Error("k", 5);
  // A quarter to one decimal is a tie and rounds to the even digit, 0.2.
  logger.Info("{} {:.1f} {} {}", true, 0.25f, 1.5f, Vec2(1, -2));
  // Text without arguments is not treated as a format, so its braces survive.
  ChannelLogger("Services", "LANGUAGE").Info("{braces}");
  // A half channel is 127.5 of 255 and rounds up to 80 in hexadecimal.
  ChannelLogger("Player", Color{1, 0.5f, 0}).Info("hi");
  PlatformLogger().Info("k", 5);
  EXPECT_THAT(log.lines, ElementsAre("#Save# null", "#Save# empty", "", "#Save# k=5", "k=5",
                                     "#Save# True 0.2 1.5 (1, -2)", "#Services# [LANGUAGE] {braces}",
                                     "<color=#FF8000>#Player#</color>hi", "k:5"));

  logger.Error("failed", std::runtime_error("disk full"));
  EXPECT_THAT(log.lines.back(), testing::HasSubstr("disk full"));
}

TEST(ChannelLogger, DebugLinesAreWrittenAndEvaluatedOnlyInDebugBuilds) {
  LogCapture log;
  int evaluations = 0;
  // The increment is a side effect that shows whether the arguments were evaluated: once in a
  // debug build, not at all under NDEBUG.
  LOG_DEBUG(ChannelLogger("Board"), "turn", ++evaluations);
#ifdef NDEBUG
  EXPECT_EQ(evaluations, 0);
#else
  EXPECT_THAT(log.lines, ElementsAre("#Board# DEBUG: turn:1"));
#endif
}

TEST(BreadcrumbLogger, ReportsPathsThroughItsSections) {
  std::vector<std::string> crumbs;
  Vantu::BreadcrumbLogger logger(
      "A", [&](const auto& phase, const auto& step) { crumbs.push_back(phase + ":" + step); });
  logger.BeginSection("X");
  logger.BeginSection("W");
  // Replaces the innermost section: X/W becomes X/Y.
  logger.NextSection("Y");
  // Setting the phase already in force keeps the open sections, while the change to B below drops
  // them.
  logger.SetPhase("A");
  logger.Log("Z");
  // An empty step reports the path of the sections alone, A:X/Y.
  logger.Log("");
  logger.SetPhase("B");
  logger.Log("Z");
  EXPECT_THAT(crumbs, ElementsAre("A:X/Y/Z", "A:X/Y", "B:Z"));
  EXPECT_THROW(logger.EndSection(), std::out_of_range);
}

}  // namespace
