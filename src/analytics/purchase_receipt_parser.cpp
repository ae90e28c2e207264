/*
 * Unwraps a store's JSON receipt into plain structs and strings. Read turns text that will not
 * parse into a default Json, so the checks after it decide what a bad receipt means. The Google
 * Play overload goes through three nested JSON texts: the wrapper, its Payload, and the json
 * string inside that.
 */
#include "analytics/purchase_receipt_parser.h"

#include "core/extensions/text.h"
#include "platform/base/log.h"
#include "platform/data/json.h"

namespace PurchaseReceiptParser {
namespace {

Json Read(std::string_view text) { return Json::Parse(text).value_or(Json()); }

// A field of another type becomes absent, so an empty string in the receipt still counts as given.
std::optional<std::string> TextOf(const Json& value) {
  return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

bool Fail(std::string_view store, std::string_view why) {
  Log::Error("Failed to parse {} receipt", store);
  Log::Error("{}", why);
  return false;
}

}  // namespace

bool TryParseStore(std::string_view receipt, std::optional<std::string>& outStore) {
  const Json wrapper = Read(receipt);
  const std::string store = wrapper["Store"].AsString();
  const bool named = !Extensions::IsBlank(store);
  // {"Store":"GooglePlay"} gives that name and true, {"Payload":"x"} gives "unknown" and false,
  // and {} has no members, so it gives no store and false.
  outStore = wrapper.Members().empty() ? std::nullopt : std::optional(named ? store : "unknown");
  return named;
}

bool TryParseReceipt(std::string_view receipt, AppleReceipt& outReceipt) {
  if (receipt.empty()) return false;
  const Json wrapper = Read(receipt);
  if (!wrapper.IsObject()) return Fail("apple", "It is not a JSON object.");

  const std::string store = wrapper["Store"].AsString();
  const std::string payload = wrapper["Payload"].AsString();
  if (store.empty() || Extensions::EqualsIgnoringCase(store, "fake") || payload.empty()) return false;

  auto container = Base64::Decode(payload);
  if (!container) return Fail("apple", "Its payload is not Base64.");
  outReceipt = {std::move(*container)};
  return true;
}

bool TryParseReceipt(std::string_view receipt, GooglePlayReceipt& outReceipt, std::string& outSignature,
                     std::string& outJson) {
  const Json wrapper = Read(receipt);
  const std::string store = wrapper["Store"].AsString();
  if (store != "GooglePlay" && store != "com.android.vending") return false;

  const Json payload = Read(wrapper["Payload"].AsString());
  const std::string signature = payload["signature"].AsString();
  const std::string json = payload["json"].AsString();
  if (Extensions::IsBlank(signature) || Extensions::IsBlank(json)) return false;

  const Json purchase = Read(json);
  // Find tells an absent field, which ends quietly, from one of the wrong type, which is logged.
  const Json* time = purchase.Find("purchaseTime");
  const Json* state = purchase.Find("purchaseState");
  if (!time || !state) return false;
  if (!time->IsNumber() || !state->IsNumber())
    return Fail("google", "Its time or its state is not a number.");

  // The time is read as 64 bits, since a present-day count of milliseconds does not fit in 32.
  outReceipt = {.productId = TextOf(purchase["productId"]),
                .orderId = TextOf(purchase["orderId"]),
                .packageName = TextOf(purchase["packageName"]),
                .purchaseToken = TextOf(purchase["purchaseToken"]),
                .purchaseDate = UtcTime(std::chrono::milliseconds(time->AsInt64())),
                .purchaseState = state->AsInt()};
  outSignature = signature;
  // Handed on as it came, not rewritten from the parse, because a Google Play signature covers
  // those exact characters.
  outJson = json;
  return true;
}

}  // namespace PurchaseReceiptParser
