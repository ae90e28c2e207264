// Which of two copies of one game wins, told as the histories that made them: every copy is made by the save
// service, as a device makes it, and the two are weighed as the game weighs them when it meets the cloud's.
#include <gmock/gmock.h>

#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service_provider.h"
#include "platform/device/files.h"
#include "platform/scene/scene_object.h"
#include "platform/time/wall_clock.h"

namespace {

using Orvia::SaveGameData;
using Provider = Orvia::Services::SaveGameServiceProvider;

// What the game in these histories holds.
struct Progress {
  int battles = 0;
  int tasks = 0;
  int gold = 0;
};

const Progress kBase{4, 2, 718};

// One device at a time: the data folder holds whichever copy the device in the story holds.
struct Devices : testing::Test {
  void SetUp() override {
    service = SceneObject::Create("Save")->Add<Provider>();
    service->Register(
        [this](SaveGameData& data, bool) {
          data.player = std::make_shared<Orvia::PlayerSaveData>(
              Orvia::PlayerSaveData{.gold = now.gold, .battleIndex = now.battles});
          data.task = std::make_shared<Orvia::TaskSaveData>();
          for (int task = 0; task < now.tasks; ++task)
            data.task->completedTasks.emplace_back(std::to_string(task), 0);
        },
        [this](const SaveGameData& data) {
          now = {data.player->battleIndex, static_cast<int>(data.task->completedTasks.size()),
                 data.player->gold};
        });
    service->Initialise();
  }

  static std::string OnDisk() { return Files::Read(Provider::SaveGamePath()).value(); }

  // The device holds this copy, as when it started from it.
  void Hold(const std::string& copy) {
    ASSERT_TRUE(Files::Write(Provider::SaveGamePath(), copy));
    ASSERT_TRUE(service->LoadLocal());
  }

  // Plays on from the copy, saving at each step; the copy the device then holds.
  std::string PlayOn(const std::string& copy, std::initializer_list<Progress> steps) {
    Hold(copy);
    for (const Progress& step : steps) {
      now = step;
      service->Save(false);
    }
    return OnDisk();
  }

  // A save at each of these many spends of one gold.
  std::string Spend(const std::string& copy, int times) {
    Hold(copy);
    for (int spend = 0; spend < times; ++spend) {
      --now.gold;
      service->Save(false);
    }
    return OnDisk();
  }

  // Another install on the account, that starts a new game, takes the cloud's copy up and saves as it starts.
  std::string TakeUp(const std::string& cloud) {
    Hold(NewGame());
    EXPECT_TRUE(service->LoadRemote(cloud));
    service->Save(false);
    return OnDisk();
  }

  std::string NewGame() { return PlayOn(Provider::ToJson(SaveGameData::Create()), {{}}); }

  // What the device holds after it has weighed its copy against the cloud's.
  std::string Weigh(const std::string& device, const std::string& cloud) {
    Hold(device);
    EXPECT_TRUE(service->LoadRemote(cloud));
    return OnDisk();
  }

