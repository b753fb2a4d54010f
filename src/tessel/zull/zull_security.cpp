#include "tessel/zull/zull_security.h"

#include <algorithm>
#include <mutex>

#include "engine/console.h"
#include "engine/exception.h"
#include "platform/config.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/pbkdf2.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/rsa_key_pair.h"
#include "tessel/zull/utf16_le.h"

namespace Tessel::MasterServer {

using Networking::IClientSocket;
using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

struct ZullSecurity::EncryptionData {
  explicit EncryptionData(int bits) : ClientsCsp(bits), ClientsPublicKey(ClientsCsp.PublicParameters()) {}

  std::optional<std::string> ClientAesKey;
  RsaKeyPair ClientsCsp;
  RSAParameters ClientsPublicKey;
  // The peer the connection had when the entry was made; a key belongs to that peer only.
  std::weak_ptr<IPeer> peer;
  bool removed = false;
};

struct ZullSecurity::Entry {
  const IClientSocket* key;
  std::weak_ptr<IClientSocket> connection;
  std::shared_ptr<EncryptionData> data;
  engine::Subscription disconnected;
};

namespace {

constexpr const char* kSaltSetting = "aesSalt";

// The salt is 14 ASCII letters and digits, shared with the servers.
bool IsValidSalt(const std::string& salt) {
  return salt.size() == 14 &&
         std::all_of(salt.begin(), salt.end(), [](unsigned char c) { return std::isalnum(c) && c < 0x80; });
}

}  // namespace

ZullSecurity::ZullSecurity(std::shared_ptr<IClientSocket> connection)
    : ZullSecurity(std::move(connection), platform::Config::Default().AesSalt()) {}

ZullSecurity::ZullSecurity(std::shared_ptr<IClientSocket> connection, std::string salt)
    : ZullBaseClient(std::move(connection)), self_(std::make_shared<ZullSecurity*>(this)) {
  if (IsValidSalt(salt)) {
    cipher_.emplace(std::vector<uint8_t>(salt.begin(), salt.end()));
  } else {
    // Every tier builds a facade from the same configuration: one line says it all. The
    // value itself is a shared secret and is not shown.
    static std::once_flag reported;
    std::call_once(reported, [] {
      engine::Console::Error(std::string("The key-derivation salt (") + kSaltSetting +
                             ") is missing or not 14 ASCII letters and digits; encrypted requests will fail");
    });
  }
}

ZullSecurity::~ZullSecurity() {
  *self_ = nullptr;
  for (Entry& entry : encryptionData_) {
    entry.data->removed = true;
  }
}

const AesPayloadCipher& ZullSecurity::Cipher() const {
  if (!cipher_)
    throw engine::InvalidOperationException(std::string("The key-derivation salt (") + kSaltSetting +
                                            ") is not configured.");
  return *cipher_;
}

std::vector<uint8_t> ZullSecurity::EncryptAES(std::span<const uint8_t> data, std::string_view sharedSecret) const {
  return Cipher().Encrypt(data, sharedSecret);
}

std::vector<uint8_t> ZullSecurity::DecryptAES(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const {
  return Cipher().Decrypt(encrypted, sharedSecret);
}

std::string ZullSecurity::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) const {
  return Cipher().EncryptString(plainText, sharedSecret);
}

std::string ZullSecurity::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) const {
  return Cipher().DecryptString(cipherText, sharedSecret);
}

std::vector<uint8_t> ZullSecurity::PBKDF2(std::string_view password, std::span<const uint8_t> salt, int iterations,
                                          int outputBytes) {
  return Pbkdf2::Derive(std::span(reinterpret_cast<const uint8_t*>(password.data()), password.size()), salt,
                        iterations, outputBytes);
}

ZullSecurity::Entry* ZullSecurity::Find(const IClientSocket* connection) {
  for (Entry& entry : encryptionData_)
    if (entry.key == connection) return &entry;
  return nullptr;
}

ZullSecurity::Entry& ZullSecurity::AddEntry(const std::shared_ptr<IClientSocket>& connection) {
  auto data = std::make_shared<EncryptionData>(rsaKeySize_);
  data->peer = connection->Peer();
  auto token = connection->Disconnected().Add([self = self_] {
    if (*self) (*self)->OnDisconnected();
  });
  encryptionData_.push_back(Entry{connection.get(), connection, std::move(data), std::move(token)});
  return encryptionData_.back();
}

void ZullSecurity::RemoveEntry(const IClientSocket* connection) {
  auto it = std::find_if(encryptionData_.begin(), encryptionData_.end(),
                         [&](const Entry& entry) { return entry.key == connection; });
  if (it == encryptionData_.end()) return;
  it->data->removed = true;
  encryptionData_.erase(it);
}

void ZullSecurity::OnDisconnected() {
  std::vector<const IClientSocket*> dropped;
  for (const Entry& entry : encryptionData_) {
    auto connection = entry.connection.lock();
    if (!connection || !connection->IsConnected()) dropped.push_back(entry.key);
  }
  for (const IClientSocket* connection : dropped) RemoveEntry(connection);
}

void ZullSecurity::GetAesKey(AesKeyCallback callback, const std::shared_ptr<IClientSocket>& connection) {
  if (!connection) {
    callback(std::nullopt);
    return;
  }
  Entry* entry = Find(connection.get());
  // A key obtained on an earlier peer of this connection must not encrypt for the new one.
  if (entry && (entry->connection.lock() != connection || entry->data->peer.lock() != connection->Peer())) {
    RemoveEntry(connection.get());
    entry = nullptr;
  }
  if (!entry) entry = &AddEntry(connection);
  std::shared_ptr<EncryptionData> data = entry->data;
  if (data->ClientAesKey) {
    callback(data->ClientAesKey);
    return;
  }

  connection->SendMessage(
      ZullOpCodes::AesKeyRequest, data->ClientsPublicKey.ToXml(),
      [data, callback = std::move(callback)](ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
        // A dropped entry's key belonged to a peer that is gone.
        if (data->removed) {
          callback(std::nullopt);
          return;
        }
        if (data->ClientAesKey) {
          callback(data->ClientAesKey);
          return;
        }
        if (status != ResponseStatus::Success || !response) {
          callback(std::nullopt);
          return;
        }
        try {
          std::string key = Utf16Le::Decode(data->ClientsCsp.Decrypt(response->AsBytes()));
          if (key.empty()) throw engine::CryptographicException("The server sent an empty key.");
          data->ClientAesKey = key;
        } catch (const std::exception& e) {
          Logs::Error("Failed to decrypt the AES key sent by the server: " + std::string(e.what()));
          callback(std::nullopt);
          return;
        }
        callback(data->ClientAesKey);
      });
}

void ZullSecurity::RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback) {
  RequestPermissionLevel(key, std::move(callback), Connection());
}

void ZullSecurity::RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback,
                                          const std::shared_ptr<IClientSocket>& connection) {
  connection->SendMessage(
      ZullOpCodes::RequestPermissionLevel, std::string_view(key),
      [self = self_, callback = std::move(callback)](ResponseStatus status,
                                                     const std::shared_ptr<IIncommingMessage>& response) {
        if (status != ResponseStatus::Success) {
          callback(std::nullopt, ReplyText(response));
          return;
        }
        int32_t level = response->AsInt();
        if (*self) {
          (*self)->currentPermissionLevel_ = level;
          (*self)->PermissionsLevelChanged.Invoke();
        }
        callback(level, std::nullopt);
      });
}

}  // namespace Tessel::MasterServer
