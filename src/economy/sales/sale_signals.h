// The one signal that carries a whole sale, apart so that the others need not know the balance records.
#pragma once

#include "game/config/game_config_data.h"

namespace Signals {

// The player meets this sale for the first time. The reference is valid during the publish only.
struct PlayerSaleBegin {
  const GameConfigData::Shop::SaleEvent& saleEvent;
};

}  // namespace Signals
