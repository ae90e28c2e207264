/*
 * Checks when component hooks run, what destruction takes with it and when, and how one scene
 * replaces another. Each hook of a Diarist adds an entry to one shared diary, and the tests step
 * frames by hand, then compare the entries with what they expect. The diary outlives a test, so
 * entries that one leaves unread are still there for the next in the same process.
 */
#include <gmock/gmock.h>

#include "platform/routines/waits.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> diary;

// Empties the diary as it reads, so a check sees only what happened since the last read.
std::vector<std::string> ReadDiary() { return std::exchange(diary, {}); }

// Writes each hook in the diary, then does whatever the test has asked for at that hook.
class Diarist final : public Component {
 public:
  std::map<std::string, std::function<void()>> at;

 private:
  void Note(const std::string& hook) {
    diary.push_back(Object()->Name() + ' ' + hook);
    // Without the contains check, at[hook] would insert an empty function, and calling that
    // throws. The entry is already written here, so a hook that throws still shows in the diary.
    if (at.contains(hook)) at[hook]();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

TEST(LifeCycle, RunsInBuildOrderAndLeavesInactiveObjectsAsleep) {
  const Node root = Template("root", [](Node root) {
                      // b is the first child but gets its Diarist second: a before b below shows
                      // that hooks follow the order of adding components, not of children.
                      const Node first = root->AddChild("b");
                      root->AddChild("a")->Add<Diarist>();
                      first->Add<Diarist>();
                      const Node hidden = root->AddChild("c");
                      hidden->Add<Diarist>();
                      hidden->SetActive(false);
                    }).Instantiate();
  EXPECT_THAT(ReadDiary(), ElementsAre("a wake", "a enable", "b wake", "b enable"));

  Frame::Step();
  EXPECT_THAT(ReadDiary(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  Destroy(root->Find("a"));
  Destroy(root->Find("b")->Get<Diarist>());
  root->SetActive(false);
  // Active itself but under an inactive root, c stays asleep until the root is switched on at the
  // end.
  root->Find("c")->SetActive(true);
  EXPECT_THAT(ReadDiary(), ElementsAre("a disable", "b disable"));
  EXPECT_TRUE(root->Find("a"));

  Frame::Step();
  EXPECT_THAT(ReadDiary(), ElementsAre("b destroy", "a destroy"));
  EXPECT_FALSE(root->Find("a"));
  EXPECT_FALSE(root->Find("b")->Get<Diarist>());

  root->SetActive(true);
  EXPECT_THAT(ReadDiary(), ElementsAre("c wake", "c enable"));
}

TEST(LifeCycle, AComponentThatHidesItselfWhileWakingIsNotEnabled) {
  const Node root = Template("shy", [](Node root) {
                      root->Add<Diarist>()->at["wake"] = [root] { root->SetActive(false); };
                    }).Instantiate();
  Frame::Step();
  EXPECT_THAT(ReadDiary(), ElementsAre("shy wake"));

  // Waking is not repeated: the object goes straight on to enable.
  root->SetActive(true);
  Frame::Step();
  EXPECT_THAT(ReadDiary(), ElementsAre("shy enable", "shy start", "shy update", "shy late"));
}

TEST(LifeCycle, DestructionToleratesHooksThatMoveObjects) {
  const Node shelter = SceneObject::Create("shelter");
  const Node doomed = SceneObject::Create("doomed");
  const Node tooLate = doomed->AddChild("tooLate");
  const Node rescued = doomed->AddChild("rescued");
  // Moving away in its own destroy hook comes too late, while rescued, moved by its parent's hook,
  // lives on under the shelter.
  tooLate->Add<Diarist>()->at["destroy"] = [=] { tooLate->SetParent(shelter); };
  doomed->Add<Diarist>()->at["destroy"] = [=] { rescued->SetParent(shelter); };

  Destroy(doomed);
  Frame::Step();
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(tooLate);
  EXPECT_THAT(shelter->Children(), ElementsAre(rescued));
  EXPECT_TRUE(rescued->IsActiveInHierarchy());
}

Routine FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("routine");
}

TEST(LifeCycle, AnExceptionFromAnyCallbackLeavesTheFrameRunning) {
  const auto fail = [] { throw std::runtime_error("on purpose"); };
  auto faulty = std::make_unique<Diarist>();
  for (const char* hook : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
    faulty->at[hook] = fail;
  }
  const auto component = SceneObject::Create("faulty")->Attach(std::move(faulty));
  component->StartRoutine(FailNextFrame());
  component->After(0, fail);
  Frame::Post(fail);
  Frame::On(Frame::Phase::Input) += fail;
  // Destruction waits until late in the step, so start, update and late still run, and fail,
  // before it.
  Destroy(component->Object());
  SceneObject::Create("sound")->Add<Diarist>();

  Frame::Step();
  // Seven hooks, the routine, the delayed call, the posted call and the input handler: 7 + 4 = 11.
  EXPECT_EQ(Log::Count(Log::Level::Exception), 11);
  EXPECT_THAT(diary, testing::IsSupersetOf({"sound update", "sound late"}));
  EXPECT_FALSE(component);
}

Routine NoteLater() {
  co_await Seconds(1);
  diary.push_back("routine");
}

TEST(Scenes, ASingleLoadEndsAllButWhatIsKept) {
  Scenes::Register("Wood", [](Node root) {
    root->AddChild("tree")->Add<Diarist>();
    root->AddChild("pack")->AddChild("map");
  });
  Scenes::Register("Village", [](Node root) { root->AddChild("well")->Add<Diarist>(); });
  Scenes::Load("Wood");
  Frame::Step();
  const auto tree = FindFirst<Diarist>();
  tree->StartRoutine(NoteLater());
  tree->After(1, [] { diary.push_back("call"); });
  FindObject("pack/map")->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Village");
  load->completed += [] { diary.push_back("completed"); };
  while (!load->done) {
    // Cleared before each step, the diary ends up with only the step that finished the load, so
    // the old scene's end and the new one's first update are seen to share a frame.
    ReadDiary();
    Frame::Step();
  }
  EXPECT_THAT(ReadDiary(), ElementsAre("tree disable", "tree destroy", "well wake", "well enable",
                                       "completed", "well start", "well update", "well late"));
  EXPECT_EQ(Scenes::ActiveName(), "Village");
  EXPECT_TRUE(FindObject("map"));
  EXPECT_EQ(Scenes::UnloadAsync("Wood"), nullptr);

  Scenes::UnloadAsync("Village");
  Frame::Step();
  ReadDiary();
  // Two seconds outlast the one-second waits of the routine and the call begun on tree, so an
  // empty diary shows that both ended with it.
  StepSeconds(2);
  EXPECT_THAT(diary, IsEmpty());
}

}  // namespace
