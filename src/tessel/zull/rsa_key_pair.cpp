/*
 * Makes RSA keys and runs PKCS#1 v1.5 encryption and decryption through OpenSSL's EVP interface.
 * The constructor generates a pair and copies its public numbers out as big-endian bytes, which
 * can be sent to another party; Encrypt rebuilds a public key from such bytes, and Decrypt uses
 * the private key held in the object. OpenSSL objects are put in owning pointers as soon as they
 * exist, so an exception part of the way through frees them.
 */
#include "tessel/zull/rsa_key_pair.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "engine/exception.h"
#include "tessel/zull/openssl_error.h"

namespace Tessel::MasterServer {
namespace {

struct CtxDeleter {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxDeleter>;

struct BnDeleter {
  void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnDeleter>;

// Reads one number of the key as unsigned big-endian bytes without leading zeros: the exponent
// 65537 becomes 01 00 01.
std::vector<uint8_t> BigEndian(EVP_PKEY* key, const char* name) {
  // Must start as null: OpenSSL then allocates the number and the caller has to free it, which
  // BnPtr does.
  BIGNUM* raw = nullptr;
  if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) ThrowOpenSslError("Could not read the RSA key.");
  BnPtr bn(raw);
  std::vector<uint8_t> out(static_cast<size_t>(BN_num_bytes(bn.get())));
  BN_bn2bin(bn.get(), out.data());
  return out;
}

BnPtr FromBigEndian(const std::vector<uint8_t>& bytes) {
  BnPtr bn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!bn) ThrowOpenSslError("Could not read the RSA parameters.");
  return bn;
}

}  // namespace

void RsaKeyPair::KeyDeleter::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

RsaKeyPair::RsaKeyPair(int bits) {
  // Also stops a negative size, which the cast to size_t below would turn into a huge one.
  if (bits < 512) throw engine::CryptographicException("Specified key is not a valid size for this algorithm.");
  key_.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits)));
  if (!key_) ThrowOpenSslError("Could not make an RSA key pair.");
  public_.Exponent = BigEndian(key_.get(), OSSL_PKEY_PARAM_RSA_E);
  public_.Modulus = BigEndian(key_.get(), OSSL_PKEY_PARAM_RSA_N);
}

RsaKeyPair::~RsaKeyPair() = default;
RsaKeyPair::RsaKeyPair(RsaKeyPair&&) noexcept = default;
RsaKeyPair& RsaKeyPair::operator=(RsaKeyPair&&) noexcept = default;

std::vector<uint8_t> RsaKeyPair::Decrypt(std::span<const uint8_t> ciphertext) const {
  CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  // The first decrypt call has no output buffer and only asks for the largest possible length,
  // which is the modulus size: 256 bytes for a 2048-bit key.
  size_t length = 0;
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_decrypt(ctx.get(), nullptr, &length, ciphertext.data(), ciphertext.size()) != 1)
    ThrowOpenSslError("The RSA ciphertext could not be decrypted.");
  std::vector<uint8_t> out(length);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &length, ciphertext.data(), ciphertext.size()) != 1)
    ThrowOpenSslError("The RSA ciphertext could not be decrypted.");
  // The second call sets length to the real size. With a 2048-bit key and a 16-byte message, the
  // buffer shrinks from 256 bytes to 16; without this the rest would be returned as trailing
  // zeros.
  out.resize(length);
  return out;
}

std::vector<uint8_t> RsaKeyPair::Encrypt(const RSAParameters& publicKey, std::span<const uint8_t> plaintext) {
  BnPtr n = FromBigEndian(publicKey.Modulus);
  BnPtr e = FromBigEndian(publicKey.Exponent);
  // The builder keeps pointers to n and e until OSSL_PARAM_BLD_to_param has run, so both must stay
  // alive up to that call.
  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  if (!builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
    ThrowOpenSslError("Could not read the RSA parameters.");
  std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                 OSSL_PARAM_free);
  CtxPtr fromData(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* raw = nullptr;
  if (!params || !fromData || EVP_PKEY_fromdata_init(fromData.get()) != 1 ||
      EVP_PKEY_fromdata(fromData.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
    ThrowOpenSslError("Could not read the RSA parameters.");
  std::unique_ptr<EVP_PKEY, KeyDeleter> key(raw);

  CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
  size_t length = 0;
  // PKCS#1 v1.5 padding takes at least 11 bytes, so a 2048-bit key accepts at most 245 bytes of
  // plaintext; longer input ends in the error below.
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_encrypt(ctx.get(), nullptr, &length, plaintext.data(), plaintext.size()) != 1)
    ThrowOpenSslError("The data could not be RSA-encrypted.");
  std::vector<uint8_t> out(length);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, plaintext.data(), plaintext.size()) != 1)
    ThrowOpenSslError("The data could not be RSA-encrypted.");
  out.resize(length);
  return out;
}

}  // namespace Tessel::MasterServer
