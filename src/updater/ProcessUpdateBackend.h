#pragma once

#include "ArchiveExtractor.h"
#include "UpdateTransferTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class ProcessUpdateTransfer;
class QIODevice;
class QUrl;

// The updater's network, signature and archive jobs, each run by the update agent
// (pellum-update-agent) in a process of its own. Qt Network with its TLS code, libsodium and
// libarchive would keep a resident tray program about ten megabytes larger from its first check
// on; in the agent they end with each job.
class ProcessUpdateBackend {
public:
    // A GET under way; destroying it ends the agent without a callback, and may be done from
    // within the transfer's own callbacks.
    class Transfer {
    public:
        explicit Transfer(ProcessUpdateTransfer* transfer);
        ~Transfer();
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;

    private:
        QPointer<ProcessUpdateTransfer> transfer_;
    };

    // The agent at the path, which is absolute.
    explicit ProcessUpdateBackend(QString agentPath);
    ~ProcessUpdateBackend();

    // Where this program's agent is: a path fixed at build time, relative to the executable.
    static QString installedAgentPath();

    // Empty when the agent is there to run; otherwise why not.
    QString problem() const;

    // One GET of the updater: only the given User-Agent, no cookies, redirects held to the
    // updater's address rule, the limits, and the body written to the sink.
    std::unique_ptr<Transfer> get(const QUrl& url, const QByteArray& userAgent, QIODevice& sink,
                                  const TransferLimits& limits, TransferProgress progress,
                                  TransferFinished finished);
    // True only when the file's whole content carries the ed25519 signature under the key.
    bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
    ArchiveExtractor::Result extract(const QString& archivePath, const QString& destination);

private:
    QString agent_;
    // The transfers under way; one whose deletion waits for the event loop ends with this.
    QObject transfers_;
};
