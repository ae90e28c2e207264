/*
 * Checks how observable values, and the things built on them, announce changes and follow one
 * another. Most tests attach a recorder or a lambda, perform a short run of writes, then compare
 * what was heard, in order, with an exact list. The later tests apply the same pattern to gates,
 * stored properties, assets, lists and named contexts. A lambda that calls ADD_FAILURE stands for
 * an event that must not be raised at all.
 */
#include <gmock/gmock.h>

#include "core/observables/blockable_gate.h"
#include "core/observables/game_context_registry.h"
#include "core/observables/key_value_store_property.h"
#include "core/observables/observable_asset.h"
#include "core/observables/observable_list.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

namespace {

using namespace Framework;
using testing::ElementsAre;
using testing::Pair;

// Keeps the pairs in the order of the calls, so a test can check the sequence of events as well as
// their values.
struct Ear : Tracked {
  void Hear(float previous, float current) { heard.emplace_back(previous, current); }

  std::vector<std::pair<float, float>> heard;
};

TEST(Observable, RaisesOnlyRealChanges) {
  FloatProperty number(0);
  Ear ear;
  // The last argument asks for a call at once, with the current value as both halves of the pair,
  // which gives the leading (0, 0).
  number.Subscribe(&ear, &Ear::Hear, true);
  // Negative zero compares equal to zero, so this write is not heard.
  number = -0.0f;
  number = 2;
  // Raised by hand, the event repeats the current value on both sides: (2, 2).
  number.RaiseChangedEvent();
  number.Unsubscribe(&ear, &Ear::Hear);
  number = NAN;
  EXPECT_THAT(ear.heard, ElementsAre(Pair(0, 0), Pair(0, 2), Pair(2, 2)));

  // NaN is unequal to itself under ==, so a plain comparison would report a change here.
  number.Changed += [] { ADD_FAILURE() << "NaN over NaN is no change"; };
  number = NAN;
}

TEST(Observable, ANestedWriteFinishesBeforeTheOuterPairIsHeard) {
  PercentProperty share(0.25f);
  Ear ear;
  share.Subscribe(&ear, &Ear::Hear);
  // Clamping is a second write made while the first is being announced. Its pair (1.5, 1)
  // therefore reaches the ear before the outer (0.25, 1.5).
  share = 1.5f;
  EXPECT_EQ(share.Value(), 1);
  EXPECT_THAT(ear.heard, ElementsAre(Pair(1.5f, 1), Pair(0.25f, 1.5f)));

  EXPECT_THROW(PercentProperty(NAN), std::out_of_range);
  // Built without a starting value, the property does not clamp, so 2 stays 2.
  PercentProperty unclamped;
  unclamped = 2;
  EXPECT_EQ(unclamped.Value(), 2);
}

TEST(Observable, ADestroyedObjectCountsAsNone) {
  SceneObjectProperty selected(SceneObject::Create("Shed"));
  selected.Value()->Add<Component>();
  EXPECT_TRUE(GetComponent<Component>(selected));
  EXPECT_EQ(selected.ToString(), "Shed");

  Destroy(selected.Value());
  StepFrames(1);
  // Attached only after the object is gone: replacing a dead reference with null must count as no
  // change.
  selected.Changed += [] { ADD_FAILURE(); };
  selected = nullptr;
  EXPECT_FALSE(GetComponent<Component>(selected));
  EXPECT_EQ(selected.ToString(), "null");
}

TEST(Binding, FollowsOneSourceAtATime) {
  IntProperty redeals(2), other(0);
  BoolProperty hasRedeals;
  const auto isPositive = [](int count) { return count > 0; };
  hasRedeals.DataSource().Bind(redeals, isPositive);
  EXPECT_TRUE(hasRedeals);

  // A new binding replaces the old one. The 5 written to redeals would turn the property true if
  // the first binding were still in force.
  hasRedeals.DataSource().Bind(other.Select(isPositive));
  redeals = 5;
  EXPECT_FALSE(hasRedeals);
  other = 1;
  EXPECT_TRUE(hasRedeals);

  // Unbinding keeps the last value, so the property stays true when its former source drops to 0.
  hasRedeals.DataSource().Unbind();
  other = 0;
  EXPECT_TRUE(hasRedeals);
}

TEST(Binding, ASelectionStartsMappedThenBindsAndMapsEachChangeOnce) {
  IntProperty redeals(2);
  int calls = 0;
  const auto derived = redeals.Select([&](int count) {
    ++calls;
    return count * 10;
  });
  // Stored first, then mapped again by the binding's first call and by its refresh.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(derived->Value(), 20);
  redeals = 4;
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(derived->Value(), 40);
}

TEST(Binding, SurvivesEitherEndDyingAndAnUnbindFromWithin) {
  auto source = std::make_unique<IntProperty>(1);
  auto shortLived = std::make_unique<IntProperty>();
  IntProperty once, follower;
  for (IntProperty* each : {shortLived.get(), &once, &follower}) each->DataSource().Bind(*source);
  // The handler removes the binding while the source is still announcing 2, so the later 3 never
  // arrives, yet the other follower must still get it.
  once.Subscribe([&] { once.DataSource().Unbind(); });

  shortLived.reset();
  *source = 2;
  *source = 3;
  source.reset();
  // With the source gone, both calls must leave the follower at its last value, 3.
  follower.DataSource().Refresh();
  follower.DataSource().Unbind();
  EXPECT_EQ(once.Value(), 2);
  EXPECT_EQ(follower.Value(), 3);
}

TEST(BlockableGate, OpensWhenTheLastBlockerGoes) {
  Flow::BlockableGate gate(false);
  // Both hold 0, so they can be told apart only by address.
  const int first = 0, second = 0;
  gate.RemoveBlocker(&first);
  EXPECT_FALSE(gate);
  gate.AddBlocker(&first);
  // Adding the same blocker twice counts once: a single removal clears it.
  gate.AddBlocker(&first);
  gate.AddBlocker(&second);
  gate.RemoveBlocker(&first);
  EXPECT_FALSE(gate);
  gate.RemoveBlocker(&second);
  EXPECT_TRUE(gate);
}

TEST(KeyValueStoreProperty, KeepsItsValueInTheStoreUntilDisposed) {
  using Stored = KeyValueStoreProperty<std::optional<std::string>>;
  DevicePrefsKeyValueDataStore store("Shop");
  Stored pending(&store, "pending");
  EXPECT_TRUE(IsNullOrEmpty(pending));
  // Reading an absent key must not create it.
  EXPECT_FALSE(store.HasKey("pending"));

  pending = "gold_small";
  EXPECT_EQ(Stored(&store, "pending").Value(), "gold_small");
  pending = std::nullopt;
  pending.Dispose();
  // A write after Dispose no longer reaches the store, and the nullopt before it left no key
  // behind.
  pending = "gold_large";
  EXPECT_FALSE(store.HasKey("pending"));
}

TEST(ObservableAsset, AWriteRaisesOnlyTheTypedChange) {
  IntProperty original(1);
  ObservableAsset<int> asset(original);
  std::string heard;
  asset.Changed += [&] { heard += "untyped,"; };
  asset.Subscribe([&] { heard += "typed,"; });
  asset = 2;
  // Raising by hand reaches both kinds of listener, the untyped one first, while the write above
  // reached only the typed one.
  asset.RaiseChangedEvent();
  EXPECT_EQ(heard, "typed,untyped,typed,");
  EXPECT_EQ(asset.DataSource().Observable(), &original);
}

TEST(ObservableList, TellsOnlyOfSingleChanges) {
  ObservableList<int> list;
  std::vector<int> heard;
  list.Added += [&](const auto&, int item) { heard.push_back(item); };
  list.Removed += [&](const auto&, int item) { heard.push_back(-item); };
  list.Add(1);
  // Inserting several items is silent and leaves 2, 3, 1, so the removal at index 1 reports 3,
  // recorded as -3.
  list.Insert(0, std::vector{2, 3});
  list.RemoveAt(1);
  EXPECT_FALSE(list.Remove(9));
  EXPECT_THROW(list.Insert(3, 4), std::out_of_range);
  list.Clear();
  EXPECT_THAT(heard, ElementsAre(1, -3));
}

TEST(GameContextRegistry, SeveralNamesAskWhetherNoneIsOn) {
  using Names = std::vector<std::string>;
  Orvia::GameContextRegistry contexts;
  Orvia::NamedContext battle("battle", true);
  contexts.Register(battle);
  EXPECT_TRUE(contexts["battle"]);
  // A list of names is true when none of them is on, and the unregistered map counts as off.
  EXPECT_TRUE(contexts[Names{"map"}]);
  EXPECT_FALSE((contexts[Names{"map", "battle"}]));
  // An empty list is the exception: it answers false.
  EXPECT_FALSE(contexts[Names{}]);
  EXPECT_THROW(contexts.Register(battle), std::logic_error);
}

}  // namespace
