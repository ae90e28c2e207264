// The states of a state machine: the contracts between the two, and a base with four hooks.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"
#include "platform/time/time.h"

namespace Engine::Systems::FSM {

template <class TKey>
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  virtual TKey CurrentState() const = 0;
  // Going to the current state does nothing, unless forced. Throws for a key without a state.
  virtual void Goto(TKey state, bool force = false) = 0;
  // Names match in any letter case.
  virtual void AddTransition(std::string_view name, TKey from, TKey to) = 0;
  // False, with a warning, when the current state has no such transition.
  virtual bool AttemptTransition(std::string_view transitionName) = 0;
};

template <class TKey>
class IState {
 public:
  virtual ~IState() = default;

  virtual void Init() = 0;
  virtual void Enter(TKey prevState) = 0;
  virtual void Execute() = 0;
  virtual void Exit(TKey nextState) = 0;
  virtual bool IsRunning() const = 0;
  virtual void GotoState(TKey state, bool force = false) = 0;
  virtual IStateMachine<TKey>* StateMachine() const = 0;
  virtual void SetStateMachine(IStateMachine<TKey>* machine) = 0;
};

class IStateTransitionAction {
 public:
  virtual ~IStateTransitionAction() = default;

  virtual void Execute(Action onTransitionComplete) = 0;
};

template <class TKey>
class IStateTransition {
 public:
  using ActionList = std::vector<std::shared_ptr<IStateTransitionAction>>;

  virtual ~IStateTransition() = default;

  virtual Ref<IState<TKey>> Destination() const = 0;
  virtual void SetDestination(Ref<IState<TKey>> destination) = 0;
  virtual const ActionList& Actions() const = 0;
  virtual void SetActions(ActionList actions) = 0;
  virtual void AddActions(const ActionList& actions) = 0;
};

template <class TKey>
class IStateWithTransitions : public IState<TKey> {
 public:
  virtual bool AttemptTransition(std::string_view name) = 0;
  virtual void AddTransition(std::string_view name, TKey from, TKey to) = 0;
};

}  // namespace Engine::Systems::FSM

template <class T>
class State : public Engine::Systems::FSM::IState<T>, public Tracked {
 public:
  using Machine = Engine::Systems::FSM::IStateMachine<T>;

  void Init() final { OnInit(); }

  void Enter(T prevState) final {
    _elapsedTime = 0;
    _isRunning = true;
    OnEnter(prevState);
  }

  void Execute() final {
    _elapsedTime += Time::Delta();
    OnExecute();
  }

  void Exit(T nextState) final {
    _isRunning = false;
    OnExit(nextState);
  }

  void GotoState(T state, bool force = false) final {
    if (_machine) _machine->Goto(state, force);
  }

  bool AttemptTransition(std::string_view transitionName) {
    return _machine && _machine->AttemptTransition(transitionName);
  }

  T CurrentState() const {
    if (!_machine) throw std::logic_error("The state belongs to no machine.");
    return _machine->CurrentState();
  }

  bool IsRunning() const final { return _isRunning; }
  Machine* StateMachine() const final { return _machine; }
  void SetStateMachine(Machine* machine) final { _machine = machine; }

 protected:
  virtual void OnInit() {}
  virtual void OnEnter(T /*prevState*/) {}
  virtual void OnExecute() {}
  virtual void OnExit(T /*nextState*/) {}

  float _elapsedTime = 0;  // game seconds since the state was last entered

 private:
  bool _isRunning = false;
  Machine* _machine = nullptr;  // owns this state
};
