/*
 * Turns the calling thread's pending OpenSSL error into text or an exception.
 */
#include "tessel/zull/openssl_error.h"

#include <openssl/err.h>

#include "engine/exception.h"

namespace Tessel::MasterServer {

std::string TakeOpenSslError(const std::string& fallback) {
  unsigned long code = ERR_get_error();
  // Newer entries are dropped too, so a later failure does not report leftovers from this one.
  ERR_clear_error();
  if (code == 0) return fallback;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return fallback + " (" + text + ")";
}

void ThrowOpenSslError(const std::string& fallback) {
  throw engine::CryptographicException(TakeOpenSslError(fallback));
}

}  // namespace Tessel::MasterServer
