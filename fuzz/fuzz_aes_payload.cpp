// Encrypted payloads from the wire: opening one gives its data or throws one of the
// system's exceptions. The first byte chooses between opening the input as it is and
// sealing it, changing one byte of the sealed form and opening that.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/exception.h"
#include "tessel/zull/aes_payload_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Tessel::MasterServer::AesPayloadCipher cipher(
      std::vector<uint8_t>{'f', 'u', 'z', 'z', 's', 'a', 'l', 't'});
  static constexpr const char* kKey = "fuzz-key";
  if (size == 0) return 0;
  std::span<const uint8_t> input(data + 1, size - 1);
  try {
    if (data[0] % 2 == 0) {
      (void)cipher.Decrypt(input, kKey);
      return 0;
    }
    auto sealed = cipher.Encrypt(input, kKey);
    if (cipher.Decrypt(sealed, kKey) != std::vector<uint8_t>(input.begin(), input.end())) __builtin_trap();
    if (!input.empty()) sealed[input[0] % sealed.size()] ^= static_cast<uint8_t>(data[0] | 1);
    (void)cipher.Decrypt(sealed, kKey);
  } catch (const engine::Exception&) {
  }
  return 0;
}
