#include "SerialisedValueScan.h"

#include "IniLines.h"

#include <array>

namespace {

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// The character an escape at `index` (a backslash) stands for, as far as it can be '@': the hex
// and octal forms give numbers (compared modulo 16 bits, as QChar holds them); every other
// escape gives something that is not '@'. `index` moves past the escape.
bool escapeIsAt(const QByteArray& text, qsizetype& index) {
    ++index;
    if (index >= text.size()) {
        return false;
    }
    unsigned value = 0;
    if (text[index] == 'x') {
        ++index;
        while (index < text.size() && isHex(text[index])) {
            value = (value * 16 + unsigned(hexValue(text[index]))) & 0xffff;
            ++index;
        }
        return value == '@';
    }
    if (text[index] >= '0' && text[index] <= '7') {
        for (int digits = 0;
             digits < 3 && index < text.size() && text[index] >= '0' && text[index] <= '7';
             ++digits, ++index) {
            value = value * 8 + unsigned(text[index] - '0');
        }
        return (value & 0xffff) == '@';
    }
    ++index;
    return false;
}

constexpr std::array SAFE_AFTER_AT{"@", "ByteArray(", "String(", "Invalid()"};

} // namespace

namespace SerialisedValueScan {

// Every element of the value (the value, or each part of a comma list outside quotes) is checked
// for a leading '@' as it would be unescaped.
bool valueHoldsSerialisedValue(const QByteArray& text) {
    // A backslash before a line break continues the value: QSettings reads on after the break.
    QByteArray value;
    value.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == '\\' && index + 1 < text.size()) {
            const char next = text[++index];
            if (next == '\n' || next == '\r') {
                if (index + 1 < text.size() && text[index + 1] != next &&
                    (text[index + 1] == '\n' || text[index + 1] == '\r')) {
                    ++index;
                }
                continue;
            }
            value += '\\';
            value += next;
            continue;
        }
        value += text[index];
    }
    bool inQuotes = false;
    bool atElementStart = true;
    for (qsizetype index = 0; index < value.size();) {
        const char c = value[index];
        if (atElementStart) {
            if (!inQuotes && (c == ' ' || c == '\t')) {
                ++index;
                continue;
            }
            if (c == '"') {
                inQuotes = !inQuotes;
                ++index;
                continue;
            }
            atElementStart = false;
            bool at = false;
            if (c == '\\') {
                at = escapeIsAt(value, index);
                if (at) {
                    return true; // Pellum never escapes an '@'
                }
                continue;
            }
            if (c == '@') {
                at = true;
            }
            ++index;
            if (at) {
                bool safe = false;
                for (const char* prefix : SAFE_AFTER_AT) {
                    safe = safe || value.mid(index).startsWith(prefix);
                }
                if (!safe) {
                    return true;
                }
            }
            continue;
        }
        if (c == '\\') {
            index += 2;
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            atElementStart = true;
        }
        ++index;
    }
    return false;
}

bool holdsSerialisedValue(const QByteArray& iniText) {
    for (const IniLines::Line& line : IniLines::split(iniText)) {
        if (line.equals >= 0 &&
            valueHoldsSerialisedValue(iniText.mid(line.equals + 1, line.end - line.equals - 1))) {
            return true;
        }
    }
    return false;
}

} // namespace SerialisedValueScan
