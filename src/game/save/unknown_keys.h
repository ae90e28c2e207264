// The keys of a save that a newer version of the game wrote and this one does not know, and the members of
// its records that it does not know. Each part of the save keeps its own and writes them back after the key
// or member that each followed, so that playing an older version for a while loses nothing of a newer one's,
// and a save read and written again is unchanged.
#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"

namespace Orvia {

struct UnknownKeys {
  struct Key {
    std::string within;  // the key of the record that held it, or "" for the save itself
    std::string after;   // the known key or member before it, or "" for the first
    std::string name;
    Json value;

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;

  bool operator==(const UnknownKeys&) const = default;
};

}  // namespace Orvia
