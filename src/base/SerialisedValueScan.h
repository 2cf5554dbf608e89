#pragma once

#include <QByteArray>

// QSettings decodes an INI value written as @Variant(…) by deserialising whatever type it names:
// a crafted or damaged preference file can make it build a pixmap (fatal without a GUI, as in
// `pellum status`) or ask for gigabytes. Pellum never writes such values, so they are set aside
// before QSettings reads the file (see PreferenceFileRepair).
namespace SerialisedValueScan {

// True when some value of the INI text, as QSettings would unescape it, starts with an @ type
// other than those Pellum writes or that are plain text (@@ for a leading @, @ByteArray, @String,
// @Invalid). Conservative: an @ produced by an escape counts as such a value.
bool holdsSerialisedValue(const QByteArray& iniText);

// The same for one value: the text after the first '=' of a line.
bool valueHoldsSerialisedValue(const QByteArray& value);

} // namespace SerialisedValueScan
