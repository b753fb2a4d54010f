#pragma once

#include <string>

namespace Tessel::Utils {

class VxHelper {
 public:
  // The first `length` characters of a new random GUID in its hyphenated lower-case form
  // (36 characters at most). Throws ArgumentOutOfRangeException outside [0, 36].
  static std::string CreateRandomString(int length);
};

}  // namespace Tessel::Utils
