/*
 * Checks the order and the frame in which state machines, sequences, jobs, scheduled callbacks and
 * reminders run. The pieces under test append marks to one shared string, and each check takes the
 * string and empties it. Tests step the frames by hand, so the marks found between two steps
 * belong to a single frame. Many loops read before they step, so their first entry shows what
 * happened during the call itself.
 */
#include <gmock/gmock.h>

#include "core/flow/action_sequence_player.h"
#include "core/flow/job_scheduler.h"
#include "core/flow/reminder_service.h"
#include "core/flow/scheduler.h"
#include "core/flow/state_machine.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using namespace Sequencing;
using namespace std::chrono_literals;
using enum ExecutionStatus;

// Shared by all tests here, so marks that one test leaves unread turn up in the first check of the
// next.
std::string trace;

// What has happened since the last look.
std::string News() { return std::exchange(trace, {}); }

Action Note(std::string text) {
  return [text] { trace += text; };
}

template <class T>
Ref<T> Make() {
  return SceneObject::Create("Host")->Add<T>();
}

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross, Absent)

struct MoodState : State<Mood> {
  void OnInit() override { trace += "init "; }
  void OnEnter(Mood from) override {
    trace += fmt::format("{}>{} ", from, CurrentState());
    // Moves on from within the entry, before the machine has finished its own move.
    if (CurrentState() == Mood::Cross) GotoState(Mood::Calm);
  }
  void OnExecute() override { throw std::runtime_error("broken"); }
  void OnExit(Mood) override { trace += "exit "; }
};

TEST(StateMachine, EntersBeforeInitAndLetsEnterMoveOn) {
  Engine::Systems::FSM::BasicStateMachine<Mood> machine;
  for (const Mood mood : {Mood::Calm, Mood::Cross}) machine.AddState(mood, std::make_unique<MoodState>());
  machine.Run(Mood::Cross);
  machine.Goto(Mood::Calm);
  // Cross is entered from Calm, the enum's first value, and moves straight on to Calm; the two
  // states are initialised after that. Goto(Calm) adds nothing, as the machine is there already.
  EXPECT_EQ(News(), "Calm>Cross exit Cross>Calm init init ");

  // A named transition from a state to itself does leave and enter it again, unlike Goto. Names
  // match whatever their case.
  machine.AddTransition("Sigh", Mood::Calm, Mood::Calm);
  EXPECT_TRUE(machine.AttemptTransition("SIGH"));
  EXPECT_FALSE(machine.AttemptTransition("Shout"));
  EXPECT_THROW(machine.Goto(Mood::Absent), std::out_of_range);
  EXPECT_EQ(News(), "exit Calm>Calm ");

  LogCapture log;
  machine.Stop();
  machine.Tick();
  EXPECT_EQ(log.Count("Encountered error while executing state \"Calm\""), 1);
}

// Writes "(" and its name on entry, a dot for each execution and ")" on exit, so "(a.)" is a step
// that ran for one frame.
struct Beat : SequenceAction {
  Beat(std::string name, ExecutionStatus result, Action work) : name(name), result(result), work(work) {}

  void OnEnter() override { trace += "(" + name; }
  ExecutionStatus OnExecute() override {
    trace += ".";
    // Called without a check: beats made without work carry an empty Action, and calling that does
    // nothing.
    work();
    return result;
  }
  void OnExit() override { trace += ")"; }

  std::string name;
  ExecutionStatus result;
  Action work;
};

struct Group : SequenceAction {
  std::optional<StepList> Expand() override { return steps; }

  StepList steps;
};

Step MakeBeat(std::string name, ExecutionStatus result = Success, Action work = {}) {
  return std::make_shared<Beat>(name, result, work);
}

auto Cutscene(StepList steps) { return std::make_shared<ActionSequence>(std::move(steps)); }

TEST(ActionSequencePlayer, PlaysAStepAFramePastFailuresAndIntoTheNextRun) {
  const auto player = Make<ActionSequencePlayer>();
  const auto group = std::make_shared<Group>();
  group->steps = {MakeBeat("b"), std::make_shared<Group>()};
  player->Play(Cutscene({MakeBeat("a", Failure), group}),
               [&] { player->Play(Cutscene({MakeBeat("c")}), Note("end")); });
  // Entering happens inside Play. Each frame then finishes one step and enters the next: the
  // failed "a" does not stop the run, the empty group takes no frame, and the callback starts "c"
  // in the frame that ended "b".
  for (const char* expected : {"(a", ".)(b", ".)(c", ".)end", ""}) {
    EXPECT_EQ(News(), expected);
    StepFrames(1);
  }
}

