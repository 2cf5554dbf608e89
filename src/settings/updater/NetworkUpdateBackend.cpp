#include "NetworkUpdateBackend.h"

#include "UpdateSignature.h"
#include "UpdateTransfer.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace {

// Owns one UpdateTransfer for the updater. The updater drops its transfer from within the
// transfer's own callbacks (to start the next one, or because it ended), when deleting the
// transfer at once would pull it from under its own signal.
class NetworkTransfer : public UpdateBackend::Transfer {
public:
    NetworkTransfer(std::unique_ptr<UpdateTransfer> transfer, UpdateBackend::Progress progress,
                    UpdateBackend::Finished finished)
        : transfer_(transfer.release())
        , progress_(std::move(progress))
        , finished_(std::move(finished)) {
        QObject::connect(transfer_, &UpdateTransfer::progress, transfer_, [this](qint64 received) {
            const Reentered reentered(inCallback_);
            // A copy: the callback may destroy this object and the original with it.
            if (const UpdateBackend::Progress progress = progress_) {
                progress(received);
            }
        });
        QObject::connect(transfer_, &UpdateTransfer::finished, transfer_,
                         [this](const TransferResult& result) {
                             const Reentered reentered(inCallback_);
                             if (const UpdateBackend::Finished finished = finished_) {
                                 finished(result);
                             }
                         });
    }
    ~NetworkTransfer() override {
        if (!transfer_) {
            return;
        }
        transfer_->disconnect();
        if (*inCallback_) {
            // Its signal is still being sent; the event loop ends it after that.
            transfer_->deleteLater();
        } else {
            delete transfer_.data();
        }
    }

private:
    // Marks the time inside a callback; shared, for the callback may outlive this object.
    struct Reentered {
        explicit Reentered(const std::shared_ptr<bool>& flag) : flag_(flag), was_(*flag) {
            *flag_ = true;
        }
        ~Reentered() { *flag_ = was_; }
        std::shared_ptr<bool> flag_;
        bool was_;
    };

    QPointer<UpdateTransfer> transfer_;
    UpdateBackend::Progress progress_;
    UpdateBackend::Finished finished_;
    std::shared_ptr<bool> inCallback_ = std::make_shared<bool>(false);
};

} // namespace

NetworkUpdateBackend::NetworkUpdateBackend()
    : network_(std::make_unique<QNetworkAccessManager>()) {}

NetworkUpdateBackend::~NetworkUpdateBackend() = default;

std::unique_ptr<UpdateBackend::Transfer>
NetworkUpdateBackend::get(const QUrl& url, const QByteArray& userAgent, QIODevice& sink,
                          const TransferLimits& limits, Progress progress, Finished finished) {
    // A child of the network, so that one whose deletion waits for the event loop still ends
    // with the network when the program ends first.
    return std::make_unique<NetworkTransfer>(
        std::make_unique<UpdateTransfer>(*network_, url, userAgent, sink, limits, network_.get()),
        std::move(progress), std::move(finished));
}

bool NetworkUpdateBackend::verifyFile(const QString& path, const QByteArray& signature,
                                      const QByteArray& publicKey) {
    return UpdateSignature::verifyFile(path, signature, publicKey);
}

ArchiveExtractor::Result NetworkUpdateBackend::extract(const QString& archivePath,
                                                       const QString& destination) {
    return ArchiveExtractor::extract(archivePath, destination);
}
