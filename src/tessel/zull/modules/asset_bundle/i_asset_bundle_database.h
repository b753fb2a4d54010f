/*
 * Defines bundle storage as reads, updates and inserts, in single and batch form, each returning a
 * future that the caller must wait on for the outcome.
 */
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "tessel/zull/modules/asset_bundle/asset_bundle_db_entry.h"
#include "tessel/zull/modules/asset_bundle/asset_bundle_packet.h"
#include "tessel/zull/modules/asset_bundle/i_asset_bundle_data.h"

namespace Tessel::MasterServer {

// The server tier's store of asset bundles; every operation completes asynchronously.
class IAssetBundleDatabase {
 public:
  virtual ~IAssetBundleDatabase() = default;
  virtual std::future<std::shared_ptr<IAssetBundleData>> GetAllItems() = 0;
  // The future carries no value, so a failure can only show as an exception from get().
  virtual std::future<void> UpdateItems(const AssetBundlePacket& items) = 0;
  virtual std::future<void> UpdateItem(const AssetBundleDbEntry& item) = 0;
  // Unlike the updates, adding hands entries back to the caller.
  virtual std::future<std::vector<AssetBundleDbEntry>> AddItems(const AssetBundlePacket& items) = 0;
  virtual std::future<AssetBundleDbEntry> AddItem(const AssetBundleDbEntry& item) = 0;
};

}  // namespace Tessel::MasterServer
