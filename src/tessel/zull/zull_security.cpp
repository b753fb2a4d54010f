/*
 * Obtains a per-connection AES key from the server, encrypts and decrypts with a salted cipher,
 * and tracks the permission level the server grants. GetAesKey sends an RSA public key, decrypts
 * the reply with the private half and caches the result in the shared State; a disconnect or a
 * change of peer drops that entry. The cipher methods take the secret as an argument and do not
 * look into the cache, so a caller gets the key first and passes it on. State has no lock, so
 * calls and replies must not overlap on different threads.
 */
#include "tessel/zull/zull_security.h"

#include <algorithm>
#include <mutex>

#include "base/slog/log.h"
#include "engine/console.h"
#include "engine/exception.h"
#include "platform/config.h"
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

namespace {

struct EncryptionData {
  // ClientsCsp must be declared before ClientsPublicKey, since members are built in declaration
  // order and the second is read from the first.
  explicit EncryptionData(int bits) : ClientsCsp(bits), ClientsPublicKey(ClientsCsp.PublicParameters()) {}

  // Empty until a reply has been decrypted; from then on GetAesKey answers from it.
  std::optional<std::string> ClientAesKey;
  RsaKeyPair ClientsCsp;
  RSAParameters ClientsPublicKey;
  // The peer the connection had when the entry was made; a key belongs to that peer only.
  std::weak_ptr<IPeer> peer;
  // Tells a reply still under way that its entry is gone, as the reply's callback keeps this
  // object alive by itself.
  bool removed = false;
};

struct Entry {
  // Used for comparing addresses only, never dereferenced. A new socket may get the address of a
  // destroyed one, so GetAesKey also checks the weak pointer below.
  const IClientSocket* key;
  std::weak_ptr<IClientSocket> connection;
  std::shared_ptr<EncryptionData> data;
  engine::Subscription disconnected;
};

constexpr const char* kSaltSetting = "aesSalt";

// The salt is 14 ASCII letters and digits, shared with the servers.
bool IsValidSalt(const std::string& salt) {
  // isalnum depends on the locale, so the second test keeps the result to ASCII. Taking the
  // characters as unsigned char matters too, since a negative value would be undefined for
  // isalnum.
  return salt.size() == 14 &&
         std::all_of(salt.begin(), salt.end(), [](unsigned char c) { return std::isalnum(c) && c < 0x80; });
}

}  // namespace

// Held by shared_ptr so that a permission reply can check through a weak pointer whether the
// facade still exists.
struct ZullSecurity::State {
  std::vector<Entry> encryptionData;
  int32_t currentPermissionLevel = 0;
  engine::Event<> permissionsLevelChanged;

  // A reply still on its way for a key of this facade finds nothing.
  ~State() {
    for (Entry& entry : encryptionData) entry.data->removed = true;
  }

  // The result points into the vector, so adding or removing an entry makes it invalid.
  Entry* Find(const IClientSocket* connection) {
    for (Entry& entry : encryptionData)
      if (entry.key == connection) return &entry;
    return nullptr;
  }

  Entry& AddEntry(const std::shared_ptr<IClientSocket>& connection, int32_t rsaKeySize) {
    auto data = std::make_shared<EncryptionData>(rsaKeySize);
    // Remembered so that GetAesKey can notice when the same socket object has moved to a new peer.
    data->peer = connection->Peer();
    // The entry's subscription ends the handler with this state.
    auto token = connection->Disconnected().Add([this] { OnDisconnected(); });
    encryptionData.push_back(Entry{connection.get(), connection, std::move(data), std::move(token)});
    return encryptionData.back();
  }

  void RemoveEntry(const IClientSocket* connection) {
    auto it = std::find_if(encryptionData.begin(), encryptionData.end(),
                           [&](const Entry& entry) { return entry.key == connection; });
    if (it == encryptionData.end()) return;
    // Marked before the erase, which destroys the entry and with it the disconnect subscription.
    it->data->removed = true;
    encryptionData.erase(it);
  }

  void OnDisconnected() {
    // Keys are collected first because removing entries inside the loop would invalidate its
    // iterators.
    std::vector<const IClientSocket*> dropped;
    for (const Entry& entry : encryptionData) {
      auto connection = entry.connection.lock();
      // The event does not say which connection ended, so every entry is checked; those whose
      // socket no longer exists go as well.
      if (!connection || !connection->IsConnected()) dropped.push_back(entry.key);
    }
    for (const IClientSocket* connection : dropped) RemoveEntry(connection);
  }
};

ZullSecurity::ZullSecurity(std::shared_ptr<IClientSocket> connection)
    : ZullSecurity(std::move(connection), platform::Config::Default().AesSalt()) {}

