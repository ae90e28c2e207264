// Reads the store's receipts, for analytics alone: it grants nothing and verifies nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/bytes.h"
#include "platform/time/wall_clock.h"

namespace PurchaseReceiptParser {

struct AppleReceipt {
  Bytes container;
};

struct GooglePlayReceipt {
  std::optional<std::string> productId;
  std::optional<std::string> orderId;
  std::optional<std::string> packageName;
  std::optional<std::string> purchaseToken;
  UtcTime purchaseDate;
  int purchaseState = 0;
};

// On false the store is "unknown" for a receipt that names none, and absent for what is no receipt.
bool TryParseStore(std::string_view receipt, std::optional<std::string>& outStore);

// These leave their outputs alone on false.
bool TryParseReceipt(std::string_view receipt, AppleReceipt& outReceipt);
bool TryParseReceipt(std::string_view receipt, GooglePlayReceipt& outReceipt, std::string& outSignature,
                     std::string& outJson);

}  // namespace PurchaseReceiptParser
