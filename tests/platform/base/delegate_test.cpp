/*
 * Checks weak references, comparable callbacks, events and enum names with a Bell that adds up its
 * rings. The totals tell which listeners an event reached and with what argument. Bell is Tracked,
 * which lets a Ref or an Event notice that it has been destroyed.
 */
#include "platform/base/delegate.h"

#include <gtest/gtest.h>

#include "platform/base/enum_names.h"
#include "platform/base/event.h"

namespace {

struct IBell {
  virtual ~IBell() = default;
  virtual void Ring(int times) = 0;
};

struct Bell : Tracked, IBell {
  void Ring(int times) override { rings += times; }
  void RingOnce() { ++rings; }
  int rings = 0;
};

void Silence(int) {}

BOOST_DEFINE_ENUM_CLASS(Metal, Brass, Tin)

TEST(Ref, IsFalseOnceItsTargetIsGoneEvenWhenTheMemoryIsReused) {
  std::optional<Bell> bell(std::in_place);
  const Ref<IBell> ref = static_cast<IBell*>(&*bell);
  EXPECT_EQ(ref.As<Bell>(), &*bell);

  // Destroys the first bell and builds another at the same address, so comparing addresses alone
  // would take the new one for the old target.
  bell.emplace();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(ref, Ref<Bell>{});
  EXPECT_THROW(ref->Ring(1), std::logic_error);
}

TEST(Delegate, ComparesByReceiverAndOperation) {
  using Ringer = Delegate<void(int)>;
  Bell one, other;
  EXPECT_EQ(Ringer(&one, &Bell::Ring), Ringer(&one, &Bell::Ring));
  EXPECT_NE(Ringer(&one, &Bell::Ring), Ringer(&other, &Bell::Ring));
  EXPECT_NE(Ringer(&one, &Bell::Ring), Ringer(&one, &Bell::RingOnce));
  EXPECT_EQ(Ringer(&Silence), Ringer(Silence));

  const auto closure = [] {};
  // Closures cannot be compared, so only copies of one delegate are equal; wrapping the same
  // closure again gives a different one.
  const Ringer kept = closure;
  EXPECT_EQ(kept, Ringer(kept));
  EXPECT_NE(kept, Ringer(closure));
}

TEST(Event, SurvivesWhatItsListenersDoToIt) {
  auto event = std::make_unique<Event<int>>();
  auto doomed = std::make_unique<Bell>();
  // The first listener changes the list, destroys a later receiver and then the event itself, all
  // during the call. The call still goes by the list it began with: removed gets its 2, late gets
  // nothing, and the destroyed bell is passed over.
  Bell removed, late;
  *event += [&] {
    *event -= {&removed, &Bell::Ring};
    *event += {&late, &Bell::Ring};
    doomed.reset();
    event.reset();
  };
  *event += {doomed.get(), &Bell::Ring};
  *event += {&removed, &Bell::Ring};

  (*event)(2);
  EXPECT_EQ(removed.rings, 2);
  EXPECT_EQ(late.rings, 0);
}

TEST(EnumNames, GoBothWays) {
  // A value without a name is written as its number.
  EXPECT_EQ(fmt::format("{} {}", Metal::Tin, static_cast<Metal>(7)), "Tin 7");
  EXPECT_EQ(ParseEnum<Metal>("Tin"), Metal::Tin);
  EXPECT_EQ(ParseEnum<Metal>("tin"), std::nullopt);
}

}  // namespace
