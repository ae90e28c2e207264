/*
 * Turns the story's JSON into chapters of task graphs with their cutscenes, and registers the
 * templates of the task and cutscene services. One reader makes two passes: the chapters fill a
 * map of tasks by id, then the cutscenes look tasks up in it. Tasks are shared objects, so a
 * cutscene attached in the second pass is also seen through the chapters built in the first. The
 * shipped story is read on first use, and the task service takes its unlock sequence from it.
 */
#include "content/story/story.h"

#include <map>
#include <stdexcept>

#include "content/village/village_plan.h"
#include "core/extensions/text.h"
#include "platform/device/content_folder.h"
#include "platform/render/sprite.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/cutscenes/flow_actions.h"
#include "tasks/cutscenes/map_actions.h"
#include "tasks/graph/task_progression.h"
#include "tasks/tasks_service.h"

namespace {

using namespace Orvia::Cutscene::Actions;
using namespace Tasks;
using Orvia::Cutscene::ActionSequenceAsset;
using Sequencing::Step;
using std::make_shared;

// For a look at a new building, before the talk blurs it.
constexpr float kAdmireSeconds = 0.8f;

// As this never returns, AddNode and ReadStep may end a case with it and give no value. The
// exception leaves Story::Read, so no half-read story gets out.
[[noreturn]] void Refuse(std::string_view what, std::string_view name) {
  throw std::runtime_error(fmt::format("story.json: {}: {}", what, name));
}

// Empty past the last chapter.
std::string FogBeyond(int chapter) {
  const auto& quarters = Village::Plan::Shipped().quarters;
  // Chapters count from 1 and quarters from 0, so a chapter's number used as an index lands on the
  // quarter after it: chapter 1 gives quarters[1], the second. With three quarters, chapter 3 is
  // out of range.
  return chapter >= 0 && chapter < std::ssize(quarters) ? quarters[chapter].fog : "";
}

class StoryReader {
 public:
  Story Read(const Json& document) {
    Story story;
    for (const Json& chapter : document["chapters"].Items()) story.chapters.push_back(ReadChapter(chapter));

    // Cutscenes come second, as one may speak of a task of any chapter.
    for (const auto& [id, task] : _tasks) GiveUsualCutscene(*task);
    // A coda needs the sequence that the loop above puts in _customCutscene, and so plays after
    // the usual steps. Its id may belong to another chapter, since the lookup covers the whole
    // story.
    for (const Json& chapter : document["chapters"].Items()) {
      for (const auto& [id, steps] : chapter["codas"].Members()) {
        TaskCalled(id)->_customCutscene->AddStep(Embedded(steps));
      }
    }
    story.intro = ReadCutscene(document["intro"]);
    return story;
  }

 private:
  // A node can wait only for those listed before it, so no graph has a cycle.
  Story::Chapter ReadChapter(const Json& entry) {
    const auto graph = make_shared<TaskDependencyGraphAsset>();
    GraphNode& begin = graph->AddNode<BeginNode>();
    // Names are kept for one chapter only, so "after" cannot reach into another chapter, whereas
    // task ids must be unique across the whole story.
    std::map<std::string, GraphNode*> listed;

    for (const Json& line : entry["nodes"].Items()) {
      const auto [name, node] = AddNode(*graph, line);
      if (!line.Contains("after")) graph->Connect(begin, *node);
      for (const Json& earlier : line["after"].Items()) {
        if (!listed.contains(earlier.AsString())) Refuse("not listed before " + name, earlier.Text());
        graph->Connect(*listed.at(earlier.AsString()), *node);
      }
      listed[name] = node;
    }

    GraphNode& end = graph->AddNode<EndNode>();
    // Whatever nothing waits for leads to the end, which is known only once all lines are read. If
    // b and c both come after a, then b and c are joined to the end and a is not.
    for (const auto& [name, node] : listed) {
      if (node->output.empty()) graph->Connect(*node, end);
    }
    graph->Load();
    return {graph, WithoutRepeats(graph->AllTasks()), entry["keeper"].AsString()};
  }

  // The key that is present decides the kind of node and gives its name. Tasks inside an "all"
  // node are not listed by their own ids, so a later "after" has to name the group.
  std::pair<std::string, GraphNode*> AddNode(TaskDependencyGraphAsset& graph, const Json& line) {
    if (const Json* id = line.Find("task")) return {id->AsString(), &graph.AddNode<SingleNode>(NewTask(*id))};
    if (const Json* name = line.Find("join")) return {name->AsString(), &graph.AddNode<JoinNode>()};
    if (!line.Contains("all")) Refuse("unknown node", line.Text());

    AllNode& node = graph.AddNode<AllNode>();
    for (const Json& id : line["tasks"].Items()) node.tasks.push_back(NewTask(id));
    return {line["all"].AsString(), &node};
  }

  Task NewTask(const Json& id) {
    const auto task = make_shared<TaskDefinitionAsset>(id.AsString());
    if (!_tasks.emplace(task->TaskId(), task).second) Refuse("task listed twice", task->TaskId());
    return task;
  }

