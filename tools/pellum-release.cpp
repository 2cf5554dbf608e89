// pellum-release: the release tool.
//   pellum-release keygen [--out DIR]
//   pellum-release sign ARCHIVE [--key FILE]
//   pellum-release appcast DIR [--key FILE] [--base-url URL] [--minimum-system VERSION]

#include "ReleaseAppcast.h"
#include "ReleaseKeys.h"
#include "UpdateBuildSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <cstdio>

namespace {

// Returns 2 for a wrong command line, while failure() returns 1 for a command that was understood
// but could not be carried out. Both write to stderr, so stdout carries only results.
int usage() {
    std::fputs("usage: pellum-release keygen [--out DIR]\n"
               "       pellum-release sign ARCHIVE [--key FILE]\n"
               "       pellum-release appcast DIR [--key FILE] [--base-url URL] "
               "[--minimum-system VERSION]\n",
               stderr);
    return 2;
}

int failure(const QString& why) {
    std::fprintf(stderr, "pellum-release: %s\n", qUtf8Printable(why));
    return 1;
}

// Options after the positional argument, each with one value.
std::optional<QHash<QString, QString>> options(const QStringList& arguments,
                                               const QStringList& known) {
    QHash<QString, QString> values;
    // Walks the list in pairs of name and value. For "--key k --base-url" the second round has i =
    // 2 and i + 1 = 3, which is past the end, so the result is nullopt. An empty list gives an
    // empty hash, and of a repeated option the last value wins.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (!known.contains(arguments[i]) || i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        values.insert(arguments[i], arguments[i + 1]);
    }
    return values;
}

} // namespace

// Handles keygen first, since it is the one command that needs no existing secret key. The other
// two share their option parsing and key loading, and then part.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        return usage();
    }
    const QString command = arguments.first();
    if (command == QLatin1String("keygen")) {
        const auto values = options(arguments.mid(1), {QStringLiteral("--out")});
        if (!values) {
            return usage();
        }
        const QString folder = values->value(QStringLiteral("--out"), ReleaseKeys::defaultFolder());
        const ReleaseKeys::KeyPair keys = ReleaseKeys::generate();
        // The public key is printed only after both keys are written, so nobody builds a release
        // against a key pair that was never saved.
        if (const QString problem = ReleaseKeys::write(keys, folder); !problem.isEmpty()) {
            return failure(problem);
        }
        std::printf("Wrote %s/secret.key (keep it secret, never commit it) and public.key.\n"
                    "Build releases with: -DPELLUM_UPDATE_FEED_URL=<the feed's address> "
                    "-DPELLUM_UPDATE_PUBLIC_KEY=%s\n",
                    qUtf8Printable(folder), keys.publicKey.toBase64().constData());
        return 0;
    }
    // Unknown commands end here too. The size check guarantees the archive or folder name that
    // arguments[1] is read for below.
    if ((command != QLatin1String("sign") && command != QLatin1String("appcast")) ||
        arguments.size() < 2) {
        return usage();
    }
    const auto values =
        options(arguments.mid(2), {QStringLiteral("--key"), QStringLiteral("--base-url"),
                                   QStringLiteral("--minimum-system")});
    if (!values) {
        return usage();
    }
    QString problem;
    const std::optional<QByteArray> secretKey = ReleaseKeys::readSecretKey(
        values->value(QStringLiteral("--key"), ReleaseKeys::defaultSecretKeyPath()), &problem);
    if (!secretKey) {
        return failure(problem);
    }
    if (command == QLatin1String("sign")) {
        QFile archive(arguments[1]);
        if (!archive.open(QIODevice::ReadOnly)) {
            return failure(
                QStringLiteral("cannot read %1: %2").arg(arguments[1], archive.errorString()));
        }
        // The signature and the length are both taken from this one read, so they describe the
        // same bytes.
        const QByteArray bytes = archive.readAll();
        std::printf("sparkle:edSignature=\"%s\" length=\"%lld\"\n",
                    ReleaseKeys::sign(bytes, *secretKey).toBase64().constData(),
                    static_cast<long long>(bytes.size()));
        return 0;
    }
    ReleaseAppcast::Options appcast;
    appcast.secretKey = *secretKey;
    // Stays empty when the option is not given.
    appcast.minimumSystemVersion = values->value(QStringLiteral("--minimum-system"));
    // By default the archives sit beside the feed.
    QString base = values->value(QStringLiteral("--base-url"));
    // Checked before the address is worked out, because without either source there is nothing to
    // resolve against.
    if (base.isEmpty() && QLatin1String(UpdateBuildSettings::FEED_URL).isEmpty()) {
        return failure(QStringLiteral("this build has no update feed (PELLUM_UPDATE_FEED_URL): "
                                      "give the archives' address with --base-url"));
    }
    // Resolving "." drops the last part of the feed's path: /updates/appcast.xml becomes
    // /updates/. A given address gets a closing slash if it has none, because the file name is
    // simply appended: /files and a.tar.xz would otherwise join as /filesa.tar.xz.
    appcast.baseUrl = base.isEmpty()
                          ? QUrl(QString::fromLatin1(UpdateBuildSettings::FEED_URL))
                                .resolved(QUrl(QStringLiteral(".")))
                          : QUrl(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
    if (const QString why = ReleaseAppcast::write(arguments[1], appcast); !why.isEmpty()) {
        return failure(why);
    }
    std::printf("Wrote %s/appcast.xml\n", qUtf8Printable(arguments[1]));
    return 0;
}
