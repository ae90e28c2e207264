/*
 * Runs whole blocks through OpenSSL's AES, in either direction, with one shared Transform. The
 * key's length picks the cipher. Encryption first fills the last block with zeros, and decryption
 * leaves them, since nothing in the data tells padding from content.
 */
#include "platform/data/aes.h"

#include <memory>

#include <openssl/evp.h>

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

std::optional<Bytes> Transform(ByteView blocks, ByteView key, Direction direction) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher || blocks.size() % Aes::kBlockSize != 0) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // OpenSSL asks for up to one block of room beyond the input; the result is cut to the length
  // written.
  Bytes result(blocks.size() + Aes::kBlockSize);
  int length = 0;
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, static_cast<int>(direction)) &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
      EVP_CipherUpdate(context.get(), result.data(), &length, blocks.data(), static_cast<int>(blocks.size()));
  if (!done) return std::nullopt;
  result.resize(length);
  return result;
}

}  // namespace

std::optional<Bytes> Aes::EncryptEcb(ByteView plain, ByteView key) {
  Bytes blocks(plain.begin(), plain.end());
  // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and none stay none.
  blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
  return Transform(blocks, key, Direction::Encrypt);
}

std::optional<Bytes> Aes::DecryptEcb(ByteView cipher, ByteView key) {
  return Transform(cipher, key, Direction::Decrypt);
}
