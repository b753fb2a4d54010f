/*
 * GetCopy fills a new entry one field at a time, so a field added to the class stays at its
 * default in copies until listed here.
 */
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

}  // namespace Tessel::MasterServer
