// A chest given for nothing.
#pragma once

namespace Vantu {
class Player;
}

class PlayerGiftChest {
 public:
  // Opens the chest inspector on its contents.
  void GrantPlayer(Vantu::Player& player) const;
};
