/*
 * Checks detached ed25519 signatures with libsodium, over bytes in memory or over a file. Both
 * entry points end in verifyBytes(), which checks the sizes before libsodium gets a pointer. A
 * failure to set up, open or map gives the same false as a wrong signature, so callers cannot tell
 * them apart.
 */
#include "UpdateSignature.h"

#include <QFile>
#include <sodium.h>

namespace UpdateSignature {

namespace {

bool verifyBytes(const unsigned char* data, qint64 size, const QByteArray& signature,
                 const QByteArray& publicKey) {
    static_assert(PUBLIC_KEY_BYTES == crypto_sign_PUBLICKEYBYTES);
    static_assert(SIGNATURE_BYTES == crypto_sign_BYTES);
    // sodium_init() returns 1 when it has already run, so only a negative value is a failure.
    // libsodium is given no lengths for signature and key and reads 64 and 32 bytes, so shorter
    // arrays would be read past their end.
    if (sodium_init() < 0 || signature.size() != SIGNATURE_BYTES ||
        publicKey.size() != PUBLIC_KEY_BYTES) {
        return false;
    }
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()), data,
               static_cast<unsigned long long>(size),
               reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

} // namespace

bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
    return verifyBytes(reinterpret_cast<const unsigned char*>(message.constData()), message.size(),
                       signature, publicKey);
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 size = file.size();
    // A mapping of zero bytes fails, so an empty file is checked as an empty message instead.
    if (size == 0) {
        return verifyBytes(reinterpret_cast<const unsigned char*>(""), 0, signature, publicKey);
    }
    // Mapped rather than read, so that a large archive costs no copy of its own.
    const uchar* data = file.map(0, size);
    if (data == nullptr) {
        return false;
    }
    const bool ok = verifyBytes(data, size, signature, publicKey);
    file.unmap(const_cast<uchar*>(data));
    return ok;
}

} // namespace UpdateSignature
