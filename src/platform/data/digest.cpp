/*
 * Hashes in one OpenSSL call, and throws if that fails or yields anything but 32 bytes.
 */
#include "platform/data/digest.h"

#include <stdexcept>

#include <openssl/evp.h>

Digest::Sha256Digest Digest::Sha256(ByteView bytes) {
  Sha256Digest digest{};
  unsigned int size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) ||
      size != digest.size()) {
    throw std::runtime_error("SHA-256 failed");
  }
  return digest;
}
