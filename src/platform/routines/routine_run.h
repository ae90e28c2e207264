// One started routine, with the routines nested in it. Components start these; the frame resumes them.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "platform/routines/routine.h"

class RoutineRun {
 public:
  explicit RoutineRun(Routine routine);

  // Joins the routines that each frame resumes, and runs the first step.
  static void Begin(const std::shared_ptr<RoutineRun>& run);

  static void ResumeAll();
  static void ResumeAllAtEndOfFrame();
  // One line for each waiting routine: where it waits.
  static std::vector<std::string> DescribeAll();

  bool IsRunning() const { return _routine && !_stopped; }
  void Stop();

 private:
  friend Routine::promise_type;

  void ResumeIfDue(bool atEndOfFrame);
  void Step();
  void RunUntilItWaits();

  Routine _routine;
  Routine::Coroutine _innermost;
  Wait* _wait = nullptr;
  std::source_location _waitingAt;
  std::int64_t _waitingSinceFrame = 0;
  bool _stepping = false;
  bool _stopped = false;
};
