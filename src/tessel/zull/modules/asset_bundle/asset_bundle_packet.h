#pragma once

#include "tessel/networking/list_packet.h"
#include "tessel/zull/modules/asset_bundle/asset_bundle_db_entry.h"

namespace Tessel::MasterServer {

// An int32 count, then each bundle inline.
using AssetBundlePacket = Networking::ListPacket<AssetBundleDbEntry>;

}  // namespace Tessel::MasterServer
