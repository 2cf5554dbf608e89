/*
 * Splits the text of a power supply's uevent into name and value pairs, then answers lookups by
 * attribute name. parse() strips the common prefix and keeps the rest of each name in capitals as
 * it came. value() bridges the difference in case, so callers ask with lower-case names such as
 * "energy_now".
 */
#include "PowerSupplyUevent.h"

namespace {

constexpr QByteArrayView PROPERTY_PREFIX("POWER_SUPPLY_");

// Capitals are made from the attribute's side alone: "status" matches "STATUS", but a property
// spelled "status" matches nothing.
bool sameName(QByteArrayView attribute, QByteArrayView property) {
    if (attribute.size() != property.size()) {
        return false;
    }
    for (qsizetype i = 0; i < attribute.size(); ++i) {
        const char letter = attribute[i];
        const char capital = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
        if (capital != property[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<PowerSupplyUevent> PowerSupplyUevent::parse(QByteArrayView text) {
    PowerSupplyUevent uevent;
    bool typed = false;
    qsizetype start = 0;
    // Only whole lines: a text cut short at the read limit loses its last line rather than
    // giving part of a value.
    for (qsizetype end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (!line.startsWith(PROPERTY_PREFIX)) {
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            continue;
        }
        // The prefix holds no equals sign, so this length cannot be negative. In
        // "POWER_SUPPLY_STATUS=Full" the prefix takes 13 characters and the sign is at 19, which
        // leaves the 6 of "STATUS".
        const QByteArrayView name =
            line.sliced(PROPERTY_PREFIX.size(), equals - PROPERTY_PREFIX.size());
        if (name.isEmpty()) {
            continue;
        }
        typed = typed || name == QByteArrayView("TYPE");
        uevent.properties_.append({name, line.sliced(equals + 1)});
    }
    // Without a TYPE line the text is rejected as a whole, whatever else it held.
    if (!typed) {
        return std::nullopt;
    }
    return uevent;
}

// The first match wins if a name occurs twice. A property with nothing after its equals sign gives
// an empty value, not an absent one.
std::optional<QByteArrayView> PowerSupplyUevent::value(QByteArrayView attribute) const {
    for (const Property& property : properties_) {
        if (sameName(attribute, property.name)) {
            return property.value;
        }
    }
    return std::nullopt;
}
