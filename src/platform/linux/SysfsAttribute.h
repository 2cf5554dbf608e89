#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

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
// A value as read, trimmed; absent when nothing is left.
std::optional<QByteArray> trimmed(const QByteArray& raw);
// A decimal integer that fills the whole text; absent on anything else, including overflow.
std::optional<qint64> parseInteger(const QByteArray& text);
// As parseInteger, and absent when negative.
std::optional<qint64> parseCount(const QByteArray& text);
// An integer in C notation (decimal, or hexadecimal with 0x), unsigned.
std::optional<quint64> parseUnsigned(const QByteArray& text);

} // namespace SysfsAttribute
