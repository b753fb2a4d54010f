/*
 * Checks an AES-CBC envelope whose key depends on a key text and a salt. The raw layout is a
 * four-byte IV length, the IV, then the ciphertext. Byte payloads also encrypt an inner length
 * before the data, while the string form omits it and wraps the result in Base64. Decryption reads
 * the parts in that order, so a damaged payload fails at the first part that doesn't fit, and the
 * tests pin which error results.
 */
#include "tessel/zull/aes_payload_cipher.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "hex.h"

namespace Tessel::MasterServer {
namespace {

using ZullTest::Bytes;
using ZullTest::FromHex;

const std::vector<uint8_t> kSalt = Bytes("Tst0Salt4Units");
constexpr std::string_view kKey = "k3yText-of-the-connection";

struct SizeCase {
  size_t dataBytes;
  size_t payloadBytes;
};

class AesPayloadSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AesPayloadSize, HasTheAnnouncedLengthAndIvHeaderAndRoundTrips) {
  AesPayloadCipher cipher(kSalt);
  std::vector<uint8_t> data(GetParam().dataBytes);
  // Gives neighbouring bytes different values, so shifted or swapped data can't pass; the 256-byte
  // case contains every byte value once.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 1);
  std::vector<uint8_t> payload = cipher.Encrypt(data, kKey);
  // 11 data bytes and the 4-byte inner length make 15, which pads to one block: 4 + 16 + 16 = 36.
  // With 12 they fill a block exactly, so padding adds another and the payload is 52.
  ASSERT_EQ(payload.size(), GetParam().payloadBytes);
  // The IV length 16 as a little-endian 32-bit integer.
  EXPECT_EQ(std::vector<uint8_t>(payload.begin(), payload.begin() + 4), FromHex("10000000"));
  EXPECT_EQ(cipher.Decrypt(payload, kKey), data);
}

// 4 + 16 + 16 * (floor((N + 4) / 16) + 1)
INSTANTIATE_TEST_SUITE_P(Sizes, AesPayloadSize,
                         ::testing::Values(SizeCase{0, 36}, SizeCase{11, 36}, SizeCase{12, 52}, SizeCase{27, 52},
                                           SizeCase{28, 68}, SizeCase{256, 292}));

TEST(AesPayloadCipher, EveryCallDrawsAFreshIv) {
  AesPayloadCipher cipher(kSalt);
  std::vector<uint8_t> data = Bytes("same data");
  std::vector<uint8_t> a = cipher.Encrypt(data, kKey);
  std::vector<uint8_t> b = cipher.Encrypt(data, kKey);
  // Bytes 4 to 19 are the IV. Equal data under an equal key must differ here, and so in the whole
  // payload.
  EXPECT_NE(std::vector<uint8_t>(a.begin() + 4, a.begin() + 20), std::vector<uint8_t>(b.begin() + 4, b.begin() + 20));
  EXPECT_NE(a, b);
}

struct BadPayload {
  const char* name;
  std::string hex;
  const char* message;  // empty: any CryptographicException
};

class AesPayloadRefused : public ::testing::TestWithParam<BadPayload> {};

TEST_P(AesPayloadRefused, WithTheTextOfTheFault) {
  AesPayloadCipher cipher(kSalt);
  std::vector<uint8_t> payload = FromHex(GetParam().hex);
  try {
    cipher.Decrypt(payload, kKey);
    FAIL() << "no exception";
  } catch (const engine::CryptographicException& e) {
    // A cryptographic error is accepted only for rows without an expected message; the other rows
    // must fail earlier, while the header is read.
    EXPECT_STREQ(GetParam().message, "") << e.what();
  } catch (const engine::Exception& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// Fewer than four bytes, or a length of -1, can't be a header. A cut IV supplies 10 of its 16
// bytes, and the huge length announces 2,147,483,647 with two bytes following. The last three rows
// have a complete header and fail in the cipher: an IV of 8 bytes, no ciphertext, and 15 bytes
// where a block needs 16.
INSTANTIATE_TEST_SUITE_P(
    Faults, AesPayloadRefused,
    ::testing::Values(
        BadPayload{"ThreeBytes", "100000", "Stream did not contain properly formatted byte array"},
        BadPayload{"Empty", "", "Stream did not contain properly formatted byte array"},
        BadPayload{"NegativeIvLength", "ffffffff00", "Stream did not contain properly formatted byte array"},
        BadPayload{"IvCutShort", "10000000" + std::string(20, 'a'), "Did not read byte array properly"},
        BadPayload{"HugeIvLength", "ffffff7f0102", "Did not read byte array properly"},
        BadPayload{"EightByteIv", "08000000" + std::string(16, '0') + std::string(32, '1'), ""},
        BadPayload{"NoCiphertext", "10000000" + std::string(32, '0'), ""},
        BadPayload{"PartialBlock", "10000000" + std::string(32, '0') + std::string(30, '5'), ""}),
    [](const auto& info) { return info.param.name; });

TEST(AesPayloadCipher, AMissingKeyTextIsAnArgumentError) {
  AesPayloadCipher cipher(kSalt);
  EXPECT_THROW(cipher.Encrypt(Bytes("x"), ""), engine::ArgumentNullException);
  // This payload lacks its IV too, so the expected error shows that the key is checked before the
  // payload is read.
  EXPECT_THROW(cipher.Decrypt(FromHex("10000000"), ""), engine::ArgumentNullException);
  EXPECT_THROW(cipher.EncryptString("x", ""), engine::ArgumentNullException);
}

TEST(AesPayloadCipher, AnotherKeyTextOrSaltNeverYieldsTheData) {
  std::vector<uint8_t> data = Bytes("a login packet");
  AesPayloadCipher cipher(kSalt);
  // Used below with the correct key text, so the salt alone makes the difference.
  AesPayloadCipher otherSalt(Bytes("OtherSalt12345"));
  std::vector<uint8_t> payload = cipher.Encrypt(data, kKey);
  // CBC with a wrong key fails the padding check almost always; when it passes by chance
  // the bytes still differ.
  for (auto attempt : {std::pair{&cipher, std::string_view("another key")}, std::pair{&otherSalt, kKey}}) {
    try {
      EXPECT_NE(attempt.first->Decrypt(payload, attempt.second), data);
    } catch (const engine::Exception&) {
    }
  }
}

TEST(AesPayloadCipher, DamagedLastBlockFailsThePaddingCheck) {
  AesPayloadCipher cipher(kSalt);
  // The 12 bytes and the inner length fill one block, which is why the last one is pure padding.
  // The change below turns its final byte from 0x10 into 0x11, and 17 exceeds the block size.
  std::vector<uint8_t> payload = cipher.Encrypt(Bytes("twelve bytes"), kKey);
  // Flipping a byte of the next-to-last block flips the same byte of the last plaintext
  // block, which is all padding here (16 bytes of 0x10).
  payload[payload.size() - 17] ^= 0x01;
  EXPECT_THROW(cipher.Decrypt(payload, kKey), engine::CryptographicException);
}

TEST(AesPayloadCipher, StringFormRoundTripsAndIsBase64OfTheRawLayout) {
  AesPayloadCipher cipher(kSalt);
  // The two accented letters take two bytes each. The sealed form is 36 bytes, which Base64 turns
  // into 48 characters.
  std::string text = "héllo, wörld";
  std::string sealed = cipher.EncryptString(text, kKey);
  // Five characters cover 30 bits, all within the fixed length field; the sixth already depends on
  // the random IV.
  EXPECT_EQ(sealed.substr(0, 5), "EAAAA");  // 10 00 00 00 ...
  EXPECT_EQ(cipher.DecryptString(sealed, kKey), text);
  // No inner length: 14 UTF-8 bytes fit one block.
  EXPECT_EQ(sealed.size(), (4 + 16 + 16 + 2) / 3 * 4);
}

}  // namespace
}  // namespace Tessel::MasterServer
