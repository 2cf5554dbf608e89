#pragma once

#include "UpdateBackend.h"

#include <memory>

class QNetworkAccessManager;

// The updater's network, signature and archive work over Qt Network, libsodium and libarchive:
// what the update agent does, and what tests use in process.
class NetworkUpdateBackend : public UpdateBackend {
public:
    NetworkUpdateBackend();
    ~NetworkUpdateBackend() override;

    std::unique_ptr<Transfer> get(const QUrl& url, const QByteArray& userAgent, QIODevice& sink,
                                  const TransferLimits& limits, Progress progress,
                                  Finished finished) override;
    bool verifyFile(const QString& path, const QByteArray& signature,
                    const QByteArray& publicKey) override;
    ArchiveExtractor::Result extract(const QString& archivePath,
                                     const QString& destination) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
};
