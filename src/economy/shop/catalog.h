// What the shop has on its shelves.
#pragma once

#include <vector>

#include "platform/services/store.h"

namespace Orvia::Shop {

// Outside a sale the two are the same. Either is null when the store lacks it.
struct SaleItem {
  StoreProductHandle regularProduct;
  StoreProductHandle promoProduct;
};

struct Catalog {
  std::vector<SaleItem> saleItems;
};

}  // namespace Orvia::Shop
