/*
 * Turns fuzzer bytes into a QVariant for code that reads D-Bus replies. One number picks the kind
 * and the following bytes fill it, with strings and doubles drawn by helpers of their own. All of
 * them consume the same provider, so the order of the draws decides what a given input means. Once
 * the bytes run out the draws still return values, so a short input gives a valid variant too.
 */
#pragma once

#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>
#include <fuzzer/FuzzedDataProvider.h>

// Values of the kinds QtDBus gives for a reply's basic types, from the fuzzer's bytes; arrays of
// strings arrive as QStringList, and a variant may hold a variant.
namespace DBusValues {

inline QString text(FuzzedDataProvider& input) {
    // At most 24 bytes, read as UTF-8; malformed sequences become replacement characters.
    return QString::fromStdString(input.ConsumeRandomLengthString(24));
}

inline double real(FuzzedDataProvider& input) {
    // Two of the four choices go to NaN, infinity or -1e308, which random bytes would seldom hit.
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return input.ConsumeBool() ? std::numeric_limits<double>::infinity() : -1e308;
    default:
        return input.ConsumeFloatingPoint<double>();
    }
}

inline QVariant value(FuzzedDataProvider& input, int depth = 0) {
    // Choice 13 wraps another value and is offered only at depths 0 to 2. At depth 3 the range
    // ends at 12, so at most three variants enclose a plain value and the recursion ends.
    switch (input.ConsumeIntegralInRange(0, depth < 3 ? 13 : 12)) {
    case 0:
        return QVariant::fromValue(input.ConsumeBool());
    case 1:
        return QVariant::fromValue(input.ConsumeIntegral<uchar>());
    case 2:
        return QVariant::fromValue(input.ConsumeIntegral<short>());
    case 3:
        return QVariant::fromValue(input.ConsumeIntegral<ushort>());
    case 4:
        return QVariant::fromValue(input.ConsumeIntegral<int>());
    case 5:
        return QVariant::fromValue(input.ConsumeIntegral<uint>());
    case 6:
        return QVariant::fromValue(input.ConsumeIntegral<qlonglong>());
    case 7:
        return QVariant::fromValue(input.ConsumeIntegral<qulonglong>());
    case 8:
        return QVariant::fromValue(real(input));
    case 9:
        return QVariant::fromValue(text(input));
    case 10:
        return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/UPower")));
    case 11:
        return QVariant::fromValue(QDBusSignature(QStringLiteral("a{sv}")));
    case 12:
        return QVariant::fromValue(QStringList{text(input), text(input)});
    default:
        return QVariant::fromValue(QDBusVariant(value(input, depth + 1)));
    }
}

} // namespace DBusValues
