// What a chest holds goes to the player the moment it is claimed, in the same save as the claim; the reveal
// that follows only shows it, so that a game closed in the middle of one has lost nothing.
#pragma once

#include "economy/chests/contents_map.h"

namespace Vantu {

struct ClaimedChest {
  ContentsMap contents;
  // The charge of each creature in it, as it was before the chest charged it.
  ContentsMap chargeBefore;
};

// Credits the player with all of it, saving nothing: whoever claims it saves, once, with the claim.
ClaimedChest ClaimChest(const ContentsMap& contents);

}  // namespace Vantu
