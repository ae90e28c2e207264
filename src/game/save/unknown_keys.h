// The keys of a save that a newer version of the game wrote and this one does not know, and the members of
// its records, and of the records in its lists, that it does not know. Each part of the save keeps its own
// and writes them back after the key or member that each followed, within the same record, so that playing an
// older version for a while loses nothing of a newer one's, and a save read and written again is unchanged.
#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"

namespace Orvia {

struct UnknownKeys {
  struct Key {
    // The record that held it, from the save's key down: a member's name, or for an item of a list what tells
    // it from the others. None for a key of the save itself.
    std::vector<std::string> within;
    std::string after;  // the known key or member before it, or "" for the first
    std::string name;
    Json value;

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;

  bool operator==(const UnknownKeys&) const = default;
};

}  // namespace Orvia
