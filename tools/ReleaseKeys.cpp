/*
 * Makes, stores and uses an ed25519 key pair. generate() and write() put a new pair on disk as
 * base64 text; readSecretKey() turns the secret one back into bytes and checks their number, on
 * which sign() and publicKeyOf() rely. Problems with files come back as text, while a libsodium
 * that cannot start ends the program.
 */
#include "ReleaseKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <sodium.h>

namespace ReleaseKeys {

KeyPair generate() {
    // sodium_init() may be called again: it returns 1 when the library is ready, and only a
    // negative result is a failure.
    if (sodium_init() < 0) {
        qFatal("libsodium cannot be initialised");
    }
    KeyPair keys;
    keys.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    keys.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(keys.publicKey.data()),
                        reinterpret_cast<unsigned char*>(keys.secretKey.data()));
    return keys;
}

QString defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pellum-release");
}

QString defaultSecretKeyPath() {
    return defaultFolder() + QStringLiteral("/secret.key");
}

bool insideRepository(const QString& path) {
    QDir dir(QFileInfo(path).absoluteFilePath());
    while (!dir.exists() && dir.cdUp()) {
    }
    for (;;) {
        // .git is a folder in a plain clone but a file in a linked work tree or submodule, so its
        // mere existence counts. At the root cdUp() fails and ends the walk.
        if (QFileInfo::exists(dir.filePath(QStringLiteral(".git")))) {
            return true;
        }
        if (!dir.cdUp()) {
            return false;
        }
    }
}

QString write(const KeyPair& keys, const QString& folder) {
    // The refusals come before the first change on disk, and either key file alone is enough for
    // one.
    if (insideRepository(folder)) {
        return QStringLiteral("%1 is inside a git work tree: keep the secret key elsewhere")
            .arg(folder);
    }
    const QString secretPath = QDir(folder).filePath(QStringLiteral("secret.key"));
    const QString publicPath = QDir(folder).filePath(QStringLiteral("public.key"));
    if (QFileInfo::exists(secretPath) || QFileInfo::exists(publicPath)) {
        return QStringLiteral("%1 already holds a key pair; remove it first to make a new one")
            .arg(folder);
    }
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("cannot create %1").arg(folder);
    }
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile secret(secretPath);
    // NewOnly fails if the file has appeared since the check above. The permissions are narrowed
    // while the file is still empty, and flush() brings out write errors that buffering would
    // hide.
    if (!secret.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        secret.write(keys.secretKey.toBase64() + '\n') < 0 || !secret.flush()) {
        return QStringLiteral("cannot write %1: %2").arg(secretPath, secret.errorString());
    }
    QFile publicFile(publicPath);
    if (!publicFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        publicFile.write(keys.publicKey.toBase64() + '\n') < 0 || !publicFile.flush()) {
        return QStringLiteral("cannot write %1: %2").arg(publicPath, publicFile.errorString());
    }
    return {};
}

std::optional<QByteArray> readSecretKey(const QString& path, QString* problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem =
            QStringLiteral("cannot read the secret key %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The newline that write() adds has to go, since strict decoding stops at a character outside
    // base64.
    const auto decoded = QByteArray::fromBase64Encoding(file.readAll().trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // A secret key is 64 bytes, 88 base64 characters. A public.key given by mistake decodes to 32
    // bytes and is refused, as is an empty file.
    if (!decoded || decoded.decoded.size() != crypto_sign_SECRETKEYBYTES) {
        *problem = QStringLiteral("%1 holds no secret key").arg(path);
        return std::nullopt;
    }
    return decoded.decoded;
}

// libsodium keeps the public key in the second half of the secret one, so it is only copied out;
// secretKey has to be 64 bytes.
QByteArray publicKeyOf(const QByteArray& secretKey) {
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()),
                                 reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return publicKey;
}

QByteArray sign(const QByteArray& message, const QByteArray& secretKey) {
    if (sodium_init() < 0) {
        qFatal("libsodium cannot be initialised");
    }
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    // The signature is 64 bytes whatever the message's length, so libsodium's length output is not
    // asked for.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

} // namespace ReleaseKeys
