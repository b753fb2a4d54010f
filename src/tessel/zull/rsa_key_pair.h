#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tessel/zull/rsa_parameters.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace Tessel::MasterServer {

// An RSA key pair made fresh for one key exchange. PKCS#1 v1.5 padding both ways.
class RsaKeyPair {
 public:
  // Throws engine::CryptographicException when OpenSSL cannot make the key.
  explicit RsaKeyPair(int bits);
  ~RsaKeyPair();
  RsaKeyPair(RsaKeyPair&&) noexcept;
  RsaKeyPair& operator=(RsaKeyPair&&) noexcept;

  // Modulus and public exponent.
  const RSAParameters& PublicParameters() const { return public_; }

  // Throws engine::CryptographicException when the ciphertext does not decrypt.
  std::vector<uint8_t> Decrypt(std::span<const uint8_t> ciphertext) const;

  // Encrypts to a public key given by its parameters; what the server side does with a
  // client's key request.
  static std::vector<uint8_t> Encrypt(const RSAParameters& publicKey, std::span<const uint8_t> plaintext);

 private:
  struct KeyDeleter {
    void operator()(EVP_PKEY* key) const;
  };
  std::unique_ptr<EVP_PKEY, KeyDeleter> key_;
  RSAParameters public_;
};

}  // namespace Tessel::MasterServer
