#pragma once

#include "UpdateBackend.h"

#include <QObject>
#include <QString>

// The updater's network, signature and archive jobs, each run by the update agent in a process
// of its own: the program itself never loads Qt Network, TLS, libsodium or libarchive, so a
// check leaves it as small as it was.
class ProcessUpdateBackend : public UpdateBackend {
public:
    // The agent at the path, which is absolute.
    explicit ProcessUpdateBackend(QString agentPath);
    ~ProcessUpdateBackend() override;

    // Where this program's agent is: a path fixed at build time, relative to the executable.
    static QString installedAgentPath();

    // Empty when the agent is there to run; otherwise why not.
    QString problem() const;

    std::unique_ptr<Transfer> get(const QUrl& url, const QByteArray& userAgent, QIODevice& sink,
                                  const TransferLimits& limits, Progress progress,
                                  Finished finished) override;
    bool verifyFile(const QString& path, const QByteArray& signature,
                    const QByteArray& publicKey) override;
    ArchiveExtractor::Result extract(const QString& archivePath,
                                     const QString& destination) override;

private:
    QString agent_;
    // The transfers under way; one whose deletion waits for the event loop ends with this.
    QObject transfers_;
};
