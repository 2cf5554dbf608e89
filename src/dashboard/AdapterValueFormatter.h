#pragma once

#include <QString>

// Volts and amps as the adapter card shows them: at most two fraction digits without trailing
// zeros, "." as the separator whatever the locale, no grouping, ties rounded to even.
namespace AdapterValueFormatter {

QString format(float value);

} // namespace AdapterValueFormatter
