#pragma once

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

// One GET of the updater: only a User-Agent of its own, no cookies, redirects held to the
// address rule, a byte limit, and a timeout when the server goes quiet. The body goes to a sink.
class UpdateTransfer : public QObject {
    Q_OBJECT

public:
    struct Limits {
        qint64 maxBytes = 0;
        // The longest silence of the server, and the longest the whole transfer may take.
        std::chrono::milliseconds inactivityTimeout{30'000};
        std::optional<std::chrono::milliseconds> totalTimeout;
        int maxRedirects = 5;
        // The exact length of the body, where the feed announced it.
        std::optional<qint64> exactLength;
    };

    UpdateTransfer(QNetworkAccessManager& network, const QUrl& url, const QByteArray& userAgent,
                   QIODevice& sink, const Limits& limits, QObject* parent = nullptr);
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
    Limits limits_;
    QPointer<QNetworkReply> reply_;
    QTimer inactivity_;
    QTimer total_;
    qint64 received_ = 0;
    bool done_ = false;
};
