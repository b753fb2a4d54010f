#pragma once

namespace Tessel::MasterServer {

// The spawner side's controller; the spawners run elsewhere, so nothing here makes one.
class SpawnerController {};

}  // namespace Tessel::MasterServer
