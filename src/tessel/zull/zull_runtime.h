/*
 * Two plain flags, both false until some code sets them.
 */
#pragma once

namespace Tessel::MasterServer {

struct ZullRuntime {
  bool IsEditor = false;
  bool SupportsThreads = false;
};

}  // namespace Tessel::MasterServer
