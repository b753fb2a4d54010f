// Payload encryption as every encrypted request pays it: the key derivation (1000 rounds
// of HMAC-SHA1) is redone on every call by design, so it is measured on its own too.
#include <benchmark/benchmark.h>

#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/pbkdf2.h"
#include "tessel/zull/rsa_key_pair.h"

namespace {

using Tessel::MasterServer::AesPayloadCipher;

// The salt and key text are shared by the cipher benchmarks and the bare derivation, so their
// times can be set against each other to see what the derivation costs.
const std::vector<uint8_t> kSalt{'B', 'e', 'n', 'c', 'h', 'S', 'a', 'l', 't', '0', '1', '2', '3', '4'};
constexpr std::string_view kKeyText = "benchmark-key-text-0123";

void BM_EncryptAES_256(benchmark::State& state) {
  // Built outside the loop, so construction is not timed.
  AesPayloadCipher cipher(kSalt);
  std::vector<uint8_t> data(256, 0x5a);
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Encrypt(data, kKeyText));
}
BENCHMARK(BM_EncryptAES_256)->Unit(benchmark::kMicrosecond);

void BM_DecryptAES_256(benchmark::State& state) {
  AesPayloadCipher cipher(kSalt);
  // Sealed once beforehand with the same salt and key text that open it; the loop opens this one
  // payload again and again.
  std::vector<uint8_t> payload = cipher.Encrypt(std::vector<uint8_t>(256, 0x5a), kKeyText);
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Decrypt(payload, kKeyText));
}
BENCHMARK(BM_DecryptAES_256)->Unit(benchmark::kMicrosecond);

void BM_AesKeyDerivation(benchmark::State& state) {
  // Views the text's bytes in place, without a terminating zero.
  auto password = std::span(reinterpret_cast<const uint8_t*>(kKeyText.data()), kKeyText.size());
  // The round count and key length come from the cipher itself, so this measurement follows any
  // change made there.
  for (auto _ : state)
    benchmark::DoNotOptimize(Tessel::MasterServer::Pbkdf2::Derive(password, kSalt, AesPayloadCipher::kIterations,
                                                                  AesPayloadCipher::kKeyBytes));
}
BENCHMARK(BM_AesKeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_RsaKeyPair512(benchmark::State& state) {
  // Each iteration makes a new pair. The search for primes takes a varying number of tries, so
  // single times differ widely.
  for (auto _ : state) benchmark::DoNotOptimize(Tessel::MasterServer::RsaKeyPair(512));
}
BENCHMARK(BM_RsaKeyPair512)->Unit(benchmark::kMicrosecond);

}  // namespace
