/*
 * Encrypts and decrypts payloads under a key derived from a shared secret, as bytes or as Base64
 * text. Encrypt and EncryptString go through Seal, Decrypt and DecryptString through Open, and
 * both of those rely on DeriveKey and RunCipher. The byte pair keeps a data length inside the
 * ciphertext and the text pair does not, so what one pair writes must be read by the same pair.
 * Both ends need the same salt and secret to arrive at the same key.
 */
#include "tessel/zull/aes_payload_cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/exception.h"
#include "tessel/zull/base64.h"
#include "tessel/zull/openssl_error.h"
#include "tessel/zull/pbkdf2.h"
#include "tessel/zull/secure_random.h"
#include "tessel/networking/utils/conversion/encoding.h"

namespace Tessel::MasterServer {
namespace {

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

void RequireSecret(std::string_view sharedSecret) {
  if (sharedSecret.empty()) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'sharedSecret')");
}

// Handles the whole input in one pass, in either direction. OpenSSL gets the key and IV as bare
// pointers, so callers must supply exactly 32 and 16 bytes.
std::vector<uint8_t> RunCipher(bool encrypt, const std::vector<uint8_t>& key, std::span<const uint8_t> iv,
                               std::span<const uint8_t> input) {
  // OpenSSL takes lengths as int; the slack of 32 also keeps written + last from overflowing.
  if (input.size() > static_cast<size_t>(std::numeric_limits<int>::max()) - 32)
    throw engine::CryptographicException("The data is too long to be encrypted.");
  CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    ThrowOpenSslError("The cipher could not be set up.");
  // Padding adds 1 to 16 bytes when encrypting: 9 bytes become 16, and 16 become 32.
  std::vector<uint8_t> out(input.size() + 16);
  int written = 0;
  int last = 0;
  static const uint8_t kEmpty = 0;
  // An empty span may hold a null pointer, so a real address goes with the length 0.
  const uint8_t* in = input.empty() ? &kEmpty : input.data();
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in, static_cast<int>(input.size())) != 1)
    ThrowOpenSslError("The cipher failed.");
  // Writes the final padded block when encrypting, but checks and strips the padding when
  // decrypting, hence the two messages.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    ThrowOpenSslError(encrypt ? "The cipher failed." : "Padding is invalid and cannot be removed.");
  out.resize(static_cast<size_t>(written + last));
  return out;
}

void PutInt32LittleEndian(std::vector<uint8_t>& out, int32_t value) {
  auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

// Goes through all the PBKDF2 rounds on each call, as the key is not cached.
std::vector<uint8_t> AesPayloadCipher::DeriveKey(std::string_view sharedSecret) const {
  auto password = std::span(reinterpret_cast<const uint8_t*>(sharedSecret.data()), sharedSecret.size());
  return Pbkdf2::Derive(password, salt_, kIterations, kKeyBytes);
}

// The IV travels unencrypted in front because Open needs it before it can decrypt. Five data bytes
// reach here from Encrypt as 9, so the result has 4 + 16 + 16 = 36 bytes.
std::vector<uint8_t> AesPayloadCipher::Seal(std::span<const uint8_t> plaintext, std::string_view sharedSecret) const {
  std::vector<uint8_t> key = DeriveKey(sharedSecret);
  std::vector<uint8_t> iv = SecureRandom::Bytes(kIvBytes);
  std::vector<uint8_t> out;
  out.reserve(4 + kIvBytes + plaintext.size() + 16);
  PutInt32LittleEndian(out, kIvBytes);
  out.insert(out.end(), iv.begin(), iv.end());
  std::vector<uint8_t> ciphertext = RunCipher(true, key, iv, plaintext);
  out.insert(out.end(), ciphertext.begin(), ciphertext.end());
  return out;
}

std::vector<uint8_t> AesPayloadCipher::Open(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const {
  std::vector<uint8_t> key = DeriveKey(sharedSecret);
  if (encrypted.size() < 4) throw engine::SystemException("Stream did not contain properly formatted byte array");
  int32_t ivLength = static_cast<int32_t>(static_cast<uint32_t>(encrypted[0]) | (static_cast<uint32_t>(encrypted[1]) << 8) |
                                          (static_cast<uint32_t>(encrypted[2]) << 16) |
                                          (static_cast<uint32_t>(encrypted[3]) << 24));
  // Rejected before the cast to size_t, where a negative length would look enormous.
  if (ivLength < 0) throw engine::SystemException("Stream did not contain properly formatted byte array");
  std::span<const uint8_t> rest = encrypted.subspan(4);
  if (rest.size() < static_cast<size_t>(ivLength)) throw engine::SystemException("Did not read byte array properly");
  // The length is read from the input, but AES-CBC accepts just one IV size. After this check and
  // the one above, rest holds at least 16 bytes, so the split below stays in range.
  if (ivLength != kIvBytes)
    throw engine::CryptographicException("Specified initialization vector (IV) does not match the block size for this algorithm.");
  return RunCipher(false, key, rest.first(kIvBytes), rest.subspan(kIvBytes));
}

std::vector<uint8_t> AesPayloadCipher::Encrypt(std::span<const uint8_t> data, std::string_view sharedSecret) const {
  RequireSecret(sharedSecret);
  // Leaves room for the 4-byte length and the padding, and keeps the plaintext below RunCipher's
  // own limit.
  if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - 64)
    throw engine::ArgumentOutOfRangeException("The data is too long to be encrypted.");
  std::vector<uint8_t> plaintext;
  plaintext.reserve(4 + data.size());
  auto n = static_cast<uint32_t>(data.size());
  // Most significant byte first, unlike the IV length: 300 is written as 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) plaintext.push_back(static_cast<uint8_t>(n >> shift));
  plaintext.insert(plaintext.end(), data.begin(), data.end());
  return Seal(plaintext, sharedSecret);
}

std::vector<uint8_t> AesPayloadCipher::Decrypt(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const {
  RequireSecret(sharedSecret);
  std::vector<uint8_t> plaintext = Open(encrypted, sharedSecret);
  if (plaintext.size() < 4) throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  int32_t n = static_cast<int32_t>((static_cast<uint32_t>(plaintext[0]) << 24) | (static_cast<uint32_t>(plaintext[1]) << 16) |
                                   (static_cast<uint32_t>(plaintext[2]) << 8) | static_cast<uint32_t>(plaintext[3]));
  // A length of 5 with 3 bytes behind it yields those 3; a length of 2 yields the first 2.
  if (n < 0) throw engine::FormatException("The encrypted payload announces a negative length.");
  // Fewer bytes than announced when the plaintext ends first; anything behind them is ignored.
  size_t take = std::min(static_cast<size_t>(n), plaintext.size() - 4);
  return std::vector<uint8_t>(plaintext.begin() + 4, plaintext.begin() + 4 + static_cast<std::ptrdiff_t>(take));
}

std::string AesPayloadCipher::EncryptString(std::string_view plainText, std::string_view sharedSecret) const {
  RequireSecret(sharedSecret);
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
  return Base64::Encode(Seal(bytes, sharedSecret));
}

std::string AesPayloadCipher::DecryptString(std::string_view cipherText, std::string_view sharedSecret) const {
  RequireSecret(sharedSecret);
  std::vector<uint8_t> plaintext = Open(Base64::Decode(cipherText), sharedSecret);
  // Decrypted bytes need not be valid UTF-8, so they are cleaned up before being returned as text.
  return Networking::ReplaceInvalidUtf8(
      std::string_view(reinterpret_cast<const char*>(plaintext.data()), plaintext.size()));
}

}  // namespace Tessel::MasterServer
