/*
 * Checks the encoders, the compressor, the cipher and the hash against known answers, and checks
 * that malformed input gives an empty result instead of wrong bytes.
 */
#include <gtest/gtest.h>

#include "platform/data/aes.h"
#include "platform/data/digest.h"
#include "platform/data/gzip.h"

namespace {

TEST(Base64, MatchesTheStandardAndRefusesDamage) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain));
  }
  // In turn: padding missing, a lone symbol, data after the padding, and a character outside the
  // alphabet.
  for (const char* damaged : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"})
    EXPECT_FALSE(Base64::Decode(damaged)) << damaged;
}

TEST(Hex, ReadsEitherCaseAndRefusesDamage) {
  EXPECT_EQ(Hex::Encode(*Hex::Decode("00fF1A")), "00ff1a");
  // An odd length and a wrong digit, then signs and a space, which the usual number parsers would
  // let through.
  for (const char* damaged : {"0", "0g", "-1", "+1", " 1"}) EXPECT_FALSE(Hex::Decode(damaged)) << damaged;
}

TEST(Gzip, RoundTripsAndRefusesDamagedOrOversizedStreams) {
  const Bytes plain(100'000, 7);
  Bytes packed = Gzip::Compress(plain);
  EXPECT_EQ(Hex::Encode(ByteView(packed).first(2)), "1f8b");
  EXPECT_EQ(Gzip::Decompress(packed), plain);
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress({})), Bytes());

  // The limit is one byte below the real size, so the output must be refused rather than cut
  // short.
  EXPECT_FALSE(Gzip::Decompress(packed, plain.size() - 1));
  EXPECT_FALSE(Gzip::Decompress(ByteView(packed).first(packed.size() - 1)));
  // A gzip stream ends in a four-byte checksum and a four-byte length. The sixth byte from the end
  // lies in the checksum, so the compressed data still unpacks and only the comparison can fail.
  packed[packed.size() - 6] ^= 1;
  EXPECT_FALSE(Gzip::Decompress(packed));
}

TEST(Aes, MatchesTheStandardAndPadsWithZeros) {
  const Bytes key = *Hex::Decode("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  EXPECT_EQ(Hex::Encode(*Aes::EncryptEcb(*Hex::Decode("00112233445566778899aabbccddeeff"), key)),
            "8ea2b7ca516745bfeafc49904b496089");
  // Two bytes are filled up to a 16-byte block with 14 zeros, and decrypting leaves them on.
  EXPECT_EQ(TextOf(*Aes::DecryptEcb(*Aes::EncryptEcb(BytesOf("id"), key), key)),
            "id" + std::string(14, '\0'));

  EXPECT_FALSE(Aes::EncryptEcb(BytesOf("id"), BytesOf("short key")));
  EXPECT_FALSE(Aes::DecryptEcb(Bytes(15), key));
}

TEST(Sha256, MatchesTheStandard) {
  const std::pair<std::string_view, const char*> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Hex::Encode(Digest::Sha256(text)), digest) << text;
}

}  // namespace
