#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// One downloadable asset bundle.
class AssetBundleDbEntry final : public Networking::SerializablePacket {
 public:
  std::int32_t BundleID = 0;
  std::optional<std::string> BundleName;
  std::optional<std::string> BundleHash;
  std::int32_t BundleType = 0;  // a BUNDLE_TYPE value
  // Kept by the database only; not on the wire and not copied.
  std::optional<std::string> Updated;

  AssetBundleDbEntry GetCopy() const;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