  Ref<Provider> service;
  Progress now;
};

std::string FromBeforeCopiesWereNamed(const Progress& progress, std::string_view line = "") {
  const auto save = SaveGameData::Create();
  save.player->gold = progress.gold;
  save.player->battleIndex = progress.battles;
  for (int task = 0; task < progress.tasks; ++task)
    save.task->completedTasks.emplace_back(std::to_string(task), 0);
  std::string text = Provider::ToJson(save);
  if (!line.empty()) text.insert(text.find(R"("mapController")"), fmt::format(R"("saveLine":{},)", line));
  return text;
}

TEST_F(Devices, TheCopyThatCarriedOnFromTheOtherWinsAndAnyOtherTwoAreWeighedByProgress) {
  const std::string s = PlayOn(NewGame(), {{1, 1, 100}, {2, 1, 300}, {3, 2, 500}, kBase});
  const std::string spent = PlayOn(s, {{4, 2, 668}});

  // A second install takes the copy up: it changes nothing, or plays on.
  const std::string takenUpUnchanged = TakeUp(s);
  const std::string secondInstallSpent = PlayOn(takenUpUnchanged, {{4, 2, 600}});
  const std::string secondInstallWon = PlayOn(takenUpUnchanged, {{5, 2, 600}});

  // A copy of the data folder wins a battle in a few saves, while the first makes many without one.
  const std::string copiedFolder = PlayOn(s, {{4, 3, 700}, {5, 3, 710}, {5, 3, 780}});
  std::string manySaves = s;
  for (int save = 1; save <= 25; ++save) manySaves = PlayOn(manySaves, {{4, 2, 718 + save}});
  const std::string copiedFolderTakenUp = Weigh(manySaves, copiedFolder);

  // The main file is lost to the backup, before the cloud's copy of it or after.
  const std::string s3 = PlayOn(s, {{4, 2, 800}});
  const std::string s4Won = PlayOn(s3, {{5, 2, 800}});
  const std::string s4Spent = PlayOn(s3, {{4, 2, 750}});
  const std::string s3Again = PlayOn(s3, {{4, 2, 810}});

  // Three installs in turn, each taking up the last one's copy.
  const std::string x3 = PlayOn(s, {{4, 2, 900}, {4, 2, 910}, {4, 2, 920}});
  const std::string x5 = PlayOn(x3, {{4, 2, 930}, {4, 2, 940}});
  const std::string y6 = PlayOn(TakeUp(x5), {{4, 2, 100}});
  const std::string z2 = PlayOn(TakeUp(y6), {{4, 2, 90}, {4, 2, 80}});

  // Two devices each play on from one copy.
  const std::string x1 = PlayOn(s, {{4, 2, 650}});
  const std::string y1Richer = PlayOn(s, {{4, 2, 690}});
  const std::string y1Tied = PlayOn(s, {{4, 2, 640}, {4, 2, 650}});
  const std::string y1Further = PlayOn(s, {{5, 0, 10}});

  // From before copies were named, with a line or none, then on this version.
  const std::string old = FromBeforeCopiesWereNamed(kBase);
  const std::string oldSpent = PlayOn(old, {{4, 2, 600}});
  const std::string oldOnALine = FromBeforeCopiesWereNamed(
      kBase, R"({"began":1700000000000,"saves":40,"branchedFromLine":0,"branchedFromSave":0})");
  const std::string oldOnALineSpent = PlayOn(oldOnALine, {{4, 2, 600}});

  // Spent further back than a save remembers, and as far back as it does.
  const std::string longAgo = PlayOn(s, {{4, 2, 1000}});
  const std::string spentPastRemembering = Spend(longAgo, 257);
  const std::string spentAsFarAsRemembered = Spend(longAgo, 256);

  enum Winner { kDevice, kCloud };
  const struct {
    const char* history;
    const std::string& device;
    const std::string& cloud;
    Winner wins;
  } cases[] = {
      {"spent offline after uploading", spent, s, kDevice},
      {"a second install took the copy up unchanged and uploaded it", spent, takenUpUnchanged, kDevice},
      {"a second install took the copy up and spent less", spent, secondInstallSpent, kDevice},
      {"a second install took the copy up and won a battle", spent, secondInstallWon, kCloud},
      {"behind: another install carried on from the device's copy, spending", s, secondInstallSpent, kCloud},
      {"a copy of the data folder won a battle, this one made many saves", manySaves, copiedFolder, kCloud},
      {"the copy of the data folder meets its own copy taken up", copiedFolder, copiedFolderTakenUp, kDevice},
      {"a backup restored, then one save", s3Again, s4Won, kCloud},
      {"a backup restored, no save yet", s3, s4Spent, kCloud},
      {"three installs in turn", x3, z2, kCloud},
      {"two devices each played on, the cloud's richer", x1, y1Richer, kCloud},
      {"two devices each played on, tied", x1, y1Tied, kDevice},
      {"two devices each played on, the cloud's a battle further", x1, y1Further, kCloud},
      {"two devices each played on, the device's a battle further", y1Further, x1, kDevice},
      {"old saves, one game", old, old, kDevice},
      {"an old save, then a spend", oldSpent, old, kDevice},
      {"an old save on a line, then a spend", oldOnALineSpent, oldOnALine, kDevice},
      {"the cloud's an old save, further on", oldSpent, FromBeforeCopiesWereNamed({5, 0, 0}), kCloud},
      {"spent further back than a save remembers", longAgo, spentPastRemembering, kDevice},
      {"spent as far back as a save remembers", longAgo, spentAsFarAsRemembered, kCloud},
  };
  for (const auto& [history, device, cloud, wins] : cases) {
    EXPECT_EQ(Weigh(device, cloud), wins == kDevice ? device : cloud) << history;
  }
}

// Taken up, the cloud's copy is this device's as it stands; the device carries on from it, and so may the one
// that made it, so the next save of each is weighed against the other's by progress, either way round.
TEST_F(Devices, ACopyTakenUpIsKeptAsItStandsAndBothDevicesCarryOnFromIt) {
  const std::string cloud = PlayOn(NewGame(), {{1, 0, 50}, {2, 1, 300}});
  Hold(NewGame());
  ASSERT_TRUE(service->LoadRemote(cloud));
  EXPECT_EQ(OnDisk(), cloud);
  service->Save(false);
  EXPECT_EQ(OnDisk(), cloud) << "A save that changed nothing is the copy it was";

  now.gold = 200;
  service->Save(false);
  const std::string here = OnDisk();
  const std::string there = PlayOn(cloud, {{2, 1, 250}});
  EXPECT_EQ(Weigh(here, there), there);
  EXPECT_EQ(Weigh(there, here), there);

  // With no save at all, the copy is taken as it stands too.
  std::filesystem::remove(Provider::SaveGamePath());
  std::filesystem::remove(Provider::SaveGamePathBackup());
  ASSERT_TRUE(service->LoadRemote(there));
  EXPECT_EQ(OnDisk(), there);
}

// A clock set before 1970 makes times before 1970, and each is a time: every save reads back, and the
// history, made of the game and nothing of the clock, is the same whatever the clock says.
TEST_F(Devices, EverySaveReadsBackWhateverTheClockSays) {
  const auto playUnder = [this](std::chrono::milliseconds clock) {
    WallClock::Simulate(UtcTime(clock));
    std::vector<std::string> copies{NewGame()};
    for (int battle = 1; battle <= 3; ++battle)
      copies.push_back(PlayOn(copies.back(), {{battle, 0, battle * 10}}));
    return copies;
  };
  const std::vector<std::string> before1970 = playUnder(std::chrono::milliseconds(-86'400'000));
  for (const std::string& copy : before1970) {
    SaveGameData read;
    EXPECT_TRUE(Provider::TryParseSnapshot(copy, read)) << copy;
  }
  EXPECT_EQ(before1970, playUnder(std::chrono::milliseconds(1'800'000'000'000)));
}

}  // namespace
