/*
 * Writes and reads the two receipt strings by position, so both methods must keep the same order:
 * Receipt first, then Signature.
 */
#include "game/iap/google_verify_receipt_request.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void GoogleVerifyReceiptRequest::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Receipt);
  writer.Write(Signature);
}

void GoogleVerifyReceiptRequest::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Receipt = reader.ReadString();
  Signature = reader.ReadString();
}

}  // namespace Vellgard
