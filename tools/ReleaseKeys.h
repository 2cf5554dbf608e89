#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The release key pair of pellum-release: ed25519 through libsodium, each key a base64 line in a
// file of its own. The secret key lives outside any source tree, readable by its owner only.
namespace ReleaseKeys {

struct KeyPair {
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes
};

KeyPair generate();
// The default folder: $XDG_CONFIG_HOME/pellum-release.
QString defaultFolder();
QString defaultSecretKeyPath();
// True when the path lies in a git work tree, where a secret key must never be written.
bool insideRepository(const QString& path);
// Writes secret.key (mode 0600) and public.key; refuses to replace an existing key. Empty
// string on success, otherwise why not.
QString write(const KeyPair& keys, const QString& folder);
std::optional<QByteArray> readSecretKey(const QString& path, QString* problem);
QByteArray publicKeyOf(const QByteArray& secretKey);
// The detached signature of the bytes.
QByteArray sign(const QByteArray& message, const QByteArray& secretKey);

} // namespace ReleaseKeys
