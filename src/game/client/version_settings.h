#pragma once

#include <string>

namespace Vellgard {

// The build's version, set with the build.
struct VersionSettings {
  std::string Version = "0.0.0";
  std::string VersionHash;
};

}  // namespace Vellgard
