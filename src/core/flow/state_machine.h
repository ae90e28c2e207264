// A machine whose states are objects, each under a key: usually a value of an enumeration.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/extensions/text.h"
#include "core/flow/state.h"
#include "core/util/to_text.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/data/ordered_map.h"

namespace Engine::Systems::FSM {

template <class TKey, class TState>
class StateMachine : public IStateMachine<TKey> {
 public:
  // Throws for a key that has a state already.
  void AddState(TKey key, std::unique_ptr<TState> state) {
    if (m_statesByKey.Contains(key)) {
      throw std::invalid_argument(fmt::format(
          "A state handler has already been assigned for the state \"{}\".", Framework::ToText(key)));
    }
    if (!state) throw std::invalid_argument("state");
    state->SetStateMachine(this);
    m_statesByKey.Set(key, std::move(state));
  }

  // The initial state is entered before any state's Init runs.
  void Run(TKey initialState) {
    Goto(initialState);
    Run();
  }

  void Run() {
    if (m_isRunning) return;
    for (const TKey& key : m_statesByKey.Keys()) m_statesByKey.At(key)->Init();
    m_isRunning = true;
  }

  // Exits the current state, which nevertheless stays current and is still executed by Tick.
  void Stop() {
    m_isRunning = false;
    if (m_currentState) m_currentState->Exit(TKey{});
  }

  // For the owner to call once a frame. A state that throws is logged.
  void Tick() {
    if (!m_currentState) return;
    try {
      m_currentState->Execute();
    } catch (const std::exception& error) {
      Log::Info("Encountered error while executing state \"{}\"", Framework::ToText(m_currentStateKey));
      Log::Exception(error);
    }
  }

  void Goto(TKey state, bool force = false) override {
    if (force || !m_stateAssigned || state != m_currentStateKey) ChangeState(state);
  }

  void AddTransition(std::string_view name, TKey from, TKey to) override {
    m_transitionTable[{from, Extensions::ToLower(name)}] = to;
  }

  bool AttemptTransition(std::string_view name) override {
    const auto transition = m_transitionTable.find({m_currentStateKey, Extensions::ToLower(name)});
    if (transition == m_transitionTable.end()) {
      Log::Warning("Unable to find transition \"{}\" from state \"{}\".", name,
                   m_currentState ? TypeName(typeid(*m_currentState)) : "");
      return false;
    }
    Goto(transition->second, true);
    return true;
  }

  TKey CurrentState() const override { return m_currentStateKey; }
  TState* CurrentStateObject() const { return m_currentState; }
  bool IsRunning() const { return m_isRunning; }

 private:
  void ChangeState(TKey key) {
    if (!m_statesByKey.Contains(key)) {
      throw std::out_of_range(fmt::format("State \"{}\" has not been assigned.", Framework::ToText(key)));
    }
    if (m_currentState) m_currentState->Exit(key);

    // Current before it is entered, so that its Enter may move on to another state.
    m_currentState = m_statesByKey.At(key).get();
    m_currentState->Enter(std::exchange(m_currentStateKey, key));
    m_stateAssigned = true;
  }

  bool m_stateAssigned = false;
  bool m_isRunning = false;
  TKey m_currentStateKey{};
  TState* m_currentState = nullptr;
  OrderedMap<TKey, std::unique_ptr<TState>> m_statesByKey;
  std::map<std::pair<TKey, std::string>, TKey> m_transitionTable;
};

template <class TKey>
using BasicStateMachine = StateMachine<TKey, State<TKey>>;

}  // namespace Engine::Systems::FSM
