// What the local stand-ins for outside services share. Nothing they do leaves the machine: state goes to
// services/ in the data folder, and each call to services/<name>.log there, as a line of JSON.
//
// A test makes one misbehave with SetCondition. So does services/conditions.json, for a whole run:
//   {"store": "Failing", "remote_config": "Nonsense"}
#pragma once

#include <deque>

#include "platform/base/delegate.h"
#include "platform/base/enum_names.h"
#include "platform/data/json.h"
#include "platform/device/capped_log.h"

// Failing refuses every request. Nonsense reports success, with an answer that cannot be read.
BOOST_DEFINE_ENUM_CLASS(ServiceCondition, Working, Failing, Nonsense)

struct ServiceCall {
  std::string name;
  Json details;  // Never a key or a token.
};

class LocalService : public Tracked {
 public:
  ServiceCondition Condition() const { return _condition; }
  void SetCondition(ServiceCondition condition) { _condition = condition; }

  // The latest calls, oldest first.
  const std::deque<ServiceCall>& Calls() const { return _calls; }
  // The details of those that have the name.
  std::vector<Json> CallsTo(std::string_view name) const;

 protected:
  explicit LocalService(std::string_view name);
  ~LocalService() = default;

  void Record(std::string call, Json::Object details = {});

  // Runs the answer on the next frame.
  template <class Answer>
  void Later(Answer answer) {
    Post({this, std::move(answer)});
  }

  bool IsFailing() const { return _condition == ServiceCondition::Failing; }
  bool TalksNonsense() const { return _condition == ServiceCondition::Nonsense; }

  // Why a request over the network would fail now; nothing when it would not.
  std::optional<std::string> Outage() const;

  static constexpr const char* kNonsense = "<html>}{ 502";

 private:
  static void Post(Action action);

  CappedLog _journal;
  std::deque<ServiceCall> _calls;
  ServiceCondition _condition;
};

// The one instance of a local service: LocalStore::Instance().
template <class Service>
struct LocalInstance {
  static Service& Instance() {
    [[clang::no_destroy]] static Service service;
    return service;
  }
};
