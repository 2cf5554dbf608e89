#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests: it serves fixed answers per
// path, and faults on request (a stalled answer, a body shorter than announced, redirects), and
// keeps every request it was sent.
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    enum class Fault {
        none,
        stall,    // read the request, never answer
        truncate, // announce the whole body, send half of it, close
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        Fault fault = Fault::none;
    };

    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray header(const QByteArray& name) const;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);

    // Listening on an ephemeral port; false when no port could be bound.
    bool listen();
    QUrl url(const QString& path) const;

    void serve(const QString& path, const Response& response);
    void serve(const QString& path, const QByteArray& body, int status = 200);
    void serveFile(const QString& path, const QString& file);
    void redirect(const QString& path, const QUrl& location, int status = 302);

    const QList<Request>& requests() const { return requests_; }
    int requestCount(const QString& path) const;

private:
    void readRequest(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Response> responses_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QList<Request> requests_;
};