// PermissionsLevelChanged is bound to the event inside state_, so state_ has to be initialised
// first. A bad salt does not stop construction: the cipher stays empty and permission requests
// still work.
ZullSecurity::ZullSecurity(std::shared_ptr<IClientSocket> connection, std::string salt)
    : ZullBaseClient(std::move(connection)),
      state_(std::make_shared<State>()),
      PermissionsLevelChanged(state_->permissionsLevelChanged) {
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

ZullSecurity::~ZullSecurity() = default;

int32_t ZullSecurity::CurrentPermissionLevel() const { return state_->currentPermissionLevel; }

// The four AES methods all pass through here, so an absent salt shows up as an exception at the
// first use.
const AesPayloadCipher& ZullSecurity::Cipher() const {
  if (!cipher_)
    throw engine::InvalidOperationException(std::string("The key-derivation salt (") + kSaltSetting +
                                            ") is not configured.");
  return *cipher_;
}

std::vector<uint8_t> ZullSecurity::EncryptAES(std::span<const uint8_t> data,
                                              std::string_view sharedSecret) const {
  return Cipher().Encrypt(data, sharedSecret);
}

std::vector<uint8_t> ZullSecurity::DecryptAES(std::span<const uint8_t> encrypted,
                                              std::string_view sharedSecret) const {
  return Cipher().Decrypt(encrypted, sharedSecret);
}

std::string ZullSecurity::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) const {
  return Cipher().EncryptString(plainText, sharedSecret);
}

std::string ZullSecurity::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) const {
  return Cipher().DecryptString(cipherText, sharedSecret);
}

std::vector<uint8_t> ZullSecurity::PBKDF2(std::string_view password, std::span<const uint8_t> salt,
                                          int iterations, int outputBytes) {
  // The password's bytes are used as they are, with no change of encoding.
  return Pbkdf2::Derive(std::span(reinterpret_cast<const uint8_t*>(password.data()), password.size()), salt,
                        iterations, outputBytes);
}

// Gives the connection's AES key, or none on failure. A cached key is delivered before this method
// returns; otherwise the callback waits for the server's reply.
void ZullSecurity::GetAesKey(AesKeyCallback callback, const std::shared_ptr<IClientSocket>& connection) {
  if (!connection) {
    callback(std::nullopt);
    return;
  }
  Entry* entry = state_->Find(connection.get());
  // A key obtained on an earlier peer of this connection must not encrypt for the new one.
  if (entry && (entry->connection.lock() != connection || entry->data->peer.lock() != connection->Peer())) {
    state_->RemoveEntry(connection.get());
    entry = nullptr;
  }
  if (!entry) entry = &state_->AddEntry(connection, rsaKeySize_);
  // A shared copy for the reply's callback, because the entry pointer does not survive changes to
  // the vector.
  std::shared_ptr<EncryptionData> data = entry->data;
  if (data->ClientAesKey) {
    callback(data->ClientAesKey);
    return;
  }

  // Only the public half leaves this process. A second call before the first reply finds the same
  // entry and sends another request with the same public key.
  connection->SendMessage(
      ZullOpCodes::AesKeyRequest, data->ClientsPublicKey.ToXml(),
      [data, callback = std::move(callback)](ResponseStatus status,
                                             const std::shared_ptr<IIncommingMessage>& response) {
        // A dropped entry's key belonged to a peer that is gone.
        if (data->removed) {
          callback(std::nullopt);
          return;
        }
        // With two requests under way, the first good reply sets the key and the second returns
        // that one, so both callers end up with the same key.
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
          // An empty key counts as a failure: the throw lands in the catch below, nothing is
          // cached, and the next call asks the server again.
          if (key.empty()) throw engine::CryptographicException("The server sent an empty key.");
          // Cached before the callback runs, so a GetAesKey call made from inside it is answered
          // at once.
          data->ClientAesKey = key;
        } catch (const std::exception& e) {
          Vellgard::Log::Error("Failed to decrypt the AES key sent by the server: " + std::string(e.what()),
                               Vellgard::LogCategory::MASTER_SERVER);
          callback(std::nullopt);
          return;
        }
        callback(data->ClientAesKey);
      });
}

void ZullSecurity::RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback) {
  // Uses the facade's own connection as it is at the time of the call.
  RequestPermissionLevel(key, std::move(callback), Connection());
}

void ZullSecurity::RequestPermissionLevel(const std::string& key, PermissionLevelCallback callback,
                                          const std::shared_ptr<IClientSocket>& connection) {
  // The weak pointer keeps a pending request from prolonging the state's life. If the facade is
  // gone when the reply comes, the caller still gets the level, but nothing is stored and no event
  // is raised.
  connection->SendMessage(ZullOpCodes::RequestPermissionLevel, std::string_view(key),
                          [weak = std::weak_ptr<State>(state_), callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(std::nullopt, ReplyText(response));
                              return;
                            }
                            int32_t level = response->AsInt();
                            if (auto state = weak.lock()) {
                              // Stored before the event, so that a listener which reads
                              // CurrentPermissionLevel sees the new value; the caller's callback
                              // comes last. The event is raised even if the level is the same as
                              // before.
                              state->currentPermissionLevel = level;
                              state->permissionsLevelChanged.Invoke();
                            }
                            callback(level, std::nullopt);
                          });
}

}  // namespace Tessel::MasterServer
