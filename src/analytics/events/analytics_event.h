// An analytics event: a name and typed parameters. events.h is the catalogue of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/data/json.h"
#include "platform/data/ordered_map.h"

template <class T>
using ParameterList = OrderedMap<std::string, T>;

struct AnalyticsParameters {
  // An integer, a real, a text (which may be absent) or a flag, which goes as "True" or "False".
  template <class T>
  void AddParameter(std::string name, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      strings.Set(std::move(name), value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T>) {
      longs.Set(std::move(name), static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      doubles.Set(std::move(name), value);
    } else {
      strings.Set(std::move(name), std::optional<std::string>(value));
    }
  }
  void AddParameters(const AnalyticsParameters& other);

  std::size_t Count() const { return longs.size() + doubles.size() + strings.size(); }
  // Here and in every conversion: integers, then reals, then texts.
  std::vector<std::string> EnumerateNames() const;

  ParameterList<std::int64_t> longs;
  ParameterList<double> doubles;
  ParameterList<std::optional<std::string>> strings;
};

class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string_view name) : eventName(name) {}
  AnalyticsEvent(const AnalyticsEvent&) = default;
  AnalyticsEvent& operator=(const AnalyticsEvent&) = default;
  virtual ~AnalyticsEvent() = default;

  template <class T>
  void AddParameter(std::string name, const T& value) {
    parameters.AddParameter(std::move(name), value);
  }
  void AddParameters(const AnalyticsParameters& other) { parameters.AddParameters(other); }

  // The back ends take note of a muted event, but it is not sent.
  bool IsMuted() const { return _isMuted; }

  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }

  std::string eventName;
  AnalyticsParameters parameters;

 protected:
  bool _isMuted = false;
};

namespace AnalyticsEventExtensions {

// Both throw std::logic_error for a key that stands under two kinds.
Json::Object ToDictionary(const AnalyticsParameters& parameters);
OrderedMap<std::string, std::string> ToTextDictionary(const AnalyticsParameters& parameters);

}  // namespace AnalyticsEventExtensions
