/*
 * Checks the message hub, some signal constructors and the event subscription list by publishing
 * to small receivers and reading what they collected. Purse is the usual receiver: its gold and
 * jingle counts show which handlers ran and how often. Failures inside handlers are read from the
 * log, so a LogCapture has to exist before the publish or invoke that fails. The hub tolerates
 * changes to its subscribers during a publish, while the subscription list treats a change during
 * its walk as an error.
 */
#include <gmock/gmock.h>

#include "core/pooling/template_pooling.h"
#include "messaging/event_subscription_list.h"
#include "messaging/reclaim_pool_on_scene_transition.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "support/log_capture.h"

namespace {

using Signals::PlayerEarnedGold;
using Signals::PlayerSpentGold;
using testing::ElementsAre;
using testing::HasSubstr;

// Its handlers take the signal by reference, by value or not at all, and the hub accepts all three
// forms.
struct Purse : Tracked {
  void OnEarned(const PlayerEarnedGold& signal) { gold += signal.amount; }
  void OnSpent(PlayerSpentGold signal) { gold -= signal.amount; }
  void Jingle() { ++jingles; }

  int gold = 0;
  int jingles = 0;
};

TEST(MessageHub, KnowsASubscriberByReceiverAndHandler) {
  Purse first, second;
  Hub::Subscribe(&first, &Purse::OnEarned, &Purse::OnSpent);
  // The same receiver and handler again adds nothing: counted twice, the earnings would leave 10 +
  // 10 - 3 = 17 instead of 7.
  Hub::Subscribe(&first, &Purse::OnEarned);
  Hub::Subscribe(&second, &Purse::OnEarned);
  // One handler without a parameter serves both signal types, so one earning and one spending make
  // two jingles.
  Hub::Subscribe<PlayerEarnedGold, PlayerSpentGold>(&second, &Purse::Jingle);
  Hub::Publish(PlayerEarnedGold{10});
  Hub::Publish(PlayerSpentGold{3});
  // A hub object of its own shares no subscribers with the static calls, so these 100 reach
  // neither purse.
  MessageHub().Publish(PlayerEarnedGold{100});
  EXPECT_EQ(first.gold, 7);
  EXPECT_EQ(second.gold, 10);
  EXPECT_EQ(second.jingles, 2);

  // Takes away one handler and leaves the other: the next 10 are missed, but the 3 spent still
  // bring 7 down to 4.
  Hub::Unsubscribe(&first, &Purse::OnEarned);
  Hub::UnsubscribeAll(&second);
  Hub::Publish(PlayerEarnedGold{10});
  Hub::Publish(PlayerSpentGold{3});
  EXPECT_EQ(first.gold, 4);
  EXPECT_EQ(second.gold, 10);
  EXPECT_EQ(second.jingles, 2);
}

TEST(MessageHub, APublishWorksOnASnapshotAndSkipsTheDead) {
  Purse leaving, joining;
  auto doomed = std::make_unique<Purse>();
  // Subscribed first and so run first, this changes the subscribers while the publish is under
  // way.
  Hub::Subscribe<PlayerEarnedGold>([&] {
    Hub::Unsubscribe(&leaving, &Purse::OnEarned);
    Hub::Subscribe(&joining, &Purse::OnEarned);
    doomed.reset();
  });
  Hub::Subscribe(&leaving, &Purse::OnEarned);
  Hub::Subscribe<PlayerEarnedGold>(doomed.get(), [] { ADD_FAILURE() << "called after its receiver died"; });

  // The first publish still reaches the leaving purse and not yet the joining one; the second does
  // the reverse. Hence 1 and 10, not 11 for either.
  Hub::Publish(PlayerEarnedGold{1});
  Hub::Publish(PlayerEarnedGold{10});
  EXPECT_EQ(leaving.gold, 1);
  EXPECT_EQ(joining.gold, 10);
}

TEST(MessageHub, NestedPublishesFinishFirstAndFailuresStopNobody) {
  LogCapture log;
  std::string order;
  // The nested publish runs to its end before the outer one goes on, so "inner," is written ahead
  // of "outer".
  Hub::Subscribe<Signals::AppLaunch>([] { Hub::Publish(Signals::AppResumed{}); });
  Hub::Subscribe<Signals::AppLaunch>([] { throw std::runtime_error("broken"); });
  Hub::Subscribe<Signals::AppLaunch>([&] { order += "outer"; });
  Hub::Subscribe<Signals::AppResumed>([&] { order += "inner,"; });
  Hub::Publish(Signals::AppLaunch{});
  EXPECT_EQ(order, "inner,outer");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("broken"), "Exception publishing message: Signals+AppLaunch"));
}

