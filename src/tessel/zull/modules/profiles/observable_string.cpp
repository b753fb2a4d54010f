/*
 * Stores text as raw bytes and reads it back as UTF-8, marking the property dirty in Set and
 * FromBytes.
 */
#include "tessel/zull/modules/profiles/observable_string.h"

#include "tessel/networking/utils/conversion/encoding.h"

namespace Tessel::MasterServer {

void ObservableString::Set(std::string value) {
  _value = std::move(value);
  MarkDirty();
}

std::vector<uint8_t> ObservableString::ToBytes() const {
  return std::vector<uint8_t>(_value.begin(), _value.end());
}

void ObservableString::FromBytes(std::span<const uint8_t> data) {
  _value = Networking::Encoding::UTF8().GetString(data);
  // Received bytes are reported as a change even when they equal the old text.
  MarkDirty();
}

}  // namespace Tessel::MasterServer
