#include "AdapterValueFormatter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace AdapterValueFormatter {

QString format(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞"));
    }
    // to_chars rounds the exact binary value correctly and ignores the C locale.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<double>(value), std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // A value that rounds to zero shows no sign.
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text;
}

} // namespace AdapterValueFormatter
