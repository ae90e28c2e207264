/*
 * Cuts a link at its question mark, then splits the front into scheme and path and the query into
 * keys and values. A refused key makes both TryParse functions return nothing.
 */
#include "messaging/records/deep_link.h"

#include "core/extensions/text.h"

namespace {

using Extensions::SplitAt;

void ReadSchemeAndPath(Url& url) {
  std::vector<std::string> pieces = SplitAt(url.host, "//");
  std::erase(pieces, "");
  // A missing path becomes an empty string and pieces after the second are dropped, so both
  // indexes below are valid.
  pieces.resize(2);
  url.scheme = pieces[0].substr(0, pieces[0].find_last_not_of(':') + 1);
  url.path = pieces[1];
}

bool ReadQuery(std::string_view query, Url& url) {
  for (const std::string& pair : SplitAt(query, "&")) {
    const size_t equals = pair.rfind('=');
    if (equals == std::string::npos) continue;
    if (!url.parameters.TryAdd(pair.substr(0, equals), pair.substr(equals + 1))) return false;
  }
  return true;
}

}  // namespace

std::optional<Url> Url::TryParse(std::string_view text) {
  const std::vector<std::string> pieces = SplitAt(text, "?");
  Url url{.host = pieces[0]};
  ReadSchemeAndPath(url);
  if (pieces.size() == 2 && !ReadQuery(pieces[1], url)) return std::nullopt;
  return url;
}

std::optional<DeepLinking::DeepLink> DeepLinking::DeepLink::TryParse(std::string text) {
  DeepLink link(std::move(text));
  if (!link.url) return std::nullopt;
  return link;
}