  const std::shared_ptr<TaskDefinitionAsset>& TaskCalled(const std::string& id) const {
    if (!_tasks.contains(id)) Refuse("unknown task", id);
    return _tasks.at(id);
  }

  // Orvia goes to see, a ruin mends before her eyes, and the neighbours have their say.
  static void GiveUsualCutscene(TaskDefinitionAsset& task) {
    task._defaultDialogueTerm = "STORY_" + task.TaskId();
    task.CacheDefaultCutscene();

    const auto cutscene = make_shared<ActionSequenceAsset>();
    cutscene->AddStep(make_shared<FollowOrviaToAction>(task.TaskName()));
    if (Story::IsRepair(task)) {
      cutscene->AddStep(make_shared<ChapterRevealAction>(Story::RuinName(task), /*fogName=*/""));
    } else {
      cutscene->AddStep(make_shared<DelaySequenceAction>(kAdmireSeconds));
    }
    // The talk is fetched before _customCutscene is assigned below, so the embedded cutscene
    // cannot be the very sequence that contains it.
    cutscene->AddStep(make_shared<EmbeddedCutsceneAction>(task.Cutscene()));
    task._customCutscene = cutscene;
  }

  std::shared_ptr<ActionSequenceAsset> ReadCutscene(const Json& steps) const {
    const auto cutscene = make_shared<ActionSequenceAsset>();
    for (const Json& step : steps.Items()) cutscene->AddStep(ReadStep(step));
    return cutscene;
  }

  Step Embedded(const Json& steps) const { return make_shared<EmbeddedCutsceneAction>(ReadCutscene(steps)); }

  // The first key found, in the order tested here, decides the step, and the keys of other kinds
  // are ignored. Branches of "ifDone" come back through here, so conditions can be nested.
  Step ReadStep(const Json& step) const {
    if (const Json* speech = step.Find("say")) return make_shared<CutsceneDialogueAction>(speech->AsString());
    if (const Json* seconds = step.Find("wait")) return make_shared<DelaySequenceAction>(seconds->AsFloat());
    if (const Json* id = step.Find("hide")) return make_shared<HideMapObject>(TaskCalled(id->AsString()));
    if (step.Contains("askName")) return make_shared<PromptPlayerForNameAction>();
    if (const Json* id = step.Find("visit")) {
      return make_shared<FollowOrviaToAction>(TaskCalled(id->AsString())->TaskName());
    }
    if (const Json* chapter = step.Find("reveal")) {
      return make_shared<ChapterRevealAction>(Story::StatueName(chapter->AsInt()),
                                              FogBeyond(chapter->AsInt()));
    }
    if (const Json* id = step.Find("ifDone")) {
      const auto condition = make_shared<IsTaskCompletedConditionAction>(TaskCalled(id->AsString()));
      condition->yes = Embedded(step["then"]);
      condition->no = Embedded(step["else"]);
      return condition;
    }
    Refuse("unknown step", step.Text());
  }

  std::map<std::string, std::shared_ptr<TaskDefinitionAsset>> _tasks;
};

void BuildTasksService(Node root) {
  using namespace Orvia::Services::Tasks;
  const auto service = root->Add<TasksServiceProvider>();
  service->_progression = root->Add<TaskProgression>();
  for (const Story::Chapter& chapter : Story::Shipped().chapters) {
    service->_progression->_chapterTaskUnlockSequence.push_back(chapter.graph);
  }
}

void BuildCutsceneService(Node root) {
  const auto player = root->Add<Sequencing::ActionSequencePlayer>();
  root->Add<Orvia::Services::CutsceneServiceProvider>()->_sequencePlayer = player;
}

const ContentRegistration kStoryServices([] {
  using namespace Orvia::Services;
  Template::Register(std::string(Orvia::Services::Tasks::TasksServiceProvider::kTemplate), BuildTasksService);
  Template::Register(std::string(CutsceneServiceProvider::kTemplate), BuildCutsceneService);
});

}  // namespace

// The local static is filled on the first call and lives until the program ends, so references
// into it stay valid. If the file cannot be had, value() throws, and the next call tries again.
const Story& Story::Shipped() {
  static const Story story = Read(ContentFolder::ReadJson("data/story.json").value());
  return story;
}

Story Story::Read(const Json& document) { return StoryReader().Read(document); }

std::string Story::Drawing(const TaskDefinitionAsset& task, std::string_view look) {
  return fmt::format("village_{}_{}", Extensions::ToLower(task.TaskId()), look);
}

// The drawings alone decide this. Adding or removing an "after" sprite changes both the task's
// usual cutscene and the objects that AddTask puts on the map.
bool Story::IsRepair(const TaskDefinitionAsset& task) {
  return static_cast<bool>(Sprite::Find(Drawing(task, "after")));
}

std::string Story::StatueName(int chapter) { return fmt::format("Statue_Chapter{:02}", chapter); }
