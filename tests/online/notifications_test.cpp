/*
 * Runs the Android notification handler against a local notification centre on a simulated clock.
 * The handler keeps its own records in the preferences store while the centre holds what the
 * device would show, and the tests compare the two after scheduling, cancelling, delivery and a
 * restart. The clock has to be set before the first handler is made, because a launch weighs the
 * stored times against the present.
 */
#include <gmock/gmock.h>

#include "core/storage/device_prefs_key_value_data_store.h"
#include "online/notifications/android_notification_handler.h"
#include "platform/services/local/local_notification_centre.h"
#include "support/frames.h"
#include "support/temporary_data_folder.h"

namespace {

using namespace std::chrono;
using namespace Services::Notification;
using Android::AndroidNotificationHandler;

class NotificationsTest : public testing::Test {
 protected:
  NotificationsTest() {
    WallClock::Simulate(kNoon);
    Launch();
  }

  // Destroys the old handler and builds a new one over the same store, which acts as a restart of
  // the game: only what was saved carries over.
  void Launch() { handler.emplace(&store, "small", "large", std::vector<NotificationChannel>{}); }

  static Notification At(UtcTime time, const char* category = Channels::kEnergy) {
    return {.title = "Title", .body = "Body", .category = category, .fireTime = time, .badge = 1};
  }
  // The identifier comes from the fire time alone, so this also finds notifications of another
  // category.
  static NotificationStatus StatusAt(UtcTime time) {
    return NotificationCentre::Get().StatusOf(At(time).GetHashCode());
  }

  static constexpr UtcTime kNoon = sys_days(2030y / January / 1) + 12h;
  // Members are destroyed in reverse order, so the handler goes before the store whose address it
  // holds.
  TemporaryDataFolder folder;
  DevicePrefsKeyValueDataStore store{"test"};
  std::optional<AndroidNotificationHandler> handler;
};

TEST_F(NotificationsTest, AreStoredWithTheirInstantAndAnIdMadeFromIt) {
  handler->Schedule(At(kNoon + 1h));
  // The day number is combined by exclusive or with the low and high halves of the nanosecond of
  // the day. 13:00 is 46,800 seconds, or 46,800,000,000,000 ns, which gives 21915 ^ 2036342784 ^
  // 10896.
  constexpr int kId = 21915 ^ static_cast<int>(46'800'000'000'000 & 0xFFFFFFFF) ^ (46'800'000'000'000 >> 32);
  EXPECT_EQ(store.Get(AndroidNotificationHandler::saveKey, ""),
            R"([{"identifier":)" + std::to_string(kId) +
                R"(,"notification":{"title":"Title","body":"Body","category":"energy",)"
                R"("fireTime":{"days":21915,"nanoOfDay":46800000000000},"badge":1,"alertType":7}}])");
}

TEST_F(NotificationsTest, AreCancelledByCategoryAndThoseOfOneInstantGoTogether) {
  handler->Schedule(At(kNoon + 1h));
  handler->Schedule(At(kNoon + 1h, Channels::kSale));
  handler->Schedule(At(kNoon + 2h, Channels::kSale));
  // The sale at the same instant shares the identifier of the energy notification and goes with
  // it, which leaves only the one two hours ahead.
  handler->CancelCategory(Channels::kEnergy, true);
  // Cancelling null leaves the remaining notification alone.
  handler->Cancel(nullptr, true);

  EXPECT_EQ(handler->Count(), 1);
  EXPECT_EQ(StatusAt(kNoon + 1h), NotificationStatus::NoRecord);
  EXPECT_EQ(StatusAt(kNoon + 2h), NotificationStatus::Scheduled);
}

TEST_F(NotificationsTest, OneThatFallsDueInPlayIsDeliveredOnce) {
  int delivered = 0;
  handler->Delivered += [&] { ++delivered; };
  handler->Schedule(At(kNoon + 1s));
  // Runs well past the due second, so a repeated delivery would show in the count.
  StepSeconds(3);
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(handler->Count(), 0);
  EXPECT_EQ(StatusAt(kNoon + 1s), NotificationStatus::Shown);
}

TEST_F(NotificationsTest, ALaunchSendsAgainOnlyThoseThatAreLostAndStillToCome) {
  for (const auto wait : {1h, 3h, 4h}) handler->Schedule(At(kNoon + wait));
  // Taken from the centre behind the handler's back, so its records still list them.
  for (const auto wait : {1h, 3h}) NotificationCentre::Get().CancelScheduled(At(kNoon + wait).GetHashCode());
  WallClock::Simulate(kNoon + 2h);
  Launch();

  // At 14:00 the one for 13:00 is past and is dropped, and the one for 15:00 is sent again. The
  // one for 16:00 is still with the centre and is not counted.
  EXPECT_EQ(handler->Count(), 1);
  EXPECT_EQ(StatusAt(kNoon + 1h), NotificationStatus::NoRecord);
  EXPECT_EQ(StatusAt(kNoon + 3h), NotificationStatus::Scheduled);

  // Unreadable records leave an empty handler instead of stopping the launch.
  store.Set(AndroidNotificationHandler::saveKey, std::string("[{damaged"));
  Launch();
  EXPECT_EQ(handler->Count(), 0);
}

}  // namespace
