/*
 * Downloads one address into a sink under limits on size, time and redirects. The request starts
 * in the constructor and the reply's signals drive the rest: redirects and headers can end it
 * early, readAvailable() moves bytes to the sink, and complete() judges the outcome. Success,
 * failure and cancel() all pass through finish(), which lets only the first of them emit
 * finished(). The sink is held by reference and must outlive the transfer; bytes written before a
 * failure stay in it.
 */
#include "UpdateTransfer.h"

#include "UpdateUrlPolicy.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

UpdateTransfer::UpdateTransfer(QNetworkAccessManager& network, const QUrl& url,
                               const QByteArray& userAgent, QIODevice& sink,
                               const TransferLimits& limits, QObject* parent)
    : QObject(parent)
    , sink_(sink)
    , limits_(limits) {
    // Restarted by redirects, headers and incoming data, so it measures silence, while total_ runs
    // once over the whole transfer.
    inactivity_.setSingleShot(true);
    inactivity_.setInterval(limits_.inactivityTimeout);
    connect(&inactivity_, &QTimer::timeout, this, [this] {
        fail(TransferFailure::timedOut, QStringLiteral("the server stopped answering"));
    });
    if (limits_.totalTimeout) {
        total_.setSingleShot(true);
        total_.setInterval(*limits_.totalTimeout);
        connect(&total_, &QTimer::timeout, this, [this] {
            fail(TransferFailure::timedOut, QStringLiteral("the transfer took too long"));
        });
        total_.start();
    }
    if (!UpdateUrlPolicy::isAllowed(url)) {
        // Put off to the event loop, since a signal sent from the constructor would come before
        // the caller could connect to finished().
        QTimer::singleShot(0, this, [this, url] {
            fail(TransferFailure::refusedAddress,
                 QStringLiteral("%1 is not a secure address").arg(url.toDisplayString()));
        });
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Without this, Qt tells the server the user's language.
    request.setRawHeader("Accept-Language", "*");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Qt holds each redirect until redirectAllowed() is emitted, so the handler below can check
    // the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    reply_ = network.get(request);
    inactivity_.start();

    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        inactivity_.start();
        if (UpdateUrlPolicy::isAllowed(target)) {
            Q_EMIT reply_->redirectAllowed();
        } else {
            fail(TransferFailure::refusedAddress,
                 QStringLiteral("a redirect to %1 was refused").arg(target.toDisplayString()));
        }
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        inactivity_.start();
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Redirects are answered through redirected(); anything else but success ends here.
        if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300) &&
            (status.toInt() < 300 || status.toInt() >= 400)) {
            fail(TransferFailure::httpStatus,
                 QStringLiteral("the server answered HTTP %1").arg(status.toInt()), status.toInt());
            return;
        }
        // An early refusal only: a server may leave the length out, so readAvailable() counts the
        // real bytes too. A redirect's length is passed over, as it describes the redirect's own
        // body.
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && status.isValid() && status.toInt() < 300 &&
            length.toLongLong() > limits_.maxBytes) {
            fail(TransferFailure::tooLarge,
                 QStringLiteral("the server announced %1 bytes").arg(length.toLongLong()));
        }
    });
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateTransfer::readAvailable);
    connect(reply_, &QNetworkReply::finished, this, &UpdateTransfer::complete);
}

// Disconnects before abort(), whose finished signal would otherwise call complete() on an object
// being destroyed. The transfer's own finished() is not sent from here.
UpdateTransfer::~UpdateTransfer() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void UpdateTransfer::cancel() {
    fail(TransferFailure::cancelled, QStringLiteral("cancelled"));
}

void UpdateTransfer::readAvailable() {
    if (done_ || !reply_) {
        return;
    }
    inactivity_.start();
    const QByteArray chunk = reply_->readAll();
    // With an exact length of 1000 and a maximum of 5000 the limit is 1000, and a chunk that would
    // bring the count to 1001 is refused before any of it is written.
    const qint64 limit =
        limits_.exactLength ? std::min(*limits_.exactLength, limits_.maxBytes) : limits_.maxBytes;
    if (received_ + chunk.size() > limit) {
        fail(TransferFailure::tooLarge, QStringLiteral("more than %1 bytes").arg(limit));
        return;
    }
    // A short write ends the transfer, so received_ counts only chunks the sink took in full.
    if (sink_.write(chunk) != chunk.size()) {
        fail(TransferFailure::writeFailed, sink_.errorString());
        return;
    }
    received_ += chunk.size();
    Q_EMIT progress(received_);
}

void UpdateTransfer::complete() {
    if (done_ || !reply_) {
        return;
    }
    // Takes in bytes still buffered when the reply finishes.
    readAvailable();
    // That read may have ended the transfer, through a limit or a progress() slot that called
    // cancel(), and reply_ is then null.
    if (done_) {
        return;
    }
    // 0 when there was no HTTP status, which the range checks below let through.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a shortfall is tested, since readAvailable() has already refused any excess.
    if (limits_.exactLength && received_ < *limits_.exactLength) {
        fail(TransferFailure::truncated, QStringLiteral("the download stopped after %1 of %2 bytes")
                                             .arg(received_)
                                             .arg(*limits_.exactLength));
        return;
    }
    const QByteArray target = reply_->rawHeader("Location");
    if (status >= 300 && status < 400 && !target.isEmpty()) {
        // A redirect that Qt would not follow at all, to a scheme it has no handler for.
        fail(TransferFailure::refusedAddress,
             QStringLiteral("a redirect to %1 was refused").arg(QString::fromUtf8(target)), status);
        return;
    }
    if (status != 0 && (status < 200 || status >= 300)) {
        fail(TransferFailure::httpStatus, QStringLiteral("the server answered HTTP %1").arg(status),
             status);
        return;
    }
    if (reply_->error() == QNetworkReply::InsecureRedirectError ||
        reply_->error() == QNetworkReply::ProtocolUnknownError) {
        fail(TransferFailure::refusedAddress, reply_->errorString(), status);
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        fail(TransferFailure::network, reply_->errorString(), status);
        return;
    }
    finish({std::nullopt, status, QString()});
}

void UpdateTransfer::fail(TransferFailure failure, const QString& detail, int status) {
    finish({failure, status, detail});
}

void UpdateTransfer::finish(const TransferResult& result) {
    if (done_) {
        return;
    }
    // Set before anything else, so a call that comes back in from here on, such as cancel() from a
    // finished() slot, does nothing.
    done_ = true;
    inactivity_.stop();
    total_.stop();
    if (reply_) {
        // reply_ is cleared and disconnected before abort(), whose finished signal would otherwise
        // run complete(). The deletion is deferred because this can run inside a slot called by
        // the same reply.
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    Q_EMIT finished(result);
}
