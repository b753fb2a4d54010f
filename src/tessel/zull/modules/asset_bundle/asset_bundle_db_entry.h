#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// One downloadable asset bundle.
class AssetBundleDbEntry final : public Networking::Packet<AssetBundleDbEntry> {
 public:
  std::int32_t BundleID = 0;
  std::optional<std::string> BundleName;
  std::optional<std::string> BundleHash;
  std::int32_t BundleType = 0;  // a BUNDLE_TYPE value
  // Kept by the database only; not on the wire and not copied.
  std::optional<std::string> Updated;

  AssetBundleDbEntry GetCopy() const;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(BundleID, BundleName, BundleHash, BundleType);
  }
};

}  // namespace Tessel::MasterServer
