/*
 * Covers the RSA key exchange pieces: the XML form of a public key, encryption and decryption with
 * 512-bit pairs, and the UTF-16 text encoding used for the key text. The public half leaves a pair
 * as RSAParameters, which is enough for the static Encrypt; Decrypt needs the pair itself.
 * Malformed XML throws FormatException, while failed encryption or decryption throws
 * CryptographicException.
 */
#include "tessel/zull/rsa_key_pair.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "hex.h"
#include "tessel/zull/utf16_le.h"

namespace Tessel::MasterServer {
namespace {

TEST(RSAParameters, XmlCarriesBase64BigEndianExponentAndModulus) {
  // Three bytes make four Base64 characters without padding: 01 00 01, the exponent 65537, becomes
  // AQAB, and c0 ff ee becomes wP/u.
  RSAParameters parameters{ZullTest::FromHex("010001"), ZullTest::FromHex("c0ffee")};
  EXPECT_EQ(parameters.ToXml(),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<RSAParameters xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <Exponent>AQAB</Exponent>\n"
            "  <Modulus>wP/u</Modulus>\n"
            "</RSAParameters>\n");
  RSAParameters back = RSAParameters::FromXml(parameters.ToXml());
  EXPECT_EQ(back.Exponent, parameters.Exponent);
  EXPECT_EQ(back.Modulus, parameters.Modulus);
}

TEST(RSAParameters, ReadsTheBareDocumentAndRefusesBrokenOnes) {
  // There is no declaration or namespace here and Modulus comes first, so the reader must find
  // elements by name and not by position.
  RSAParameters bare = RSAParameters::FromXml("<RSAParameters><Modulus>wP/u</Modulus><Exponent>AQAB</Exponent></RSAParameters>");
  EXPECT_EQ(bare.Modulus, ZullTest::FromHex("c0ffee"));
  // In order: empty text, no Modulus, a wrong root element, bad Base64 and a document that breaks
  // off.
  for (const char* xml : {"", "<RSAParameters><Exponent>AQAB</Exponent></RSAParameters>",
                          "<Key><Exponent>AQAB</Exponent><Modulus>wP/u</Modulus></Key>",
                          "<RSAParameters><Exponent>AQ*B</Exponent><Modulus>wP/u</Modulus></RSAParameters>",
                          "<RSAParameters><Exponent>AQAB"}) {
    EXPECT_THROW(RSAParameters::FromXml(xml), engine::FormatException) << xml;
  }
}

TEST(RsaKeyPair, MakesA512BitKeyThatDecryptsWhatItsPublicHalfEncrypts) {
  RsaKeyPair pair(512);
  EXPECT_EQ(pair.PublicParameters().Modulus.size(), 64u);
  EXPECT_GE(pair.PublicParameters().Modulus[0], 0x80);  // a full 512-bit modulus
  EXPECT_EQ(pair.PublicParameters().Exponent, ZullTest::FromHex("010001"));

  // 26 UTF-16 characters are the most that PKCS#1 v1.5 leaves room for with 512 bits.
  std::vector<uint8_t> keyText = Utf16Le::Encode("abcdefghijklmnopqrstuvwxyz");
  std::vector<uint8_t> ciphertext = RsaKeyPair::Encrypt(pair.PublicParameters(), keyText);
  EXPECT_EQ(ciphertext.size(), 64u);
  EXPECT_EQ(pair.Decrypt(ciphertext), keyText);
  // 27 characters are 54 bytes, one more than the 64 - 11 = 53 that the padding leaves free.
  EXPECT_THROW(RsaKeyPair::Encrypt(pair.PublicParameters(), Utf16Le::Encode("abcdefghijklmnopqrstuvwxyz0")),
               engine::CryptographicException);
}

TEST(RsaKeyPair, EachPairIsNewAndRefusesAnotherPairsCiphertext) {
  RsaKeyPair a(512);
  RsaKeyPair b(512);
  EXPECT_NE(a.PublicParameters().Modulus, b.PublicParameters().Modulus);
  std::vector<uint8_t> ciphertext = RsaKeyPair::Encrypt(a.PublicParameters(), ZullTest::Bytes("k"));
  // Another pair's ciphertext, five bytes where a block has 64, and no bytes at all are refused
  // with the same exception type.
  EXPECT_THROW(b.Decrypt(ciphertext), engine::CryptographicException);
  EXPECT_THROW(a.Decrypt(ZullTest::Bytes("short")), engine::CryptographicException);
  EXPECT_THROW(a.Decrypt({}), engine::CryptographicException);
}

TEST(Utf16Le, EncodesAndDecodesWithSurrogatesAndReplacement) {
  struct Case {
    std::string utf8;
    std::string hex;
  };
  // The last row lies above U+FFFF and needs a surrogate pair: 1F600 - 10000 = F600, which splits
  // into D83D and DE00 and is stored low byte first as 3dd800de.
  for (const auto& c : std::vector<Case>{{"", ""},
                                         {"ab", "61006200"},
                                         {"\xC3\xA9", "e900"},
                                         {"\xE2\x82\xAC", "ac20"},
                                         {"\xF0\x9F\x98\x80", "3dd800de"}}) {
    EXPECT_EQ(ZullTest::ToHex(Utf16Le::Encode(c.utf8)), c.hex) << c.utf8;
    EXPECT_EQ(Utf16Le::Decode(ZullTest::FromHex(c.hex)), c.utf8) << c.hex;
  }
  // Only the broken unit is replaced by U+FFFD, and the "a" after it survives. The literal is
  // split because "\xBDa" would be read as one longer hex escape.
  EXPECT_EQ(Utf16Le::Decode(ZullTest::FromHex("00d86100")), "\xEF\xBF\xBD" "a");  // lone high surrogate
  EXPECT_EQ(Utf16Le::Decode(ZullTest::FromHex("610062")), "a\xEF\xBF\xBD");        // odd trailing byte
  EXPECT_EQ(ZullTest::ToHex(Utf16Le::Encode("\xFF" "a")), "fdff6100");
}

}  // namespace
}  // namespace Tessel::MasterServer
