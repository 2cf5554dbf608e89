/*
 * Sends one message to a Unix socket and parses the JSON that comes back, then picks a workspace
 * rectangle or a success flag out of such replies. A request runs in a fixed order: connect, write
 * header and payload, read a header of known size, check it, and read as many bytes as it
 * announces. The socket is non-blocking, so each wait goes through poll against one shared
 * deadline. Failures at any step come back as an empty optional, with no reason given.
 */
#include "SwayIpc.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char MAGIC[] = "i3-ipc";
// The literal's terminating null is not sent: sizeof gives 7, the magic takes 6, and the header is
// 6 + 2 * 4 = 14 bytes.
constexpr qsizetype MAGIC_SIZE = sizeof(MAGIC) - 1;
constexpr qsizetype HEADER_SIZE = MAGIC_SIZE + 2 * sizeof(quint32);

// A connected socket, closed with its scope.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// True also when poll reports an error or a hang-up; the send or recv that follows then finds out.
// A signal only restarts the wait, with the time that is left rather than the full timeout.
bool waitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    pollfd entry{descriptor, events, 0};
    for (;;) {
        const int result = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (result > 0) {
            return true;
        }
        if (result == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool writeAll(int descriptor, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        if (!waitFor(descriptor, POLLOUT, deadline)) {
            return false;
        }
        // MSG_NOSIGNAL turns a peer that has closed into an error return; otherwise SIGPIPE could
        // end the process. A short write is normal here, and the loop goes on from where it
        // stopped.
        const ssize_t count = ::send(descriptor, bytes.constData() + written,
                                     size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        }
        written += std::max<ssize_t>(count, 0);
    }
    return true;
}

std::optional<QByteArray> readExactly(int descriptor, qsizetype size,
                                      const QDeadlineTimer& deadline) {
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype read = 0;
    while (read < size) {
        if (!waitFor(descriptor, POLLIN, deadline)) {
            return std::nullopt;
        }
        const ssize_t count = ::recv(descriptor, bytes.data() + read, size_t(size - read), 0);
        // A count of 0 means that the peer closed before sending everything, so the partial bytes
        // are dropped. EINTR and EAGAIN add nothing and lead back to the wait.
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            return std::nullopt;
        }
        read += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

QByteArray header(quint32 size, quint32 type) {
    QByteArray bytes(MAGIC, MAGIC_SIZE);
    bytes.append(reinterpret_cast<const char*>(&size), sizeof(size));
    bytes.append(reinterpret_cast<const char*>(&type), sizeof(type));
    return bytes;
}

std::optional<int> intMember(const QJsonObject& object, QLatin1String name) {
    const QJsonValue value = object.value(name);
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The bound keeps the conversion to int defined and the rectangle's edges far from overflow. A
    // fraction is cut off: 12.7 gives 12.
    if (number < -1e6 || number > 1e6) {
        return std::nullopt;
    }
    return int(number);
}

std::optional<QRect> rectMember(const QJsonObject& object) {
    const QJsonObject rect = object.value(QLatin1String("rect")).toObject();
    const auto x = intMember(rect, QLatin1String("x"));
    const auto y = intMember(rect, QLatin1String("y"));
    const auto width = intMember(rect, QLatin1String("width"));
    const auto height = intMember(rect, QLatin1String("height"));
    // A missing "rect" reads as an empty object, so it ends here too.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

} // namespace

SwayIpc::SwayIpc(QByteArray socketPath, int timeoutMs)
    : socketPath_(std::move(socketPath))
    , timeoutMs_(timeoutMs) {}

std::optional<QJsonDocument> SwayIpc::request(Message type, const QByteArray& payload) const {
    sockaddr_un address{};
    // The path must leave room for a terminating null, which the zeroed address supplies: with
    // Linux's 108 byte sun_path, 107 bytes fit. A null inside the path would make the kernel see a
    // different, shorter name.
    if (socketPath_.isEmpty() || size_t(socketPath_.size()) >= sizeof(address.sun_path) ||
        socketPath_.contains('\0')) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath_.constData(), size_t(socketPath_.size()));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.descriptor() < 0) {
        return std::nullopt;
    }
    // Started once for the whole exchange, so connecting, writing and both reads share the timeout
    // instead of getting one each.
    const QDeadlineTimer deadline(timeoutMs_);
    if (::connect(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address),
                  sizeof(address)) != 0) {
        // A local socket connects at once or not at all, unless its backlog is full.
        if (errno != EAGAIN && errno != EINPROGRESS) {
            return std::nullopt;
        }
        if (!waitFor(socket.descriptor(), POLLOUT, deadline)) {
            return std::nullopt;
        }
    }
    if (!writeAll(socket.descriptor(), header(quint32(payload.size()), quint32(type)) + payload,
                  deadline)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> replyHeader =
        readExactly(socket.descriptor(), HEADER_SIZE, deadline);
    if (!replyHeader || !replyHeader->startsWith(QByteArray(MAGIC, MAGIC_SIZE))) {
        return std::nullopt;
    }
    quint32 size = 0;
    quint32 replyType = 0;
    // Copied out bytewise because the numbers start at offset 6, which is not aligned for a
    // quint32.
    std::memcpy(&size, replyHeader->constData() + MAGIC_SIZE, sizeof(size));
    std::memcpy(&replyType, replyHeader->constData() + MAGIC_SIZE + sizeof(size),
                sizeof(replyType));
    // Checked before the body is read, since readExactly allocates the announced size up front.
    if (replyType != quint32(type) || size > MAX_REPLY_BYTES) {
        return std::nullopt;
    }
    const std::optional<QByteArray> body = readExactly(socket.descriptor(), size, deadline);
    if (!body) {
        return std::nullopt;
    }
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(*body, &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    return document;
}

// Gives the largest visible workspace that fits inside the screen, the first one on a tie, or
// nothing. On a 1920x1080 screen at (0, 0), a workspace of 1920x1050 at (0, 30) ends at row 1079
// and counts; one at x = 1920 belongs to a neighbour and does not. The areas are compared in 64
// bits because sides of up to 1000000 overflow an int.
std::optional<QRect> SwayIpc::visibleWorkspace(const QJsonDocument& workspaces,
                                               const QRect& screenGeometry) {
    std::optional<QRect> best;
    for (const QJsonValue& value : workspaces.array()) {
        const QJsonObject workspace = value.toObject();
        if (!workspace.value(QLatin1String("visible")).toBool()) {
            continue;
        }
        const std::optional<QRect> rect = rectMember(workspace);
        // The workspace shown on that screen lies inside it (the bars take the rest).
        if (rect && screenGeometry.contains(*rect) &&
            (!best ||
             rect->width() * qint64(rect->height()) > best->width() * qint64(best->height()))) {
            best = rect;
        }
    }
    return best;
}

bool SwayIpc::succeeded(const QJsonDocument& commandReply) {
    const QJsonArray results = commandReply.array();
    // A reply that is not an array also comes out empty here; without this check the loop would
    // pass it as a success.
    if (results.isEmpty()) {
        return false;
    }
    for (const QJsonValue& result : results) {
        // A missing "success" counts as false. SwayCompositor's move sends two commands in one
        // message, so a failure of either makes it try again.
        if (!result.toObject().value(QLatin1String("success")).toBool()) {
            return false;
        }
    }
    return true;
}