TEST(Signals, ConstructorsThatDoMoreThanStore) {
  // Only one of the two prefixes is dropped for the id, while the name keeps both.
  const Signals::PlayerCompletedTask task(1, "TASK_TASK_SHED", 2, "oak", 30);
  EXPECT_EQ(task.taskId, "TASK_SHED");
  EXPECT_EQ(task.taskName, "TASK_TASK_SHED");

  EXPECT_THROW(Signals::TeamSelected(std::vector<Ref<Vantu::Card>>(5)), std::out_of_range);

  struct Tap {
    bool Succeeded = false;
  };
  const auto tap = std::make_shared<Tap>();
  Purse overruler;
  Hub::Subscribe<Signals::RecordUserAction<Tap>>(&overruler,
                                                 [&](const Signals::RecordUserAction<Tap>& record) {
                                                   EXPECT_TRUE(record.action->Succeeded);
                                                   record.action->Succeeded = false;
                                                 });
  // The constructor writes the outcome into the shared action before anyone is called. A
  // subscriber can still overrule it, and the change shows in tap because both point to the same
  // object.
  Hub::Publish(Signals::RecordUserAction(tap, true));
  EXPECT_FALSE(tap->Succeeded);

  const Action cancel = [] {};
  const Signals::ShowNativeDialogPrompt prompt("title", "text", "a", {}, "b", {}, "cancel", cancel);
  ASSERT_EQ(prompt.Buttons().size(), 3u);
  EXPECT_EQ(prompt.Buttons()[1].label, "b");
  EXPECT_EQ(prompt.Buttons()[2].action, cancel);
  EXPECT_EQ(prompt.CancelAction(), cancel);
}

TEST(Signals, ASceneChangeReclaimsPooledCopies) {
  const auto container = TemplatePooling::Get(TemplatePool::Get("Items"));
  container->Object()->Add<ReclaimPoolOnSceneTransition>();
  const auto coins = container->Get(Template("Coin", [](Node) {}));
  const Node coin = coins.Spawn(SceneObject::Create("Ground"));

  Hub::Publish(Signals::AppStageChanging{});
  // The coin is back in its pool rather than destroyed, which is why its parent can still be asked
  // for.
  EXPECT_EQ(coins.Pool().AllocatedCount(), 0);
  EXPECT_EQ(coin->Parent(), container->Object());
}

void FreeFunction() { ADD_FAILURE() << "free functions are skipped"; }

TEST(EventSubscriptionList, IsASetThatOutlastsAFailingCallback) {
  LogCapture log;
  Purse purse;
  EventSubscriptionList<Action> list;
  list.Add(&FreeFunction);
  list.Add([] { throw std::runtime_error("broken"); });
  list.Add({&purse, &Purse::Jingle});
  // An equal receiver and method count as the same entry, so one Invoke makes one jingle.
  list.Add({&purse, &Purse::Jingle});
  list.Invoke();
  EXPECT_EQ(purse.jingles, 1);
  EXPECT_EQ(log.Count("broken"), 1);

  list.Remove({&purse, &Purse::Jingle});
  // The free function and the throwing callback remain: Invoke skips the first, yet it is counted.
  EXPECT_EQ(list.Count(), 2);
}

TEST(EventSubscriptionList, AChangeDuringAWalkEndsItWithAnError) {
  Purse purse;
  EventSubscriptionList<Action> list;
  // The error leaves Invoke itself, unlike one thrown by a callback, and the purse after it is not
  // reached.
  list.Add([&] { list.Add([] {}); });
  list.Add({&purse, &Purse::Jingle});
  EXPECT_THROW(list.Invoke(), std::logic_error);
  EXPECT_EQ(purse.jingles, 0);
}

}  // namespace
