/*
 * Fills a new vector with one RAND_bytes call, or throws.
 */
#include "tessel/zull/secure_random.h"

#include <openssl/rand.h>

#include <limits>

#include "engine/exception.h"

namespace Tessel::MasterServer {

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
  std::vector<uint8_t> out(count);
  // RAND_bytes takes an int, hence the upper limit; a zero count skips the call and returns an
  // empty vector.
  if (count > static_cast<size_t>(std::numeric_limits<int>::max()) ||
      (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1))
    throw engine::CryptographicException("The random number generator failed.");
  return out;
}

}  // namespace Tessel::MasterServer
