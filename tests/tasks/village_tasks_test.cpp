// Tasks as they are done on the real map.

#include <span>

#include <gmock/gmock.h>

#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/shop/ui_iap_button.h"
#include "economy/shop/ui_panel_iap.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service.h"
#include "game/save/save_game_service_provider.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "map/village/rpg_map_forced_popups.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "platform/data/json.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_store.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/system/sheet.h"
#include "screens/map/ui_decoration_screen.h"
#include "support/booted_game.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/graph/task_progression.h"
#include "tasks/task_controller.h"
#include "tasks/tasks_service.h"
#include "tasks/ui_task_screen.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

using namespace Vantu;
using Orvia::Services::Tasks::ITasksService;
using Orvia::Services::Tasks::TasksServiceProvider;
using Saves = Orvia::Services::SaveGameServiceProvider;

// BootGame has to come first, since the player and the task service belong to the started game.
// Tracked lets a test name itself as the owner of a subscription.
struct VillageTasks : testing::Test, Tracked {
  VillageTasks() {
    BootGame();
    Game::Player().setObjectiveComplete("map_intro");
    service = Framework::Service::Get<ITasksService>().As<TasksServiceProvider>();
  }

  // A failed ASSERT here leaves only this helper; the test that called it goes on.
  static void EnterMap() {
    const auto load = Scenes::Load(SceneNames::kMap);
    ASSERT_TRUE(StepUntil([&] { return load->done; }));
    StepSeconds(1);
  }

  // Needs the map entered, where the task's object is found. It does not wait for the outcome: the
  // caller steps frames until it sees what it expects.
  static void PressInBook(std::string_view task) {
    Hub::Publish(Signals::UserOpenTaskBook{});
    UITaskScreen::instance->completeTask(TaskObject::findTaskObjectWithTask(task), 0);
  }

  // The task is done as it begins; its cutscenes follow.
  static void TapThroughUntilDone(std::string_view task) {
    const auto cutscenes = Framework::Service::Get<Orvia::Services::ICutsceneService>();
    // The condition acts as well as tests: StepUntil calls it before each frame, so an open
    // dialogue is advanced once a frame. The objective alone is not enough, because it is met
    // while cutscenes are still to play.
    ASSERT_TRUE(StepUntil(
        [&] {
          if (UICharacterDialogue::IsOpen()) UICharacterDialogue::instance->advanceDialogue();
          return Game::Player().hasCompletedObjective(task) && !cutscenes->IsPlaying().Value();
        },
        120));
  }

  // So that no chest waits to be opened.
  static void ForgoRewardOf(const std::string& task) {
    // Prices the task at one page with no chest. This has to come before the task is pressed.
    TaskController::instance->processTaskJSON(
        Json::Object{{"TasksChapter01", Json::Object{{task, "1 none"}}}});
  }

  Ref<TasksServiceProvider> service;
};

TEST_F(VillageTasks, ARepairTakesItsPagesAndLeavesTheMapFree) {
  Game::Player().increasePages(3);
  EnterMap();
  ForgoRewardOf("TASK_REPAIRWARREN");
  EXPECT_FALSE(FindObject("TASK_REPAIRWARREN/Visuals/Mended"));

  PressInBook("TASK_REPAIRWARREN");
  // A second press on a task already begun must not charge for it again: 3 pages less the 1 set by
  // ForgoRewardOf leave 2.
  UITaskScreen::instance->completeTask(TaskObject::findTaskObjectWithTask("TASK_REPAIRWARREN"), 0);
  TapThroughUntilDone("TASK_REPAIRWARREN");

  EXPECT_EQ(Game::Player().Pages(), 2);
  EXPECT_TRUE(FindObject("TASK_REPAIRWARREN/Visuals/Mended"));
  EXPECT_FALSE(FindObject("Popup_TASK_REPAIRWARREN"));
  EXPECT_TRUE(FindObject("Popup_TASK_REPAIRSHED"));
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
  EXPECT_TRUE(Game::getMapController()->movementEnabled);
}

