#pragma once

#include <string>

#include "game/iap/google_verify_receipt_request.h"

namespace Vellgard {

// Reads the store's receipt (a JSON record whose Payload holds the purchase data and the
// signature) into the request the root server checks. The server expects the purchase data
// with its backslashes removed. Throws when the receipt does not parse or lacks a field.
GoogleVerifyReceiptRequest ReadStoreReceipt(const std::string& receipt);

}  // namespace Vellgard
