#pragma once

#include "ArchiveExtractor.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

enum class TransferFailure {
    network,        // no connection, a refused or broken one
    timedOut,       // the server stopped sending
    httpStatus,     // an answer other than 2xx
    refusedAddress, // a redirect to an address the updater does not talk to
    tooLarge,       // more bytes than allowed or announced
    truncated,      // fewer bytes than announced
    writeFailed,    // the bytes could not be stored
    cancelled,
};

struct TransferResult {
    std::optional<TransferFailure> failure;
    int httpStatus = 0;
    QString detail;
};

struct TransferLimits {
    qint64 maxBytes = 0;
    // The longest silence of the server, and the longest the whole transfer may take.
    std::chrono::milliseconds inactivityTimeout{30'000};
    std::optional<std::chrono::milliseconds> totalTimeout;
    int maxRedirects = 5;
    // The exact length of the body, where the feed announced it.
    std::optional<qint64> exactLength;
};

// What the updater needs from the network, from libsodium and from libarchive. Those libraries,
// Qt Network and the TLS code it loads would cost a resident tray program about ten megabytes
// from its first check on, so the program asks a helper process for each of these jobs
// (ProcessUpdateBackend), which does them in process (NetworkUpdateBackend) and ends.
class UpdateBackend {
public:
    // A GET under way; destroying it cancels it without a callback, and may be done from
    // within its own callbacks.
    class Transfer {
    public:
        virtual ~Transfer() = default;
    };
    using Progress = std::function<void(qint64 received)>;
    // Called once, at the end of the transfer, whatever it was.
    using Finished = std::function<void(const TransferResult& result)>;

    virtual ~UpdateBackend() = default;

    // One GET of the updater: only the given User-Agent, no cookies, redirects held to the
    // updater's address rule, the limits, and the body written to the sink.
    virtual std::unique_ptr<Transfer> get(const QUrl& url, const QByteArray& userAgent,
                                          QIODevice& sink, const TransferLimits& limits,
                                          Progress progress, Finished finished) = 0;
    // True only when the file's whole content carries the ed25519 signature under the key.
    virtual bool verifyFile(const QString& path, const QByteArray& signature,
                            const QByteArray& publicKey) = 0;
    virtual ArchiveExtractor::Result extract(const QString& archivePath,
                                             const QString& destination) = 0;
};