// The task is done, its objective met and its chest credited in the save that takes the gold for the
// building, so that a game closed during its cutscene keeps them all. The chest the cutscene opens only
// shows.
TEST_F(VillageTasks, ABuildingIsSavedDoneWithItsChestAsItIsPaidFor) {
  Game::Player().increasePages(3);
  EnterMap();
  Game::Player().gold = 1000;
  int spent = 0;
  Hub::Subscribe<Signals::PlayerSpentGold>(
      [&spent](const Signals::PlayerSpentGold& signal) { spent += signal.amount; });
  PressInBook("TASK_BUILDMAILBOX");
  ASSERT_TRUE(StepUntil([] { return UIDecorationScreen::instance->IsOpen(); }, 10));
  UIDecorationScreen::instance->buildChoice(1);
  UIDecorationScreen::instance->acceptBuilding();

  // No frame is stepped after acceptBuilding, so price and chest must both be settled within that
  // call. If 300 were spent, the purse would hold at least 700 plus the least gold of a basic
  // chest.
  const int paidOut = Game::Player().getGold();
  EXPECT_GE(paidOut, 1000 - spent + Game::Config().Data().chests.basic.gold_min);
  EXPECT_EQ(LastSaved().gold, paidOut);
  EXPECT_THAT(LastSaved().completedObjectives, testing::Contains("TASK_BUILDMAILBOX"));
  EXPECT_THAT(Game::SaveGame()->SaveData()->task->completedTasks,
              testing::Contains(CompletedTaskInfo{"TASK_BUILDMAILBOX", 1}));

  ASSERT_TRUE(StepUntil(
      [] {
        if (UICharacterDialogue::IsOpen()) UICharacterDialogue::instance->advanceDialogue();
        return Game::IsGiftScreenOpen();
      },
      120));
  // Twenty taps bound the loop should the chest never close. The inspector is fetched again after
  // the wait, because it may have gone in the meantime.
  for (int tap = 0; tap < 20 && Game::getUIChestInspector(false); ++tap) {
    StepSeconds(1.5f);
    if (const auto reveal = Game::getUIChestInspector(false)) reveal->selectNextCard();
  }
  EXPECT_EQ(Game::Player().getGold(), paidOut);
}

// A new building's pages are the player's in every save until its look is built, and they leave the purse in
// the save that records the task done: a game closed while the look is chosen, even after gold was bought
// for it, finds them back and the task still to do.
TEST_F(VillageTasks, ANewBuildingsPagesAreThePlayersInEverySaveUntilItIsBuilt) {
  constexpr int kPages = 3;
  constexpr int kDearestLook = 2;
  const std::string task = "TASK_BUILDMAILBOX";
  Game::Player().increasePages(kPages);
  EnterMap();
  Game::Player().gold = 0;
  const int price = TaskObject::findTaskObjectWithTask(task)->pagesRequired;
  const auto isDone = [&task](const Orvia::SaveGameData& save) {
    const auto& done = save.task->completedTasks;
    return std::ranges::find(done, task, &CompletedTaskInfo::TaskID) != done.end();
  };
  struct Kept {
    int pages;
    bool done;
  };
  std::vector<Kept> saves;
  Game::SaveGame()->Register(
      {this, [&](Orvia::SaveGameData& save, bool) { saves.push_back({save.player->pages, isDone(save)}); }},
      {});
  const auto choose = [&task, price] {
    PressInBook(task);
    ASSERT_TRUE(StepUntil([] { return UIDecorationScreen::instance->IsOpen(); }, 10));
    // The purse in play is already short of the price here, while a save written now must still
    // show all three pages.
    EXPECT_EQ(Game::Player().Pages(), kPages - price);
  };

  choose();
  Game::SaveGame()->Save(false, "while choosing");
  UIDecorationScreen::instance->cancelBuilding();
  EXPECT_EQ(Game::Player().Pages(), kPages);

  // A look dearer than the purse sends the player to the shop, whose gold is saved as it is bought.
  choose();
  UIDecorationScreen::instance->buildChoice(kDearestLook);
  // With no gold this first acceptance cannot pay and leads to the shop. The one after the
  // purchase builds.
  UIDecorationScreen::instance->acceptBuilding();
  UIPanel_IAP::instance->_buttons.at(0)->_button->Click();
  Sheets::Choose(Sheets::Top(), LocalStore::kBuy);
  StepFrames(3);
  const Orvia::SaveGameData bought = SaveGameJsonSerializer::FromFile(Saves::SaveGamePath());
  EXPECT_GT(bought.player->gold, 0);
  EXPECT_EQ(bought.player->pages, kPages);
  EXPECT_FALSE(isDone(bought));

  ASSERT_TRUE(UIDecorationScreen::instance->IsOpen());
  UIDecorationScreen::instance->acceptBuilding();
  ASSERT_GE(saves.size(), 3u);
  EXPECT_TRUE(saves.back().done);
  // No save may show the price gone with the task still to do, or the task done with the price
  // still in the purse. At a price of 1, only 3 pages and not done, or 2 pages and done, would
  // pass.
  for (std::size_t i = 0; i < saves.size(); ++i) {
    EXPECT_EQ(saves[i].pages, saves[i].done ? kPages - price : kPages) << "save " << i;
  }
  EXPECT_EQ(Game::Player().Pages(), kPages - price);
}

