#pragma once

#include <string>

namespace Tessel::MasterServer {

// The oldest queued OpenSSL error as text (the queue is cleared), or the fallback.
std::string TakeOpenSslError(const std::string& fallback);

// Throws engine::CryptographicException with the queued OpenSSL error.
[[noreturn]] void ThrowOpenSslError(const std::string& fallback);

}  // namespace Tessel::MasterServer
