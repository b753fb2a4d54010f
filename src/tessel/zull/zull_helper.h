#pragma once

#include <cstdint>
#include <string>

namespace Tessel::MasterServer {

class ZullHelper {
 public:
  // The first `length` characters of a new GUID's text (36 at most); a negative length
  // throws engine::ArgumentOutOfRangeException.
  std::string CreateRandomString(int32_t length) const;
};

}  // namespace Tessel::MasterServer
