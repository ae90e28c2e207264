/*
 * Drives the player's state through the running game and checks it by its getters, by the save
 * data it generates and by the save file itself. A test that needs a past writes a save first and
 * boots from it, since the boot is what reads the file; the others boot a new player. Both ways
 * hand back the game's own player, so changes made through the reference are what the game saves.
 * Time is simulated: a test that cares sets the clock before booting and moves it afterwards.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "core/services/service.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service_provider.h"
#include "messaging/records/reward_contents.h"
#include "messaging/signals/battle.h"
#include "online/notifications/notification_handler.h"
#include "platform/device/translations.h"
#include "platform/math/scalars.h"
#include "support/booted_game.h"
#include "team/card.h"
#include "team/team_slots.h"

namespace {

using namespace Vantu;
using namespace std::chrono_literals;
using Saves = Orvia::Services::SaveGameServiceProvider;
using testing::ElementsAre;

// Reads the file anew at each call and returns a copy, so a value taken earlier does not follow
// later saves. There must be a save with a player in it.
Orvia::PlayerSaveData OnDisk() { return *SaveGameJsonSerializer::FromFile(Saves::SaveGamePath()).player; }

// Taken from freshly generated save data, not from the file, so no save is needed before it.
Player::Names Team() { return Game::Player().GenerateSaveData(false).team; }

// The members are pasted into the object as they are, after a comma: they must be valid JSON
// members, at least one, without outer braces. A failed write is reported by EXPECT, because
// ASSERT cannot be used in a function that returns a value.
Player& BootFrom(std::string_view extraMembers) {
  const std::string save =
      fmt::format(R"({{"activeObjectives":[],"completedObjectives":[],{}}})", extraMembers);
  EXPECT_TRUE(Files::Write(Saves::SaveGamePath(), save));
  BootGame();
  return Game::Player();
}

Player& BootNew() {
  BootGame();
  return Game::Player();
}

TEST(Player, LivesComeBackByTheLocalClock) {
  WallClock::Simulate(kBootTime, 120min);
  Player& player = BootNew();
  ASSERT_EQ(player.MaxLives(), 5);
  // A new player's first battles cost no life: the lives stay full until the index is moved on
  // below.
  player.SpendEnergy(1, EnergyUsages::EnterBattle);
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "Full");

  player.ForceBattleIndex(2);
  EXPECT_TRUE(player.TrySpendEnergy(1, EnergyUsages::EnterBattle));
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "30:00");
  // The timer is kept in local time: 120 minutes of offset and 30 for the one missing life make
  // 150.
  EXPECT_EQ(player.getTimerZeroTime("lives").Seconds(), EpochTimestamp(kBootTime + 150min).Seconds());
  // Four lives are left, so five are refused and none is taken.
  EXPECT_FALSE(player.TrySpendEnergy(5, EnergyUsages::EnterBattle));

  // Unlike TrySpendEnergy, this takes what there is: nine from four stops at none.
  player.SpendEnergy(9, EnergyUsages::EnterBattle);
  EXPECT_EQ(player.getLives(), 0);
  // At 1800 seconds a life, three have come back by 5400 and the fourth is due at 7200, one second
  // from now.
  WallClock::Simulate(kBootTime + 7199s, 120min);
  EXPECT_EQ(player.getLives(), 3);
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "00:01");

  // Three and nine would be twelve; the maximum of five holds. The observed value is read after a
  // frame has run.
  player.IncreaseEnergy(9);
  StepFrames(1);
  EXPECT_EQ(player.energy.Value(), 5);
}

// As after a flight west.
TEST(Player, FullLivesStayFullWhenTheClockIsPutBack) {
  WallClock::Simulate(kBootTime + 2h, 120min);
  Player& player = BootNew();
  player.ForceBattleIndex(2);
  // Spent and given back, so that the lives have had a timer. If an end at this later clock still
  // counted after the clock goes back two hours, four lives would seem to be missing.
  player.SpendEnergy(2, EnergyUsages::EnterBattle);
  player.IncreaseEnergy(2);
  WallClock::Simulate(kBootTime, 120min);
  EXPECT_EQ(player.getLives(), 5);
  EXPECT_EQ(player.getTimeToNextLifeAsString(), "Full");
}

TEST(Player, CannotSpendWhatItHasNotGot) {
  Player& player = BootNew();
  const int gold = player.getGold();
  EXPECT_FALSE(player.spendGold(gold + 1));
  EXPECT_FALSE(player.spendPages(1));
  // The whole sum can still be spent, so the refused attempt took nothing, and the lifetime total
  // shows that it was not counted either.
  EXPECT_TRUE(player.spendGold(gold));
  EXPECT_EQ(player.stats.lifetime.goldSpent, gold);

  player.addBoost("zest", 2);
  // A refusal leaves both boosts in place for the next line, and a boost used up drops out of the
  // save altogether instead of staying at zero.
  EXPECT_FALSE(player.removeBoost("zest", 3));
  EXPECT_TRUE(player.removeBoost("zest", 2));
  EXPECT_THAT(player.GenerateSaveData(false).boosts, testing::IsEmpty());

  player.SetRedeals(-3);
  EXPECT_EQ(player.Redeals(), 0);
  EXPECT_FALSE(player.hasRedeals);
}

TEST(Player, UnlockedCardsFillTheTeamByPosition) {
  Player& player = BootNew();
  const Ref<Card> locked = player.getLockedCardWithName("walrus");
  // The name is matched whatever its case, and the very card that was locked is handed back.
  EXPECT_EQ(player.unlockCard("Walrus"), locked);
  EXPECT_FALSE(player.getLockedCardWithName("walrus"));
  EXPECT_EQ((*player.teamSlots)[1].Member().suit, Suits::Clubs);

  // The walrus is unlocked a second time and must not count twice: with orvia that makes five
  // cards. The team has four places, so the sheep is unlocked but left out of it.
  for (const char* name : {"walrus", "bat", "dodo", "sheep"}) player.unlockCard(name);
  EXPECT_THAT(Team(), ElementsAre("orvia", "walrus", "bat", "dodo"));
  EXPECT_EQ(player.UnlockedCardCount(), 5);

  player.increaseCreatureBattleScore("bat");
  // The bat now has one point and the other two none; of equals the first named is taken.
  EXPECT_EQ(player.getCreatureWithLowestScore({"bat", "dodo", "sheep"}), "dodo");
  EXPECT_FALSE(player.encounteringNewCreature({"bat"}));
}

TEST(Player, AWinBanksTheGoldAndMovesOn) {
  Player& player = BootNew();
  const int gold = player.getGold();
  player.ForceBattleIndex(5);
  // Set to something other than its default, so that the reset at the win can be seen in the save.
  player.stats.currentBattle.attempts = 2;
  player.increaseGoldThisQuest(40);
  player.decreaseGoldThisQuest(10);

  // Starts at a value no battle has, so a signal that never came would fail the test.
  int announcedIndex = -1;
  Hub::Live().Subscribe<Signals::PlayerBattleEnd>(
      [&](const Signals::PlayerBattleEnd& end) { announcedIndex = end.battleIndex; });
  player.CompleteBattle();

  // The signal names the battle just won, 5, while the save already stands at the next one.
  EXPECT_EQ(announcedIndex, 5);
  EXPECT_EQ(OnDisk().battleIndex, 6);
  EXPECT_EQ(OnDisk().gold, gold + 30);
  EXPECT_EQ(OnDisk().currentBattle, BattleStats{});

  // The last enemy's coins may land after the win, under a boss's new creature among others.
  player.increaseGoldThisQuest(25);
  // Gold that comes after the win goes to the bank and the disk at once: 30 banked by the win and
  // 25 now make 55.
  EXPECT_EQ(OnDisk().gold, gold + 55);
  EXPECT_EQ(player.goldThisQuest, 55);
}

constexpr int kTop = std::numeric_limits<int>::max();

// Every count that the player's state adds to, at the top of its range in the save.
Player& BootAtTheTop() {
  // Doubled braces are literal ones to fmt, and each {0} takes the same top value.
  return BootFrom(fmt::format(
      R"("gold":{0},"pages":{0},"keys":{0},"battleIndex":{0},"playerLevel":{0},)"
      R"("cards":[{{"name":"orvia","currentLevel":1,"xp":{0},"shards":0}}],"team":["orvia","","",""],)"
      R"("boosts":{{"zest":{0}}},"creatureBattleScore":{{"bat":{0}}},"creatureBossBattleScore":{{"bat":{0}}},)"
      R"("creatureUsages":{{"orvia":{0}}},"lifetimeStats":{{"goldSpent":{0},"energySpent":{0},"goldEarned":{0}}},)"
      R"("battleStats":{{"attempts":{0},"specials":{0},"continues":{0},"redeals":{0},"turns":{0}}})",
      kTop));
}

// Adding past the top must leave a count there: signed overflow is undefined in C++, and a count
// that wrapped would turn negative.
TEST(Player, CountsStopAtTheTopOfTheirRange) {
  Player& player = BootAtTheTop();
  struct Count {
    const char* what;
    std::function<void()> add;
    std::function<int()> read;
  };
  // The rows share one player, so their order matters: spending takes the gold two below the top,
  // and the next row's 300 has to bring it back up and stop there.
  const Count counts[] = {
      {"gold spent", [&] { player.spendGold(1); }, [&] { return player.stats.lifetime.goldSpent; }},
      {"gold", [&] { player.increaseGold(300); }, [&] { return player.getGold(); }},
      {"gold earned", [&] { player.increaseGold(300); }, [&] { return player.stats.lifetime.goldEarned; }},
      {"lives spent", [&] { player.SpendEnergy(1, EnergyUsages::EnterBattle); },
       [&] { return player.stats.lifetime.energySpent; }},
      {"gold of the battle", [&] { player.increaseGoldThisQuest(kTop); },
       [&] { return player.goldThisQuest; }},
      {"pages", [&] { player.increasePages(2); }, [&] { return player.getPages(); }},
      {"keys", [&] { player.increaseKeys(); }, [&] { return player.getKeys(); }},
      {"boosts", [&] { player.addBoost("zest", 5); }, [&] { return player.getBoostCount("zest"); }},
      {"battle score", [&] { player.increaseCreatureBattleScore("bat"); },
       [&] { return player.getCreatureBattleScore("bat"); }},
      {"boss score", [&] { player.increaseCreatureBossBattleScore("bat"); },
       [&] { return player.getCreatureBossBattleScore("bat"); }},
      {"battle index", [&] { player.increaseBattleIndex(); }, [&] { return player.BattleIndex(); }},
      {"chapter", [&] { player.IncreaseChapter(); }, [&] { return player.CurrentChapter(); }},
      {"experience", [&] { player.getCardWithName("orvia")->stats.addXP(3); },
       [&] { return player.getCardWithName("orvia")->stats.xp; }},
      {"usages", [&] { player.stats.creatureUsages.Increment("orvia"); },
       [&] { return player.stats.creatureUsages["orvia"]; }},
  };
  for (const Count& count : counts) {
    // Added twice, because not every count starts at the top: the gold of the battle starts at 0,
    // gets there with the first call and would pass it with the second.
    count.add();
    count.add();
    EXPECT_EQ(count.read(), kTop) << count.what;
  }
  // The lower end holds as well, and a sum that fits is left as it is.
  EXPECT_EQ(Math::SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
  EXPECT_EQ(Math::SaturatingAdd(kTop - 2, 1), kTop - 1);
}

// What the game writes its own reader takes back, however far the counts have gone.
TEST(PlayerSave, ASaveAtTheTopPlaysABattleAndLoadsAgain) {
  Player& player = BootAtTheTop();
  // The win banks this onto gold and earnings that are already full, and moves on an index that
  // cannot go higher.
  player.increaseGoldThisQuest(311);
  player.CompleteBattle();

  const Orvia::PlayerSaveData saved = OnDisk();
  EXPECT_EQ(saved.gold, kTop);
  EXPECT_EQ(saved.lifetimeStats.goldEarned, kTop);
  EXPECT_EQ(saved.battleIndex, kTop);
}

TEST(PlayerSave, FewerThanNoRedealsLoadAsNone) {
  // Loading applies the same floor as SetRedeals, and hasRedeals has to agree with the number.
  EXPECT_EQ(BootFrom(R"("redeals":-4,"cards":[],"team":[])").Redeals(), 0);
  EXPECT_FALSE(Game::Player().hasRedeals);
}

// Each goes back after the key it followed, in its own part, at every save.
TEST(PlayerSave, KeysOfANewerVersionStayInTheSave) {
  BootFrom(
      R"("saveVersion":99,"fromTheFuture":{"a":[1]},"cards":[],"team":[],"mapController":{},"mapZoom":2,)"
      R"("taskCompleteArray":[],"taskHints":[1],"quest":{"seed":3},"questMood":"calm",)"
      R"("lifetimeStats":{"goldEarned":1,"chestsOpened":4})");
  // Gives the key written just before the one asked for: empty if it comes first, "(none)" if it
  // is not there, so that a lost key and a misplaced one fail differently.
  const auto keyBefore = [](std::string_view key) {
    const Json save = *Json::Parse(Files::Read(Saves::SaveGamePath()).value());
    std::string before;
    for (const auto& [name, value] : save.Members()) {
      if (name == key) return before;
      before = name;
    }
    return std::string("(none)");
  };
  // The second save shows that the unknown keys outlast the first and keep their places. The gold
  // added each time makes it a real change and brings goldEarned from 1 to 3.
  for (int save = 0; save < 2; ++save) {
    Game::Player().increaseGold(1);
    Game::Player().savePlayerData(false);
    EXPECT_EQ(keyBefore("fromTheFuture"), "saveVersion");
    EXPECT_EQ(keyBefore("mapZoom"), "mapController");
    EXPECT_EQ(keyBefore("taskHints"), "taskCompleteArray");
    EXPECT_EQ(keyBefore("questMood"), "quest");
  }
  EXPECT_THAT(*Files::Read(Saves::SaveGamePath()), testing::HasSubstr(R"("fromTheFuture":{"a":[1]})"));
  EXPECT_THAT(*Files::Read(Saves::SaveGamePath()), testing::HasSubstr(R"("goldEarned":3,"chestsOpened":4})"));
  // The newer version number is kept too, not replaced by this game's own.
  EXPECT_EQ(OnDisk().saveVersion, 99);
}

// What a newer version wrote in a card or a claimed reward stays with it as the game plays on: a card
// levelled, a card added, a reward claimed.
TEST(PlayerSave, MembersOfANewerVersionStayWithTheirCardsAndRewards) {
  // The unknown members stand in different places, "foil" after the known ones and "hat" among
  // them, so that the order within a card is tested as well.
  Player& player = BootFrom(
      R"("cards":[{"name":"bat","currentLevel":1,"xp":0,"shards":0,"foil":true},)"
      R"({"name":"dodo","currentLevel":1,"xp":2,"hat":"red","shards":0}],"team":["bat","dodo","",""],)"
      R"("claimedRewards":[{"type":"survey","contents":"g:1,r:0,l:0","timestamp":99,"from":"tea"}])");
  player.getCardWithName("dodo")->stats.currentLevel = 2;
  player.unlockCard("sheep");
  // Of the same type as the reward already claimed, so "from" must stay with the old entry and not
  // pass to this one by its type.
  player.ClaimReward({100, 2, 0}, "survey");
  player.savePlayerData(false);
  player.savePlayerData(false);

  const Json save = *Json::Parse(Files::Read(Saves::SaveGamePath()).value());
  // Compared as text, so order counts: the dodo has its new level with the hat still between xp
  // and shards, and the sheep gets no foreign member.
  EXPECT_EQ(save["cards"].Text(), R"([{"name":"bat","currentLevel":1,"xp":0,"shards":0,"foil":true},)"
                                  R"({"name":"dodo","currentLevel":2,"xp":2,"hat":"red","shards":0},)"
                                  R"({"name":"sheep","currentLevel":1,"xp":0,"shards":0}])");
  ASSERT_EQ(save["claimedRewards"].Size(), 2u);
  EXPECT_EQ(save["claimedRewards"][0].Text(),
            R"({"type":"survey","contents":"g:1,r:0,l:0","timestamp":99,"from":"tea"})");
  EXPECT_FALSE(save["claimedRewards"][1].Contains("from"));
}

TEST(Player, HealthStaysWithinItsBounds) {
  Player& player = BootNew();
  player.resetHealth();
  const int full = player.getTotalHealthValue();
  player.damageHealth(full + 50);
  EXPECT_EQ(player.getHealth(), 0);
  // The factor runs from 1 with no health to 0.5 with full health, so health held within its
  // bounds keeps the factor within these.
  EXPECT_FLOAT_EQ(player.luckFactorBasedOnHealth(), 1);
  player.increaseHealth(full + 50);
  EXPECT_EQ(player.getHealth(), full);
  EXPECT_FLOAT_EQ(player.luckFactorBasedOnHealth(), 0.5f);
}

TEST(Player, ChestsTakeTheFirstFreeSlotInSequence) {
  Player& player = BootNew();
  const auto& sequence = Game::Config().Data().chests.unlock_chance;
  // Slots 0 to 3 take entries 0 to 3 of the sequence. The fifth chest finds no slot and uses up no
  // entry, which is why the one added after the removal is entry 4.
  for (int i = 0; i < 5; ++i) player.addChestReward();
  EXPECT_FALSE(player.hasAvailableChestSlot());
  EXPECT_EQ(player.getChestReward(2), sequence.at(2));

  // A slot's timer is named by its number, and removing the chest must end the timer too, or the
  // slot would go on counting as unlocking.
  player.setTimerZeroTime("PrizeChest2", WallClock::Local() + 1h);
  EXPECT_TRUE(player.isCurrentlyUnlockingChest());
  player.removeChestReward(2);
  EXPECT_FALSE(player.isCurrentlyUnlockingChest());
  player.addChestReward();
  EXPECT_EQ(player.getChestReward(2), sequence.at(4));
}

TEST(Player, OnlyRunningTimersWithATextAreAnnounced) {
  using namespace Services::Notification;
  Player& player = BootNew();
  const std::int64_t now = EpochTimestamp(WallClock::Local());
  // One timer that should be announced, one already past and one without a text.
  player.setTimerZeroTime("running", now + 30, "Tea is ready");
  player.setTimerZeroTime("past", now - 30, "Tea is cold");
  player.setTimerZeroTime("silent", now + 40);
  player.SchedulePersistedNotifications();
  player.ClearLocalNotifications();

  std::vector<std::pair<std::string, UtcTime>> scheduled;
  // CancelAll serves here to look through what is scheduled: the callback notes the energy
  // notifications and answers false for every one.
  const auto note = [&](const Notification& notification) {
    if (notification.category == Channels::kEnergy)
      scheduled.emplace_back(notification.body, notification.fireTime);
    return false;
  };
  Framework::Service::Get<INotificationHandler>()->CancelAll(note, false);
  EXPECT_THAT(scheduled, ElementsAre(testing::Pair("Tea is ready", kBootTime + 90s)));
}

TEST(PlayerSave, ALoadUndoesWhatWasNotSaved) {
  Player& player = BootNew();
  // The spaces around the name are there to be trimmed, as the greeting at the end shows.
  player.SetDisplayName("  Ada ");
  player.unlockCard("dodo")->stats.currentLevel = 3;
  player.addBoost("zest", 2);
  player.setTimerZeroTime("tea", 77, "Tea");
  player.setObjectiveComplete("intro");
  player.stats.creatureUsages.Increment("dodo");
  player.ClaimReward({100, 2, 0}, "survey");
  // Nothing above asks for a save, so this relies on the file being up to date once the reward is
  // claimed.
  const auto saved = Files::Read(Saves::SaveGamePath());

  // Unsaved changes to several parts: a count, a boost, a timer, a card's level and a new card.
  // The load must replace them, not merge: zest goes from 3 back to 2, the dodo from level 9 to 3,
  // and the tea timer returns.
  player.increaseGold(5);
  player.addBoost("zest");
  player.removeTimer("tea");
  player.getCardWithName("dodo")->stats.currentLevel = 9;
  const Ref<Card> unsaved = player.unlockCard("sheep");
  Game::SaveGame()->LoadLocal();
  // Written out again so that the loaded state can be compared with the earlier file byte for
  // byte.
  player.savePlayerData(false);

  // The very same save: one that changes nothing is the copy it was.
  EXPECT_EQ(Files::Read(Saves::SaveGamePath()), saved);
  EXPECT_EQ(OnDisk().claimedRewards.at(0).contents, "g:100,r:2,l:0");
  EXPECT_EQ(unsaved->name, "sheep");  // A screen may still be showing it.
  Translations::Add("en-GB", "GREETING = Dear [NAME]");
  EXPECT_EQ(ScriptLocalization::Get("GREETING"), "Dear Ada");
}

// A chest's timer runs no longer than the chest takes to unlock, and the lives' no longer than they take to
// fill, whatever the save says of either.
TEST(PlayerSave, TimersFromTheSaveAreHeldToTheirLength) {
  // Still fits in 64 bits, yet lies far beyond the length of any chest or of the lives.
  constexpr std::int64_t kFarOff = 1'000'000'000'000'000'000;
  // The second chest also has a saved length, just as far off: the limit has to come from the
  // chest's kind, not from that length.
  Player& player = BootFrom(fmt::format(
      R"("battleIndex":4,"cards":[],"team":[],"chestRewards":{{"0":"basic","1":"gold"}},)"
      R"("timers":{{"PrizeChest0":"{0}","PrizeChest1":"{0}","PrizeChest2":"{0}","lives":"{0}","tea":"{0}"}},)"
      R"("timerlengths":{{"PrizeChest1":"{0}","tea":"{0}"}})",
      kFarOff));
  const auto unlockTime = [](std::string_view kind) {
    return Game::Config().getInt(fmt::format("chests.{}.unlock_time", kind));
  };
  EXPECT_EQ(player.getTimerSecondsRemaining("PrizeChest0"), unlockTime("basic"));
  EXPECT_EQ(player.getTimerSecondsRemaining("PrizeChest1"), unlockTime("gold"));
  // Its slot has no chest, so there is nothing to wait for; another chest may unlock.
  EXPECT_EQ(player.getTimerSecondsRemaining("PrizeChest2"), 0);
  EXPECT_EQ(player.getTimerSecondsRemaining("lives"),
            std::int64_t{player.MaxLives()} * player.SecondsPerLife());
  // The longest wait allowed is the one for every life, so there are none now.
  EXPECT_EQ(player.Energy(), 0);
  // A timer that is not the player's own keeps the length it was saved with.
  EXPECT_GT(player.getTimerSecondsRemaining("tea"), kFarOff / 2);

  player.savePlayerData(false);
  const Orvia::PlayerSaveData saved = OnDisk();
  const auto zeroTime = [&](std::string_view id) {
    return std::ranges::find(saved.timers, id, &Orvia::PlayerSaveData::Timer::id)->epochEndTime;
  };
  // The shortened ends are written out too, so the file no longer holds the far-off ones.
  EXPECT_LT(zeroTime("PrizeChest0"), kFarOff / 2);
  EXPECT_LT(zeroTime("lives"), kFarOff / 2);
}

TEST(PlayerSave, AnOldSaveIsMadeWhole) {
  Player& player =
      BootFrom(R"("battleIndex":3, "playerLevel":1, "gold":9, "linkedAccount":{"fbUserToken":"secret"},
                               "cards":[{"name":"orvia","currentLevel":1},{"name":"retired","currentLevel":4}],
                               "team":["orvia","","retired",""])");
  // The empty places are filled, though the save lists neither creature. The card named "retired"
  // keeps its place in the team, and below its level in the save.
  EXPECT_THAT(Team(), ElementsAre("orvia", "beetle", "retired", "bat"));
  EXPECT_EQ(player.getCardWithName("bat")->stats.xp, 1);

  // It has no battle statistics, purchases or lifetime totals.
  player.increaseGold(1);
  player.savePlayerData(false);
  // The total starts from nothing: it counts the one gold just earned, not the nine the save came
  // with.
  EXPECT_EQ(OnDisk().lifetimeStats.goldEarned, 1);
  EXPECT_EQ(OnDisk().cards.at(1).currentLevel, 4);

  // The token is taken over from the old save for use in memory, but the save just made no longer
  // contains it.
  EXPECT_EQ(player.FacebookUserToken(), "secret");
  EXPECT_THAT(*Files::Read(Saves::SaveGamePath()), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
