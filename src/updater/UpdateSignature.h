#pragma once

#include <QByteArray>
#include <QString>

// The ed25519 signature of a release archive (libsodium, detached, over the archive's bytes).
namespace UpdateSignature {

inline constexpr int PUBLIC_KEY_BYTES = 32;
inline constexpr int SIGNATURE_BYTES = 64;

// The public key decoded from base64; empty when the text is no such key. Inline, for the
// program reads its key at start and the verifying code is only loaded for an update.
inline QByteArray decodePublicKey(const QString& base64) {
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != PUBLIC_KEY_BYTES) {
        return {};
    }
    return decoded.decoded;
}

// True only when the file's whole content carries the signature under the key. A file that
// cannot be read, an empty key or a signature of the wrong size never verifies.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

} // namespace UpdateSignature
