// The server's reply to a key request: decrypting it with the client's key pair and reading
// the key text gives a text or throws one of the system's exceptions.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/exception.h"
#include "tessel/zull/rsa_key_pair.h"
#include "tessel/zull/utf16_le.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Tessel::MasterServer::RsaKeyPair pair(1024);
  try {
    auto plain = pair.Decrypt(std::span<const uint8_t>(data, size));
    (void)Tessel::MasterServer::Utf16Le::Decode(plain);
  } catch (const engine::Exception&) {
  }
  // The text read from any bytes is well-formed.
  auto text = Tessel::MasterServer::Utf16Le::Decode(std::span<const uint8_t>(data, size));
  if (Tessel::MasterServer::Utf16Le::Decode(Tessel::MasterServer::Utf16Le::Encode(text)) != text)
    __builtin_trap();
  return 0;
}
