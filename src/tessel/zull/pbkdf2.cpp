/*
 * Derives a key of a requested length from a password and salt with one OpenSSL call. The
 * arguments are checked first, so a bad count, length or input size throws before the output is
 * allocated, and a result other than 1 from OpenSSL goes to ThrowOpenSslError.
 */
#include "tessel/zull/pbkdf2.h"

#include <openssl/evp.h>

#include <limits>

#include "engine/exception.h"
#include "tessel/zull/openssl_error.h"

namespace Tessel::MasterServer {

std::vector<uint8_t> Pbkdf2::Derive(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                    int iterations, int outputBytes) {
  if (iterations < 1)
    throw engine::ArgumentOutOfRangeException("Positive number required. (Parameter 'iterations')");
  if (outputBytes < 1) throw engine::ArgumentOutOfRangeException("Positive number required. (Parameter 'cb')");
  // OpenSSL takes both lengths as int. A size above 2147483647 would change value in the casts
  // below, so it is refused here.
  constexpr size_t kMax = static_cast<size_t>(std::numeric_limits<int>::max());
  if (password.size() > kMax || salt.size() > kMax)
    throw engine::ArgumentOutOfRangeException("The password or salt is too long.");
  std::vector<uint8_t> out(static_cast<size_t>(outputBytes));
  // An empty span may carry a null pointer; OpenSSL wants a valid one.
  static const uint8_t kEmpty = 0;
  const char* pass = password.empty() ? reinterpret_cast<const char*>(&kEmpty)
                                      : reinterpret_cast<const char*>(password.data());
  const uint8_t* saltData = salt.empty() ? &kEmpty : salt.data();
  if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), outputBytes, out.data()) != 1)
    ThrowOpenSslError("The key derivation failed.");
  return out;
}

}  // namespace Tessel::MasterServer
