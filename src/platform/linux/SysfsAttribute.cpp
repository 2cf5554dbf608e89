/*
 * Reads small attribute files and parses their text as numbers. For a path, read does the whole
 * job: open, check, read once, close and trim; readFromStart serves a caller that holds a
 * descriptor open. Every failure, from a missing file to a stray character in a number, comes out
 * as an absent value, without saying which it was.
 */
#include "SysfsAttribute.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SysfsAttribute {

std::optional<QByteArray> read(const QString& path) {
    const QByteArray localPath = path.toLocal8Bit();
    // Opened without blocking and read only when it is a regular file, as every sysfs attribute
    // is: a FIFO or device in its place would otherwise hold up the tick for good.
    const int descriptor =
        ::open(localPath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<QByteArray> raw;
    // Checks the open descriptor rather than the path, so the file checked is the one read.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        raw = readFromStart(descriptor);
    }
    ::close(descriptor);
    return raw ? trimmed(*raw) : std::nullopt;
}

// The view points into the local buffer, so its bytes are copied before that goes. Content past
// READ_LIMIT is cut off without a sign.
std::optional<QByteArray> readFromStart(int descriptor) {
    char buffer[READ_LIMIT];
    const std::optional<QByteArrayView> value = readFromStart(descriptor, buffer);
    return value ? std::optional(value->toByteArray()) : std::nullopt;
}

std::optional<QByteArrayView> readFromStart(int descriptor, std::span<char> buffer) {
    ssize_t length = -1;
    do {
        // Reading at offset 0 leaves the file position alone, so a kept descriptor needs no seek
        // between reads. A call interrupted by a signal is repeated; a length of 0 gives an empty
        // view, not an absent one.
        length = ::pread(descriptor, buffer.data(), buffer.size(), 0);
    } while (length < 0 && errno == EINTR);
    if (length < 0) {
        return std::nullopt;
    }
    return QByteArrayView(buffer.data(), length);
}

std::optional<QByteArray> trimmed(const QByteArray& raw) {
    QByteArray value = raw.trimmed();
    if (value.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> parseInteger(QByteArrayView text) {
    qint64 value = 0;
    const char* end = text.constData() + text.size();
    // from_chars stops at the first character that does not fit, and comparing last with end makes
    // that a failure: "42" gives 42, "42mV" nothing. Blanks, line breaks and a plus sign fail too,
    // so text is trimmed beforehand.
    const auto [last, error] = std::from_chars(text.constData(), end, value);
    if (text.isEmpty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> parseCount(QByteArrayView text) {
    const std::optional<qint64> value = parseInteger(text);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<quint64> parseUnsigned(const QByteArray& text) {
    QByteArray digits = text;
    int base = 10;
    // from_chars does not know the prefix, so it is cut off: "0x1F" gives 31, and a bare "0x"
    // leaves no digits and is absent. A leading zero does not mean octal: "010" is 10.
    if (digits.startsWith("0x") || digits.startsWith("0X")) {
        digits = digits.mid(2);
        base = 16;
    }
    quint64 value = 0;
    const char* end = digits.constData() + digits.size();
    const auto [last, error] = std::from_chars(digits.constData(), end, value, base);
    if (digits.isEmpty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace SysfsAttribute
