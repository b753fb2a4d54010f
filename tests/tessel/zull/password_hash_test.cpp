/*
 * Tests password hashing from the bottom up: first the key derivation against known vectors, then
 * the stored text that PasswordHash builds on it. That text is an iteration count, a Base64 salt
 * and a Base64 hash joined by colons. Validation has two ways to refuse, and the tests keep them
 * apart: text that cannot be parsed throws FormatException, while text that parses but holds an
 * unacceptable count or hash returns false.
 */
#include "tessel/zull/password_hash.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "hex.h"
#include "tessel/zull/base64.h"
#include "tessel/zull/pbkdf2.h"

namespace Tessel::MasterServer {
namespace {

using ZullTest::Bytes;
using ZullTest::FromHex;
using ZullTest::ToHex;

// RFC 6070 vectors for PBKDF2-HMAC-SHA1.
TEST(Pbkdf2, MatchesTheRfcVectors) {
  struct Case {
    std::string password, salt;
    int iterations, bytes;
    std::string hex;
  };
  // The last row gives explicit lengths, 9 and 5, because its strings contain a zero byte at which
  // a plain literal would be cut. The 25-byte row needs more than one 20-byte SHA-1 block, so it
  // also covers joining blocks.
  for (const auto& c : std::vector<Case>{
           {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
           {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
           {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
           {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
           {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
       }) {
    EXPECT_EQ(ToHex(Pbkdf2::Derive(Bytes(c.password), Bytes(c.salt), c.iterations, c.bytes)), c.hex)
        << c.password << " " << c.iterations;
  }
}

TEST(Pbkdf2, RefusesCountsBelowOne) {
  EXPECT_THROW(Pbkdf2::Derive(Bytes("p"), Bytes("s"), 0, 20), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Pbkdf2::Derive(Bytes("p"), Bytes("s"), 1, 0), engine::ArgumentOutOfRangeException);
}

TEST(PasswordHash, TextHasThreeFieldsAndValidatesOnlyItsPassword) {
  std::string hash = PasswordHash::CreateHash("correct horse");
  size_t first = hash.find(':');
  // If the first colon were missing, npos + 1 wraps to 0 and this search fails as well, so the one
  // assertion below covers both colons.
  size_t second = hash.find(':', first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(hash.find(':', second + 1), std::string::npos);
  EXPECT_EQ(hash.substr(0, first), "1000");
  // Salt and hash are 24 bytes each, which Base64 turns into 32 characters without padding. The
  // whole text is 4 + 1 + 32 + 1 + 32 = 70 characters.
  EXPECT_EQ(second - first - 1, 32u);
  EXPECT_EQ(hash.size() - second - 1, 32u);
  EXPECT_EQ(Base64::Decode(hash.substr(first + 1, 32)).size(), 24u);

  EXPECT_TRUE(PasswordHash::ValidatePassword("correct horse", hash));
  EXPECT_FALSE(PasswordHash::ValidatePassword("correct horsf", hash));
  EXPECT_FALSE(PasswordHash::ValidatePassword("", hash));
  EXPECT_NE(PasswordHash::CreateHash("correct horse"), hash);  // fresh salt
}

TEST(PasswordHash, ValidatesAHashMadeElsewhere) {
  // 1000 rounds of PBKDF2-HMAC-SHA1 over "secret" with the salt 00 01 .. 17 (openssl kdf).
  std::vector<uint8_t> salt(24);
  for (int i = 0; i < 24; ++i) salt[i] = static_cast<uint8_t>(i);
  std::string hash = "1000:" + Base64::Encode(salt) + ":" +
                     Base64::Encode(FromHex("5be466b31d12ad5ea95a286df23183d9e6ce602a72566765"));
  // Checking the derivation separately shows whether a failure lies there or in reading the stored
  // text.
  EXPECT_EQ(ToHex(Pbkdf2::Derive(Bytes("secret"), salt, 1000, 24)), "5be466b31d12ad5ea95a286df23183d9e6ce602a72566765");
  EXPECT_TRUE(PasswordHash::ValidatePassword("secret", hash));
}

// Stored hashes that must never validate, whatever the password.
TEST(PasswordHash, RefusesStoredHashesOfTheWrongShape) {
  std::string salt = Base64::Encode(Bytes("0123456789abcdef01234567"));
  std::string okHash = Base64::Encode(Pbkdf2::Derive(Bytes(""), Bytes("0123456789abcdef01234567"), 1000, 24));
  // The control case: the unaltered text validates with the empty password, so each refusal below
  // comes from the one field that was changed.
  ASSERT_TRUE(PasswordHash::ValidatePassword("", "1000:" + salt + ":" + okHash));
  // These are the first 23 bytes of the right hash. A comparison that stopped at the shorter input
  // would accept them, and the empty hash too.
  std::string shortHash = Base64::Encode(Pbkdf2::Derive(Bytes(""), Bytes("0123456789abcdef01234567"), 1000, 23));
  // A count of 0 makes Pbkdf2::Derive throw, yet here the answer has to be a plain false.
  for (const std::string& stored : {"1000:" + salt + ":", "1000:" + salt + ":" + shortHash, "0:" + salt + ":" + okHash,
                                    "-5:" + salt + ":" + okHash, "1000001:" + salt + ":" + okHash}) {
    EXPECT_FALSE(PasswordHash::ValidatePassword("", stored)) << stored;
  }
}

TEST(PasswordHash, MalformedTextIsAFormatError) {
  std::string salt = Base64::Encode(Bytes("0123456789abcdef01234567"));
  // In order: empty text, two fields, four fields, a count that is no number, bad Base64 in the
  // hash, a count too large for a 32-bit int, and a salt of three characters where Base64 needs
  // groups of four.
  for (const std::string& stored : {std::string(""), "1000:" + salt, "1000:" + salt + ":AAAA:extra",
                                    "ten:" + salt + ":" + salt, "1000:" + salt + ":not*base64",
                                    "99999999999:" + salt + ":" + salt, "1000:abc:" + salt}) {
    EXPECT_THROW(PasswordHash::ValidatePassword("x", stored), engine::FormatException) << stored;
  }
}

TEST(PasswordHash, SlowEqualsComparesLengthAndEveryByte) {
  struct Case {
    std::string a, b;
    bool equal;
  };
  // The pairs differ at the last byte, at the first byte and by length alone, where one input is a
  // prefix of the other.
  for (const auto& c : std::vector<Case>{{"", "", true},
                                         {"abc", "abc", true},
                                         {"abc", "abd", false},
                                         {"xbc", "abc", false},
                                         {"abc", "abcd", false},
                                         {"", "a", false}}) {
    EXPECT_EQ(PasswordHash::SlowEquals(Bytes(c.a), Bytes(c.b)), c.equal) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace Tessel::MasterServer
