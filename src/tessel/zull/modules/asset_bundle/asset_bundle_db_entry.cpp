#include "tessel/zull/modules/asset_bundle/asset_bundle_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

AssetBundleDbEntry AssetBundleDbEntry::GetCopy() const {
  AssetBundleDbEntry copy;
  copy.BundleID = BundleID;
  copy.BundleName = BundleName;
  copy.BundleHash = BundleHash;
  copy.BundleType = BundleType;
  return copy;
}

void AssetBundleDbEntry::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(BundleID);
  writer.Write(BundleName);
  writer.Write(BundleHash);
  writer.Write(BundleType);
}

void AssetBundleDbEntry::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  BundleID = reader.ReadInt32();
  BundleName = reader.ReadString();
  BundleHash = reader.ReadString();
  BundleType = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
