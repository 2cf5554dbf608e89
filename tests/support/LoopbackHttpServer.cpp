/*
 * Answers HTTP requests on the loopback interface from a table of prepared responses. A
 * connection's bytes gather in pending_ until the header is complete; readRequest() then parses
 * it, records the request and sends the response stored for its target, or a 404. An answered
 * connection is closed, so a client needs a new one for its next request. The work is driven by
 * socket signals, so the owning thread's event loop has to run.
 */
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The entry must go with the socket: a later socket could get the same address and
                // inherit its bytes. deleteLater() is used because the socket is still emitting.
                pending_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool LoopbackHttpServer::listen() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    // Needs listen() first: until then serverPort() is 0.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LoopbackHttpServer::serve(const QString& path, const Response& response) {
    responses_.insert(path, response);
}

void LoopbackHttpServer::serve(const QString& path, const QByteArray& body, int status) {
    Response response;
    response.status = status;
    response.body = body;
    serve(path, response);
}

void LoopbackHttpServer::serveFile(const QString& path, const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file));
    }
    serve(path, input.readAll());
}

void LoopbackHttpServer::redirect(const QString& path, const QUrl& location, int status) {
    Response response;
    response.status = status;
    response.headers.append({"Location", location.toEncoded()});
    serve(path, response);
}

int LoopbackHttpServer::requestCount(const QString& path) const {
    int count = 0;
    for (const Request& request : requests_) {
        // Compares the whole target, so a request for /a?x=1 does not count for /a.
        count += QString::fromLatin1(request.target) == path ? 1 : 0;
    }
    return count;
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    // The blank line ends the header; a request split over several reads waits in the buffer for
    // the rest.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splits at the first colon only, so "X-Time: 10:30" gives the value 10:30. trimmed() also
        // drops the carriage return that the split at the newline leaves.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            request.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
    }
    requests_.append(request);

    const auto found = responses_.constFind(QString::fromLatin1(request.target));
    Response response =
        found != responses_.constEnd() ? *found : Response{404, "not found", {}, Fault::none};
    // The socket stays open, so the client waits until its own time limit.
    if (response.fault == Fault::stall) {
        return;
    }
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    // The full size even for a truncated answer: a 5-byte body is announced as 5 bytes and sent as
    // 2.
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    answer += "Connection: close\r\n";
    for (const auto& [name, value] : response.headers) {
        answer += name + ": " + value + "\r\n";
    }
    answer += "\r\n";
    answer += response.fault == Fault::truncate ? response.body.left(response.body.size() / 2)
                                                : response.body;
    socket->write(answer);
    // Closes only after the written bytes have gone out.
    socket->disconnectFromHost();
}
