// The openssl command-line tool plays the other side, so that a fault in byte order, key
// derivation or padding cannot hide behind our own round trip.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/exception.h"
#include "hex.h"
#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/rsa_key_pair.h"
#include "tessel/zull/utf16_le.h"

namespace Tessel::MasterServer {
namespace {

using ZullTest::Bytes;
using ZullTest::FromHex;
using ZullTest::ToHex;

// Both sides get this same salt: the cipher through its constructor and openssl through hexsalt.
const std::string kSalt = "Tst0Salt4Units";
// It has 22 characters, so its UTF-16 form takes 44 bytes and fits the 53 that PKCS#1 v1.5 leaves
// in a 512-bit RSA block.
const std::string kKeyText = "Sh4redKeyTextOfTheConn";

// Gives each test its own temporary directory, through which plaintext, ciphertext and keys pass
// between this code and the tool.
class OpenSslCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so the test body does not run and dir_ stays empty.
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "openssl tool missing";
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vellgard-openssl-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // TearDown also runs after a skip or a failed SetUp, when there is no directory to remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before openssl opens it.
    std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::vector<uint8_t> Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // Stream buffer iterators take the bytes as they are, without skipping whitespace. A file that
    // cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Runs the command and returns its standard output.
  static std::string Run(const std::string& command) {
    std::string out;
    // Error output is folded in so that a failed command explains itself in the test log.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A pipe that did not open counts as -1 and fails the check below. The failure is recorded
    // without stopping, so the caller still gets whatever was printed.
    int status = pipe ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << command << "\n" << out;
    return out;
  }

  // The AES key as openssl derives it, as hex.
  static std::string DeriveKeyHex() {
    // The 32 bytes are the key size of aes-256-cbc. Password and salt go in as hex, so no
    // character needs shell quoting.
    std::string out = Run("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt hexpass:" + ToHex(Bytes(kKeyText)) +
                          " -kdfopt hexsalt:" + ToHex(Bytes(kSalt)) + " -kdfopt iter:1000 PBKDF2");
    std::string hex;
    // Keeps the hex digits and lowers them, dropping separators and the newline: "AB:CD" becomes
    // "abcd", the form that -K takes.
    for (char c : out)
      if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(c));
    return hex;
  }

  std::filesystem::path dir_;
};

TEST_F(OpenSslCli, DecryptsOurPayloadToTheBigEndianLengthAndTheData) {
  AesPayloadCipher cipher(Bytes(kSalt));
  std::vector<uint8_t> data = Bytes("a payload of some length, 40 bytes long.");
  std::vector<uint8_t> payload = cipher.Encrypt(data, kKeyText);
  // The payload opens with the IV length as four little-endian bytes, here 16. The IV fills bytes
  // 4 to 19 and the ciphertext starts at byte 20.
  ASSERT_EQ(ToHex({payload.begin(), payload.begin() + 4}), "10000000");
  std::vector<uint8_t> iv(payload.begin() + 4, payload.begin() + 20);
  Write("ct.bin", {payload.begin() + 20, payload.end()});

  Run("openssl enc -d -aes-256-cbc -K " + DeriveKeyHex() + " -iv " + ToHex(iv) + " -in " + Path("ct.bin") +
      " -out " + Path("pt.bin"));
  // The length inside the ciphertext is big-endian, unlike the one in front of the IV: 40 bytes of
  // data give 00000028. openssl strips the padding, so 44 bytes remain.
  std::vector<uint8_t> expected = FromHex("00000028");
  expected.insert(expected.end(), data.begin(), data.end());
  EXPECT_EQ(Read("pt.bin"), expected);
}

