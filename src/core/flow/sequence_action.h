// The steps that cutscenes are made of, and lists of them.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/base/tracked.h"

namespace Sequencing {

BOOST_DEFINE_ENUM_CLASS(ExecutionStatus, Invalid, Pending, Running, Success, Failure)

class ISequenceAction;
using Step = std::shared_ptr<ISequenceAction>;
using StepList = std::vector<Step>;

// Entered once, executed once a frame until it reports Success or Failure, and exited once.
class ISequenceAction {
 public:
  virtual ~ISequenceAction() = default;

  virtual void Enter() = 0;
  virtual ExecutionStatus Execute() = 0;
  virtual void Exit() = 0;

  // A step that only stands for others (a condition, an embedded sequence) answers with those, perhaps
  // none, and is never run itself. It is asked once, when the run is loaded.
  virtual std::optional<StepList> Expand() { return std::nullopt; }
};

class SequenceAction : public ISequenceAction, public Tracked {
 public:
  void Enter() final { OnEnter(); }
  ExecutionStatus Execute() override { return OnExecute(); }
  void Exit() final { OnExit(); }

 protected:
  virtual void OnEnter() {}
  virtual ExecutionStatus OnExecute() { return ExecutionStatus::Invalid; }
  virtual void OnExit() {}
};

class IActionSequence {
 public:
  virtual ~IActionSequence() = default;

  virtual const StepList& Steps() const = 0;
  virtual void AddStep(Step action) = 0;
  int Count() const { return static_cast<int>(Steps().size()); }
};

class ActionSequence : public IActionSequence {
 public:
  ActionSequence() = default;
  explicit ActionSequence(StepList steps) : _steps(std::move(steps)) {}

  const StepList& Steps() const override { return _steps; }
  void AddStep(Step action) override { _steps.push_back(std::move(action)); }

 private:
  StepList _steps;
};

}  // namespace Sequencing
