/*
 * The receipt is parsed twice because Payload is a string that holds a second JSON document; the
 * purchase text and the signature both come from that inner one.
 */
#include "game/iap/store_receipt.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Vellgard {

GoogleVerifyReceiptRequest ReadStoreReceipt(const std::string& receipt) {
  const nlohmann::json outer = nlohmann::json::parse(receipt);
  const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
  std::string json = payload.at("json").get<std::string>();
  // Parsing has already resolved one level of escapes, so this removes the backslashes left in the
  // purchase text itself.
  json.erase(std::remove(json.begin(), json.end(), '\\'), json.end());

  GoogleVerifyReceiptRequest request;
  request.Receipt = std::move(json);
  request.Signature = payload.at("signature").get<std::string>();
  return request;
}

}  // namespace Vellgard
