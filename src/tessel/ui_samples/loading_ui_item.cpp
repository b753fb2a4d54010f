/*
 * Passes the line's label reference through an object map, leaving Id as it is.
 */
#include "tessel/ui_samples/loading_ui_item.h"

#include "engine/object_map.h"

namespace Tessel::MasterServer {

void LoadingUiItem::RemapReferences(const engine::ObjectMap& map) { map.Remap(Message); }

}  // namespace Tessel::MasterServer