TEST_F(VillageTasks, TheLastTaskOfAChapterOpensTheNext) {
  // Marked done straight through the service, before the map loads, so that the carrot patch is
  // what remains of the first chapter.
  for (const char* task : {"REPAIRWARREN", "BUILDMAILBOX", "REPAIRSHED", "WARRENHOUSE_A"}) {
    service->MarkTaskDone(std::string("TASK_") + task, TaskObject::kNoChoice);
  }
  Game::Player().increasePages();
  EnterMap();
  ForgoRewardOf("TASK_CARROTPATCH");

  PressInBook("TASK_CARROTPATCH");
  TapThroughUntilDone("TASK_CARROTPATCH");

  EXPECT_EQ(Game::Player().CurrentChapter(), 2);
  EXPECT_GT(FindObject("Fog_Chapter02")->LocalScale().x, 0);
  EXPECT_TRUE(FindObject("Popup_TASK_WELL"));
  int firstTwoChapters = 0;
  // SpendPageCount takes in the chapter just opened as well as the finished one, so the expected
  // sum runs over two. A task listed again behind a join would make the count too high.
  for (const auto& chapter : std::span(Game::getQuestConfig().Data().chapters).first(2)) {
    for (const auto& task : chapter.tasks) firstTwoChapters += task.pages;
  }
  EXPECT_EQ(service->SpendPageCount(), firstTwoChapters) << "A task after a join counts once.";
}

TEST_F(VillageTasks, ABattleThatIsRefusedLeavesTheMapFree) {
  EnterMap();
  PressInBook("TASK_REPAIRWARREN");
  StepSeconds(1);
  ASSERT_TRUE(UITaskScreen::instance->taskTutorial->IsActive());
  EXPECT_TRUE(service->CompletedTasks().empty());

  // Lives count only after the first lessons.
  Game::Player().ForceBattleIndex(2);
  Game::Player().SpendEnergy(Game::Player().getLives(), {});
  ASSERT_EQ(Game::Player().getLives(), 0);
  UITaskScreen::instance->beginStoryOrRandomBattle();

  EXPECT_FALSE(TaskController::instance->battleInProgress);
  ASSERT_TRUE(ModalDialog::Top());
  EXPECT_EQ(ModalDialog::Top()->Object()->Name(), "NoLivesPanel");
  StepSeconds(1);
  InputFeed::PressKey(Key::Back);
  StepSeconds(1);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
  EXPECT_TRUE(Game::getMapController()->movementEnabled);
}

