#pragma once

#include "UpdateTransferTypes.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// One GET of the updater: only a User-Agent of its own, no cookies, redirects held to the
// address rule, a byte limit, and a timeout when the server goes quiet. The body goes to a sink.
class UpdateTransfer : public QObject {
    Q_OBJECT

public:
    UpdateTransfer(QNetworkAccessManager& network, const QUrl& url, const QByteArray& userAgent,
                   QIODevice& sink, const TransferLimits& limits, QObject* parent = nullptr);
    ~UpdateTransfer() override;

    void cancel();
    qint64 received() const { return received_; }

Q_SIGNALS:
    void progress(qint64 received);
    // Sent once; the reply is gone by then.
    void finished(const TransferResult& result);

private:
    void readAvailable();
    void fail(TransferFailure failure, const QString& detail, int status = 0);
    void complete();
    void finish(const TransferResult& result);

    QIODevice& sink_;
    TransferLimits limits_;
    QPointer<QNetworkReply> reply_;
    QTimer inactivity_;
    QTimer total_;
    qint64 received_ = 0;
    bool done_ = false;
};
