/*
 * Runs the local versions of the advert, remote configuration and report services, and the worker
 * threads, without any real server. Results arrive through callbacks that need a frame step, so
 * the tests act, step, and then compare what was heard. Services that write to disk get a
 * temporary data folder, which must outlive the calls that use it.
 */
#include <gmock/gmock.h>

#include "platform/device/network.h"
#include "platform/device/threads.h"
#include "platform/services/local/local_ad_network.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/local/local_report_uploader.h"
#include "platform/widgets/system/sheet.h"
#include "support/frames.h"
#include "support/offscreen.h"
#include "support/temporary_data_folder.h"

namespace {

using testing::ElementsAre;

// Takes an advert through load and show on construction, a frame apart, and logs its events in
// order. The handlers capture this, so the object must stay where it was built while the advert
// can still raise events.
struct WatchedAd {
  explicit WatchedAd(std::shared_ptr<FullScreenAd> made) : ad(std::move(made)) {
    ad->FailedToLoad += [this] { heard.push_back("no load"); };
    ad->FailedToShow += [this] { heard.push_back("no show"); };
    ad->Opening += [this] { heard.push_back("open"); };
    ad->LeavingApplication += [this] { heard.push_back("leave"); };
    ad->RewardEarned += [this] { heard.push_back("reward"); };
    ad->Closed += [this] {
      heard.push_back("close");
      // Gives up the reference from inside the advert's own event, so the advert must cope with
      // losing its owner while it is still raising Closed.
      ad.reset();
    };
    ad->Load();
    StepFrames(1);
    ad->Show();
    StepFrames(1);
  }

  std::vector<std::string> Press(LocalAdNetwork::Button button) {
    Sheets::Choose(Sheets::Top(), button);
    StepFrames(1);
    // Returns a copy, so the log can still be compared when Press is called on a temporary.
    return heard;
  }

  std::shared_ptr<FullScreenAd> ad;
  std::vector<std::string> heard;
};

TEST(LocalAds, RewardOnlyThePlayerWhoWatchesToTheEnd) {
  AdNetwork& network = AdNetwork::Get();
  EXPECT_THAT(WatchedAd(network.CreateRewarded("unit")).Press(LocalAdNetwork::kClose),
              ElementsAre("open", "close"));

  WatchedAd watched(network.CreateRewarded("unit"));
  StepSeconds(LocalAdNetwork::kAdSeconds + 0.1f);
  EXPECT_THAT(watched.Press(LocalAdNetwork::kClose), ElementsAre("open", "reward", "close"));

  EXPECT_THAT(WatchedAd(network.CreateInterstitial("unit")).Press(LocalAdNetwork::kLearnMore),
              ElementsAre("open", "leave", "close"));
  EXPECT_THAT(WatchedAd(network.CreateRewarded("")).heard, ElementsAre("no load", "no show"));
}

TEST(LocalAds, CoverTheGameUntilTheyAreDropped) {
  Offscreen screen;
  WatchedAd watched(AdNetwork::Get().CreateRewarded("unit"));
  StepSeconds(1.5f);
  screen.Save("advert");
  EXPECT_THAT(Sheets::Find(Sheets::Top())->message, testing::EndsWith("Your reward in 4"));

  // Dropping the last reference must take the advert's sheet down, with no button pressed and no
  // Closed event needed.
  watched.ad.reset();
  EXPECT_EQ(Sheets::Top(), Sheets::Id::None);
}

TEST(LocalRemoteConfig, CompletesEveryFetchAndKeepsTheLastGoodValues) {
  const TemporaryDataFolder folder;
  const auto launch = [] {
    // A new client for each launch means that a cached value can only have come from the data
    // folder, not from memory.
    LocalRemoteConfig client;
    std::string outcome;
    client.FetchCompleted += [&](ConfigResponse response) {
      outcome =
          fmt::format("{} {} {}", response.status, response.origin, client.Current()->GetInt("luck", 0));
    };
    client.Fetch({}, {});
    // Fetch must not call back before it returns; the answer comes with the next frame.
    EXPECT_EQ(outcome, "");
    StepFrames(1);
    return outcome;
  };

  ASSERT_TRUE(Files::Write(folder / LocalRemoteConfig::kServerFile, R"({"luck": 7})"));
  Network::SetReachability(Reachability::None);
  EXPECT_EQ(launch(), "Failed Default 0");
  Network::SetReachability(Reachability::Carrier);
  EXPECT_EQ(launch(), "Success Remote 7");
  ASSERT_TRUE(Files::Write(folder / LocalRemoteConfig::kServerFile, "[oops"));
  // The unreadable file fails the fetch, yet the 7 stored by the launch before it is still served,
  // now with the origin Cached.
  EXPECT_EQ(launch(), "Failed Cached 7");
}

TEST(LocalReports, AreKeptFewAndSmall) {
  const TemporaryDataFolder folder;
  constexpr int kFiled = 25;
  // Each report carries these 4 MiB twice, as a field and as an attachment. The 25 reports would
  // come to 200 MiB, far over the 16 MiB allowed below.
  const std::string huge(4 << 20, 'x');
  int sent = 0;
  for (int number = 0; number < kFiled; ++number) {
    const UserReport report{.fields = {{"saveData", huge}},
                            .attachments = {{.name = "a", .fileName = "a.txt", .contents = BytesOf(huge)}}};
    LocalReportUploader::Instance().Submit(report, [&](bool succeeded) { sent += succeeded; });
    StepFrames(1);
  }
  EXPECT_EQ(sent, kFiled);

  std::uintmax_t bytes = 0;
  int folders = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "reports")) {
    folders += entry.is_directory();
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  EXPECT_LE(folders, 10);
  EXPECT_LT(bytes, 16 << 20);
}

TEST(Workers, HandTheirResultsBackInTheNextFrameAndInOrder) {
  std::vector<std::string> order;
  const auto note = [&](std::string what) {
    order.push_back(MainThread::IsCurrent() ? what : "off the main thread");
  };
  // The call posted from inside the job is queued ahead of the job's own completion, hence "asked"
  // before "first". The second job throws, and its completion must run all the same.
  Workers::Run([&] { MainThread::Run([&] { note("asked"); }); }, [&] { note("first"); });
  Workers::Run([] { throw std::runtime_error("a job that fails"); }, [&] { note("second"); });

  EXPECT_THAT(order, testing::IsEmpty());
  StepFrames(1);
  EXPECT_THAT(order, ElementsAre("asked", "first", "second"));
}

}  // namespace