TEST_F(VillageTasks, WithNoBattleLeftTheButtonOnlySaysSo) {
  std::vector<std::string> toasts;
  Hub::Subscribe<Signals::ShowNotificationPopup>(
      this, [&](const Signals::ShowNotificationPopup& toast) { toasts.push_back(toast.message); });
  // Random battles are switched off and the battle index is put at its maximum, so neither a story
  // battle nor a random one is left to begin.
  QuestSystem::EnableRandomBattles().Disable();
  Game::Player().ForceBattleIndex(Game::Player().MaxBattleIndex());
  Game::Player().SetDisplayName("Wren");
  EnterMap();
  ASSERT_TRUE(StepUntil(RPGMapForcedPopups::Initialised));
  ASSERT_TRUE(Game::getMapController()->movementEnabled);

  EXPECT_FALSE(TaskController::instance->beginStoryOrRandomBattle());
  EXPECT_THAT(toasts, testing::ElementsAre(ScriptLocalization::Get("MORE_BATTLES_SOON")));
  // Guards against a lookup that hands back the key itself, with which the check above would pass
  // though there were no words.
  EXPECT_NE(toasts[0], "MORE_BATTLES_SOON");
  EXPECT_FALSE(TaskController::instance->battleInProgress);
  EXPECT_TRUE(Game::getMapController()->movementEnabled);
}

TEST_F(VillageTasks, ChosenBuildingsComeBackFromTheSave) {
  service->MarkTaskDone("TASK_WELL", 2);
  // A choice that matches no look has to survive the save and then give an empty building id on
  // the map, with no exception logged.
  service->MarkTaskDone("TASK_BAKERY", -7);
  // Replaces the 2 marked above, so the well has to come back with look 1, whose object is B.
  Hub::Publish(Signals::UserRedecorated{.taskId = "TASK_WELL", .newBuildingIndex = 1});
  // Empties the service first, so that what the map shows afterwards can only have come from the
  // save.
  service->ApplySaveData({});
  ASSERT_TRUE(Game::SaveGame()->LoadLocal());
  const int exceptions = Log::Count(Log::Level::Exception);
  EnterMap();

  EXPECT_TRUE(FindObject("TASK_WELL/Visuals/B"));
  EXPECT_FALSE(FindObject("Ruin_WELL"));
  EXPECT_EQ(TaskObject::findTaskObjectWithTask("TASK_BAKERY")->BuildingIdForBuildingChoice(-7), "");
  EXPECT_EQ(Log::Count(Log::Level::Exception), exceptions);
}

TEST_F(VillageTasks, AChapterThatDoesNotExistHasNoTasks) {
  // Chapters count from zero here, so these are the nearest numbers outside the range: one below
  // the first and one past the last.
  for (const int index : {-1, service->ChapterCount()}) {
    Tasks::Task task;
    EXPECT_TRUE(service->_progression->EnumerateAvailableTasks(index).empty());
    EXPECT_FALSE(service->FindTaskById(index, "WELL", task));
  }
}

TEST_F(VillageTasks, ReadsPricesLeniently) {
  EnterMap();
  TaskController& tasks = *TaskController::instance;
  tasks.processTaskJSON(*Json::Parse(R"({
    "TasksChapter01": {"A": "2 none", "B": "none", "C": "  4   gold  extra", "D": " ", "F": "+3 silver"},
    "TasksChapter03": {"E": "9 gold"}})"));

  // The first word is the page count and the second the chest; further spaces and words are
  // ignored, as in C. B starts with a word that is no number, which gives 0 pages, and having no
  // second word it gets the basic chest. D is blank and E belongs to a chapter that is not the
  // current one, so both fall back to 1 page and a basic chest.
  const std::tuple<const char*, int, const char*> prices[] = {{"A", 2, "none"},  {"B", 0, "basic"},
                                                              {"C", 4, "gold"},  {"D", 1, "basic"},
                                                              {"E", 1, "basic"}, {"F", 3, "silver"}};
  for (const auto& [task, pages, chest] : prices) {
    EXPECT_EQ(tasks.pagesRequiredForTask(task), pages) << task;
    EXPECT_EQ(tasks.rewardForTask(task), chest) << task;
  }
  service->MarkTaskDone("A", TaskObject::kNoChoice);
  // A's 2 pages over the 9 of A, B, C and F together, 2 + 0 + 4 + 3. The fallback pages of D and E
  // are not in the sum.
  EXPECT_FLOAT_EQ(tasks.getXPFillAmount(), 2.f / 9);
}

}  // namespace
