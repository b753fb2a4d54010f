/*
 * Items gives a mutable reference, so a caller can edit the list in place, while SetItems takes a
 * whole list by value.
 */
#pragma once

#include <vector>

#include "tessel/zull/modules/asset_bundle/asset_bundle_db_entry.h"

namespace Tessel::MasterServer {

class IAssetBundleData {
 public:
  virtual ~IAssetBundleData() = default;
  virtual std::vector<AssetBundleDbEntry>& Items() = 0;
  virtual void SetItems(std::vector<AssetBundleDbEntry> items) = 0;
};

}  // namespace Tessel::MasterServer