TEST_F(OpenSslCli, PayloadsMadeByOpenSslDecryptToTheAnnouncedBytes) {
  AesPayloadCipher cipher(Bytes(kSalt));
  const std::string iv = "000102030405060708090a0b0c0d0e0f";
  struct Case {
    const char* plaintextHex;  // length and data as the other side writes them
    const char* expectedHex;
  };
  // The announced length is an upper bound. In the third case it is 3 with seven bytes following,
  // so "abc" comes back; in the last it is 0x64, or 100, with five bytes there, and those five are
  // returned.
  for (const Case& c : std::vector<Case>{{"00000003616263", "616263"},
                                         {"00000000", ""},
                                         {"0000000361626364656667", "616263"},  // trailing bytes ignored
                                         {"000000646162636465", "6162636465"}}) {  // ends before 100 bytes
    Write("pt.bin", FromHex(c.plaintextHex));
    Run("openssl enc -aes-256-cbc -K " + DeriveKeyHex() + " -iv " + iv + " -in " + Path("pt.bin") + " -out " +
        Path("ct.bin"));
    std::vector<uint8_t> payload = FromHex("10000000" + iv);
    std::vector<uint8_t> ct = Read("ct.bin");
    payload.insert(payload.end(), ct.begin(), ct.end());
    EXPECT_EQ(ToHex(cipher.Decrypt(payload, kKeyText)), c.expectedHex) << c.plaintextHex;
  }

  // Read as a signed big-endian number, ffffff00 is -256. A negative length must be refused, not
  // clamped like one that is too long.
  Write("pt.bin", FromHex("ffffff0061"));
  Run("openssl enc -aes-256-cbc -K " + DeriveKeyHex() + " -iv " + iv + " -in " + Path("pt.bin") + " -out " +
      Path("ct.bin"));
  std::vector<uint8_t> negative = FromHex("10000000" + iv);
  std::vector<uint8_t> ct = Read("ct.bin");
  negative.insert(negative.end(), ct.begin(), ct.end());
  EXPECT_THROW(cipher.Decrypt(negative, kKeyText), engine::FormatException);
}

TEST_F(OpenSslCli, EncryptsAUtf16KeyTextToOurXmlPublicKey) {
  RsaKeyPair pair(512);
  std::string xml = pair.PublicParameters().ToXml();

  // Read the document as the server would, decode its Base64 with openssl.
  pugi::xml_document doc;
  // load_string parses the text as UTF-8, so the utf-16 named in the XML declaration does not
  // disturb it.
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  auto decode = [&](const char* element) {
    Write("b64.txt", Bytes(std::string(doc.child("RSAParameters").child(element).text().get()) + "\n"));
    Run("openssl base64 -d -A -in " + Path("b64.txt") + " -out " + Path("raw.bin"));
    return ToHex(Read("raw.bin"));
  };
  std::string modulus = decode("Modulus");
  std::string exponent = decode("Exponent");
  // 512 bits are 64 bytes, or 128 hex digits.
  EXPECT_EQ(modulus.size(), 128u);

  // An RSA public key in DER is a sequence of two integers, modulus first and exponent second.
  // asn1parse builds it from this description, and the next command turns it into the PEM file
  // that pkeyutl loads.
  Write("key.cnf", Bytes("asn1=SEQUENCE:pubkey\n[pubkey]\nn=INTEGER:0x" + modulus + "\ne=INTEGER:0x" + exponent + "\n"));
  Run("openssl asn1parse -genconf " + Path("key.cnf") + " -out " + Path("key.der") + " -noout");
  Run("openssl rsa -RSAPublicKey_in -inform DER -in " + Path("key.der") + " -pubout -out " + Path("key.pem"));

  std::vector<uint8_t> utf16;  // the key text, UTF-16 little-endian, written by hand
  // A zero high byte is right because the text is plain ASCII: 'S' becomes 53 00.
  for (char c : kKeyText) {
    utf16.push_back(static_cast<uint8_t>(c));
    utf16.push_back(0);
  }
  Write("key.txt", utf16);
  Run("openssl pkeyutl -encrypt -pubin -inkey " + Path("key.pem") + " -pkeyopt rsa_padding_mode:pkcs1 -in " +
      Path("key.txt") + " -out " + Path("key.enc"));
  std::vector<uint8_t> ciphertext = Read("key.enc");
  ASSERT_EQ(ciphertext.size(), 64u);
  EXPECT_EQ(Utf16Le::Decode(pair.Decrypt(ciphertext)), kKeyText);
}

}  // namespace
}  // namespace Tessel::MasterServer
