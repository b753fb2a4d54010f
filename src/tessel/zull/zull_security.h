#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/password_hash.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

using PermissionLevelCallback =
    std::function<void(std::optional<int32_t> permissionLevel, const std::optional<std::string>& error)>;

// The per-connection AES key, obtained over an exchange protected by a fresh RSA key pair,
// and the payload encryption every encrypted request uses. The key of a connection is
// forgotten when the connection drops or makes a new peer (every connect and reconnect).
// Main thread only, except the stateless Encrypt/Decrypt forms.
class ZullSecurity : public ZullBaseClient {
  // What replies and the connections' events touch; they hold it weakly, as they may come
  // after this facade is gone.
  struct State;
  std::shared_ptr<State> state_;

 public:
  using AesKeyCallback = std::function<void(const std::optional<std::string>& key)>;

  static constexpr int SALT_BYTE_SIZE = PasswordHash::SALT_BYTE_SIZE;
  static constexpr int HASH_BYTE_SIZE = PasswordHash::HASH_BYTE_SIZE;
  static constexpr int PBKDF2_ITERATIONS = PasswordHash::PBKDF2_ITERATIONS;
  static constexpr int ITERATION_INDEX = PasswordHash::ITERATION_INDEX;
  static constexpr int SALT_INDEX = PasswordHash::SALT_INDEX;
  static constexpr int PBKDF2_INDEX = PasswordHash::PBKDF2_INDEX;

  // The salt is the configuration's "aesSalt".
  explicit ZullSecurity(std::shared_ptr<Networking::IClientSocket> connection);
  ZullSecurity(std::shared_ptr<Networking::IClientSocket> connection, std::string salt);
  ~ZullSecurity() override;

  int32_t RsaKeySize() const { return rsaKeySize_; }
  void SetRsaKeySize(int32_t bits) { rsaKeySize_ = bits; }
  int32_t CurrentPermissionLevel() const;
  engine::Event<>& PermissionsLevelChanged;

  // The connection's key text, or nothing when none could be obtained. At once when the
  // key is known, otherwise when the reply arrives.
  void GetAesKey(AesKeyCallback callback, const std::shared_ptr<Networking::IClientSocket>& connection);

  // Throw engine::InvalidOperationException when the salt is not configured.
  std::vector<uint8_t> EncryptAES(std::span<const uint8_t> data, std::string_view sharedSecret) const;
  std::vector<uint8_t> DecryptAES(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const;
  std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) const;
  std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) const;

  void RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback);
  void RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback,
                              const std::shared_ptr<Networking::IClientSocket>& connection);

  static std::string CreateHash(std::string_view password) { return PasswordHash::CreateHash(password); }
  static bool ValidatePassword(std::string_view password, std::string_view correctHash) {
    return PasswordHash::ValidatePassword(password, correctHash);
  }
  static std::vector<uint8_t> PBKDF2(std::string_view password, std::span<const uint8_t> salt, int iterations,
                                     int outputBytes);
  static bool SlowEquals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    return PasswordHash::SlowEquals(a, b);
  }

 private:
  const AesPayloadCipher& Cipher() const;

  int32_t rsaKeySize_ = 512;
  std::optional<AesPayloadCipher> cipher_;
};

}  // namespace Tessel::MasterServer
