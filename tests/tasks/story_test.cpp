// The shipped story against the battles, the village and the words that it relies on.

#include "content/story/story.h"

#include <regex>

#include <gtest/gtest.h>

#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "content/village/village_plan.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/device/content_folder.h"
#include "support/booted_game.h"
#include "tasks/cutscenes/flow_actions.h"
#include "tasks/cutscenes/map_actions.h"

namespace {

using namespace Orvia::Cutscene::Actions;
using namespace Vantu;

// Checks the lines of one dialogue, numbered from 001 until the first number with no words. Each
// has to open with a speaker in square brackets, and a card template has to exist for that
// speaker.
void ExpectSpeech(const std::string& tag) {
  const auto term = [&](int line) { return fmt::format("{}_1_{:03}", tag, line); };
  // The loop below would pass a tag that has no lines at all, so the first line is demanded here.
  EXPECT_TRUE(ScriptLocalization::Contains(term(1))) << tag;

  std::string words;
  for (int line = 1; ScriptLocalization::TryTranslate(term(line), words); ++line) {
    std::smatch speaker;
    ASSERT_TRUE(std::regex_search(words, speaker, std::regex(R"(^\[(\w+)\])"))) << term(line);
    EXPECT_TRUE(Template::Find("card_" + speaker.str(1))) << term(line);
  }
}

// Walks the steps recursively, since speech may sit inside a condition or inside a step that
// expands into others.
void ExpectSpeeches(const Sequencing::StepList& steps) {
  for (const Sequencing::Step& step : steps) {
    if (const auto* speech = dynamic_cast<CutsceneDialogueAction*>(step.get())) {
      ExpectSpeech(speech->dialogueId);
    } else if (const auto* condition = dynamic_cast<ConditionAction*>(step.get())) {
      // Both branches are read, whichever one a player would take.
      ExpectSpeeches({condition->yes, condition->no});
    } else if (const auto embedded = step->Expand()) {
      ExpectSpeeches(*embedded);
    }
  }
}

TEST(Story, EveryTaskHasItsWordsAndItsPrice) {
  BootGame();
  const Story& story = Story::Shipped();
  ExpectSpeeches(story.intro->Steps());

  for (size_t index = 0; index < story.chapters.size(); ++index) {
    // The config counts chapters from one, in two digits: index 0 reads TasksChapter01.
    const Json& prices = Game::getQuestConfig().getJSON()[fmt::format("TasksChapter{:02}", index + 1)];
    // Together with the lookup of each task below, equal sizes mean that no price is left over for
    // a task the story lacks.
    EXPECT_EQ(prices.Size(), story.chapters[index].tasks.size());
    for (const Tasks::Task& task : story.chapters[index].tasks) {
      SCOPED_TRACE(task->TaskId());
      EXPECT_TRUE(prices.Contains(task->TaskName()));
      EXPECT_TRUE(ScriptLocalization::Contains(task->TaskName()));
      EXPECT_TRUE(Story::IsRepair(*task) || ScriptLocalization::Contains(task->TaskId() + "_C"));
      ExpectSpeeches(task->Cutscene()->Steps());
    }
  }
}

TEST(Story, EachChapterEndsInTheOneTaskThatLiftsTheNextFog) {
  BootGame();
  const auto& chapters = Story::Shipped().chapters;
  const auto& quarters = Village::Plan::Shipped().quarters;
  ASSERT_EQ(chapters.size(), quarters.size());
  EXPECT_EQ(std::ssize(chapters), Game::Player().MaxChapters());

  for (size_t index = 0; index < chapters.size(); ++index) {
    const auto& [graph, tasks, keeper] = chapters[index];
    // The last task has to depend on all the others, directly or not: in a chapter of five it has
    // four deep dependencies.
    EXPECT_EQ(graph->FindDependenciesDeep(tasks.back()).size(), tasks.size() - 1);
    if (index + 1 < quarters.size()) EXPECT_EQ(quarters[index + 1].openedBy, tasks.back()->TaskName());
  }
}

TEST(Story, TheStoryBattlesPayForIt) {
  BootGame();
  EXPECT_LT(QuestSystem::TotalPages(), Game::QuestSystem().QuestCount());
  // There is no battle button until this is done, with the one page of the first battle.
  EXPECT_TRUE(Game::getQuestConfig().getString("TasksChapter01.TASK_REPAIRWARREN").starts_with("1 "));
}

// In order: two tasks that wait for each other, one task in two chapters, a visit to an unknown
// place, and an unknown kind of step. Each text is well-formed JSON, so it is Story::Read that has
// to refuse it.
TEST(Story, RefusesWhatCouldNeverBePlayed) {
  for (const char* text : {
           R"({"chapters": [{"nodes": [{"task": "A", "after": ["B"]}, {"task": "B", "after": ["A"]}]}]})",
           R"({"chapters": [{"nodes": [{"task": "A"}]}, {"nodes": [{"task": "A"}]}]})",
           R"({"intro": [{"visit": "NOWHERE"}]})",
           R"({"intro": [{"dance": 1}]})",
       }) {
    EXPECT_THROW(Story::Read(*Json::Parse(text)), std::runtime_error) << text;
  }
}

}  // namespace
