#include "platform/services/local/local_service.h"

#include "platform/device/network.h"
#include "platform/device/stored_json.h"
#include "platform/scene/frame.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr std::size_t kRememberedCalls = 1000;

ServiceCondition ChosenCondition(std::string_view service) {
  StoredJson conditions("services/conditions.json");
  return ParseEnum<ServiceCondition>((*conditions)[service].AsString()).value_or(ServiceCondition::Working);
}

}  // namespace

LocalService::LocalService(std::string_view name)
    : _journal(fmt::format("services/{}.log", name)), _condition(ChosenCondition(name)) {}

std::vector<Json> LocalService::CallsTo(std::string_view name) const {
  std::vector<Json> details;
  for (const ServiceCall& call : _calls) {
    if (call.name == name) details.push_back(call.details);
  }
  return details;
}

void LocalService::Record(std::string call, Json::Object details) {
  Json line = Json::Object{{"time", WallClock::Utc().time_since_epoch().count()}, {"call", call}};
  for (const auto& [name, value] : details) line.Set(name, value);
  _journal.Append(line.Text());

  if (_calls.size() == kRememberedCalls) _calls.pop_front();
  _calls.push_back({std::move(call), std::move(details)});
}

std::optional<std::string> LocalService::Outage() const {
  if (!Network::IsReachable()) return "No connection";
  if (IsFailing()) return "The service is unavailable";
  return std::nullopt;
}

void LocalService::Post(Action action) { Frame::Post(std::move(action)); }
