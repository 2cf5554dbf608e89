#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>

// Reading and parsing of single sysfs attribute files. The kernel ends each value with a line
// break (test beds do not), so values are trimmed; numbers are parsed strictly, so that a driver
// writing garbage gives an absent value rather than a zero.
namespace SysfsAttribute {

// Large enough for every numeric attribute and for names and serial numbers; sysfs values are
// at most a page, and longer texts are of no use here.
constexpr qsizetype READ_LIMIT = 256;

// The trimmed content of the file, or absent when it cannot be read, is empty or is not a regular
// file.
std::optional<QByteArray> read(const QString& path);
// The first READ_LIMIT bytes of an open attribute file, read from its start (the kernel makes the
// value afresh at every such read), untrimmed; absent when the read fails.
std::optional<QByteArray> readFromStart(int descriptor);
// As readFromStart, into the caller's buffer (of any size): a number read this way is parsed
// without an allocation. The view is of the buffer.
std::optional<QByteArrayView> readFromStart(int descriptor, std::span<char> buffer);
// A value as read, trimmed; absent when nothing is left.
std::optional<QByteArray> trimmed(const QByteArray& raw);
// A decimal integer that fills the whole text; absent on anything else, including overflow.
std::optional<qint64> parseInteger(QByteArrayView text);
// As parseInteger, and absent when negative.
std::optional<qint64> parseCount(QByteArrayView text);
// An integer in C notation (decimal, or hexadecimal with 0x), unsigned.
std::optional<quint64> parseUnsigned(const QByteArray& text);

} // namespace SysfsAttribute