TEST(ActionSequencePlayer, ARunThatIsCutOffNeverCallsBackEvenWhenItsOwnStepDoesIt) {
  const auto player = Make<ActionSequencePlayer>();
  const Action interrupt = [&] { player->Play(Cutscene({MakeBeat("c")}), Note("end")); };
  player->Play(Cutscene({MakeBeat("a", Running)}), Note("never"));
  player->Play(Cutscene({MakeBeat("b", Success, interrupt), MakeBeat("never")}), Note("never"));
  StepFrames(4);
  // "a" is left without having executed. "b" replaces its own run while executing, so its Success
  // must not be taken for the result of "c", which still gets a frame of its own.
  EXPECT_EQ(News(), "(a)(b.)(c.)end");
}

TEST(ActionSequencePlayer, RunsWithNothingLeftToFinishStillEnd) {
  const auto player = Make<ActionSequencePlayer>();
  player->Play(Cutscene({}), Note("end"));
  // Even an empty sequence calls back in the next frame and not inside Play.
  EXPECT_EQ(News(), "");
  StepFrames(1);
  EXPECT_EQ(News(), "end");

  player->Play(Cutscene({MakeBeat("a", Invalid)}), Note("end"));
  StepFrames(2);
  // An Invalid step ends without its exit, hence no ")", but the run still calls back.
  EXPECT_EQ(News(), "(a.end");
}

TEST(ActionSequencer, RefusesASequenceThatEmbedsItself) {
  const auto group = std::make_shared<Group>();
  group->steps = {group};
  EXPECT_THROW(ActionSequencer().AddRange({group}), std::invalid_argument);
  // The group owns itself through its list; clearing the list breaks the cycle so that it can be
  // freed.
  group->steps.clear();
}

TEST(JobScheduler, RetriesAFailingJobAndStopsItOnceDone) {
  struct Job : Framework::Jobs::IJob, Tracked {
    bool IsRunning() const override { return false; }
    void Start() override { trace += "("; }
    void Stop() override { trace += ")"; }
    void Execute() override {
      trace += ".";
      if (++tries == 1) throw std::runtime_error("not yet");
    }
    int tries = 0;
  } job;
  Make<Framework::Jobs::JobScheduler>()->QueueJob(&job);
  // Queueing runs nothing. The first frame starts the job and fails, the second executes it again
  // without a new start and stops it, and then it is gone.
  for (const char* expected : {"", "(.", ".)", ""}) {
    EXPECT_EQ(News(), expected);
    StepFrames(1);
  }
}

TEST(Scheduler, MergesEqualCallbacksAtTheLaterTime) {
  const auto scheduler = Make<Services::SchedulerService>();
  const Action save = Note("save");
  const auto request = scheduler->ScheduleSeconds(1, save);
  scheduler->ScheduleSeconds(5, save);
  // Copies of one Action count as equal and share a request. The latest time asked for wins: after
  // 1 and 5 seconds, asking for 2 does not bring it forward.
  EXPECT_EQ(scheduler->ScheduleSeconds(2, save), request);
  scheduler->ScheduleSeconds(2, Note("other"));
  StepSeconds(4.9f);
  EXPECT_EQ(News(), "other");
  StepSeconds(1);
  EXPECT_EQ(News(), "save");
}

TEST(Scheduler, CountsFramesAndLosesNothingToAFailure) {
  const auto scheduler = Make<Services::SchedulerService>();
  scheduler->ScheduleFrames(0, Note("0"));
  scheduler->ScheduleFrames(1, Note("1"));
  scheduler->ScheduleSeconds(0, [] { throw std::runtime_error("broken"); });
  scheduler->ScheduleSeconds(0, Note("late"));
  // Zero frames means at once, inside the call. The callback queued behind the failing one comes
  // in the second frame instead of being lost.
  for (const char* expected : {"0", "1", "late", ""}) {
    EXPECT_EQ(News(), expected);
    StepFrames(1);
  }
}

TEST(Reminders, FollowTheWallClockAcrossASuspension) {
  const UtcTime start(1000h);
  WallClock::Simulate(start);
  const auto reminders = Make<Services::Timing::ReminderService>();
  reminders->ScheduleReminder(start + 2h, Note("a"));
  reminders->ScheduleReminder(start + 9h, Note("later"));
  // Due before "a", and schedules "b" for a time already past. A reminder added while others are
  // running waits for the next frame, so "b" follows "a" by one.
  reminders->ScheduleReminder(start + 1h, [&] { reminders->ScheduleReminder(start, Note("b")); });
  reminders->CancelReminder(reminders->ScheduleReminder(start, Note("cancelled")));
  StepFrames(1);
  // Jumps three hours with no frames in between, as a suspended program would see it. The reminder
  // at nine hours is not due and leaves no mark.
  WallClock::Simulate(start + 3h);
  for (const char* expected : {"", "a", "b", ""}) {
    EXPECT_EQ(News(), expected);
    StepFrames(1);
  }
}

}  // namespace
