// A link that opened the game, and the parts of its address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/ordered_map.h"

// Of "orviasorvane://redeem?type=survey". Nothing is decoded, and no letter changes its case.
struct Url {
  std::string scheme;  // "orviasorvane"
  std::string path;    // "redeem"
  std::string host;    // "orviasorvane://redeem": all that stands before the query
  OrderedMap<std::string, std::string> parameters;

  // Every text parses, unless its query repeats a key.
  static std::optional<Url> TryParse(std::string_view text);

  // Empty for a key that the query lacks.
  std::string operator[](std::string_view key) const { return parameters.ValueOr(key, ""); }
};

namespace DeepLinking {

struct DeepLink {
  explicit DeepLink(std::string text) : rawUrl(std::move(text)), url(Url::TryParse(rawUrl)) {}
  DeepLink(std::string text, Url parsed) : rawUrl(std::move(text)), url(std::move(parsed)) {}

  static std::optional<DeepLink> TryParse(std::string text);

  std::string rawUrl;
  std::optional<Url> url;  // Nothing when the text does not parse.
};

}  // namespace DeepLinking
