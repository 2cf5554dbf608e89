#pragma once

#include <QByteArray>
#include <QString>

// The ed25519 signature of a release archive (libsodium, detached, over the archive's bytes).
namespace UpdateSignature {

inline constexpr int PUBLIC_KEY_BYTES = 32;
inline constexpr int SIGNATURE_BYTES = 64;

// The public key decoded from base64; empty when the text is no such key.
QByteArray decodePublicKey(const QString& base64);

// True only when the file's whole content carries the signature under the key. A file that
// cannot be read, an empty key or a signature of the wrong size never verifies.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

} // namespace UpdateSignature
