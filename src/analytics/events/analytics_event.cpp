/*
 * Walks the three typed lists of an event's parameters and turns them into one flat map, as JSON
 * or as text. The same walk serves merging, listing names and both conversions, so they share one
 * order.
 */
#include "analytics/events/analytics_event.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

void ForEachParameter(const AnalyticsParameters& parameters, const auto& visit) {
  for (const auto& [name, value] : parameters.longs) visit(name, value);
  for (const auto& [name, value] : parameters.doubles) visit(name, value);
  for (const auto& [name, value] : parameters.strings) visit(name, value);
}

template <class Value>
OrderedMap<std::string, Value> Convert(const AnalyticsParameters& parameters, const auto& convert) {
  OrderedMap<std::string, Value> map;
  ForEachParameter(parameters, [&](const std::string& name, const auto& value) {
    // A name may stand in two lists, since adding a parameter touches only the list of its kind:
    // "x" added as 1 and then as "a" is kept twice, and the conversion throws here.
    if (!map.TryAdd(name, convert(value))) throw std::logic_error("Two parameters are named " + name);
  });
  return map;
}

struct AsJson {
  Json operator()(auto number) const { return number; }
  // An absent text becomes JSON null, so its key stays in the map.
  Json operator()(const std::optional<std::string>& text) const { return text ? Json(*text) : Json(); }
};

struct AsText {
  std::string operator()(std::int64_t value) const { return std::to_string(value); }
  // Up to 15 significant digits are kept, with an exponent where needed: 0.5 gives 0.5 and 1e20
  // gives 1E+20.
  std::string operator()(double value) const { return fmt::format("{:.15G}", value); }
  std::string operator()(const std::optional<std::string>& text) const { return text.value_or(""); }
};

}  // namespace

void AnalyticsParameters::AddParameters(const AnalyticsParameters& other) {
  // Each value keeps its kind: AddParameter puts it in the same list it came from.
  ForEachParameter(other, [this](const std::string& name, const auto& value) { AddParameter(name, value); });
}

std::vector<std::string> AnalyticsParameters::EnumerateNames() const {
  std::vector<std::string> names;
  ForEachParameter(*this, [&](const std::string& name, const auto&) { names.push_back(name); });
  return names;
}

Json::Object AnalyticsEventExtensions::ToDictionary(const AnalyticsParameters& parameters) {
  return Convert<Json>(parameters, AsJson{});
}

OrderedMap<std::string, std::string> AnalyticsEventExtensions::ToTextDictionary(
    const AnalyticsParameters& parameters) {
  return Convert<std::string>(parameters, AsText{});
}
