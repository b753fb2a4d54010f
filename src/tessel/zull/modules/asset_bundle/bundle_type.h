/*
 * Entries store these values as a plain int32, so the numbers are spelled out.
 */
#pragma once

#include <cstdint>

namespace Tessel::MasterServer {

enum class BUNDLE_TYPE : std::int32_t { Asset = 0, Scene = 1 };

}  // namespace Tessel::MasterServer
