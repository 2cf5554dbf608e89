/*
 * Cuts an INI text into logical lines in one forward pass, returning byte offsets into the text
 * instead of copies, with the quote state and the '=' position starting afresh for each line.
 */
#include "IniLines.h"

namespace {
bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isBlank(const QByteArray& text, qsizetype start, qsizetype end) {
    for (qsizetype index = start; index < end; ++index) {
        if (text[index] != ' ' && text[index] != '\t') {
            return false;
        }
    }
    return true;
}
} // namespace

namespace IniLines {

// For "a=1\n\nb=2" the result is {0, 3, 1} and {5, 8, 6}.
QList<Line> split(const QByteArray& text) {
    QList<Line> lines;
    const qsizetype size = text.size();
    qsizetype index = 0;
    while (index < size) {
        qsizetype start = index;
        qsizetype equals = -1;
        bool inQuotes = false;
        while (index < size) {
            const char c = text[index++];
            if (c == '=') {
                if (equals < 0) {
                    equals = index - 1;
                }
            } else if (isLineBreak(c)) {
                if (index == start + 1) {
                    ++start; // nothing on the line yet
                } else if (!inQuotes) {
                    // The break is left for the next round, which skips it as an empty start; \r\n
                    // goes the same way, one byte at a time.
                    --index;
                    break;
                }
            } else if (c == '\\') {
                if (index < size) {
                    // Consumed here, so that an escaped quote does not toggle inQuotes and an
                    // escaped '=' does not count as the separator.
                    const char escaped = text[index++];
                    // \n\r and \r\n are one line break, which the backslash continues.
                    if (index < size && ((escaped == '\n' && text[index] == '\r') ||
                                         (escaped == '\r' && text[index] == '\n'))) {
                        ++index;
                    }
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == ';' && index == start + 1) {
                while (index < size && !isLineBreak(text[index])) {
                    ++index;
                }
                start = index;
            }
        }
        if (index > start && !isBlank(text, start, index)) {
            lines.append({start, index, equals});
        }
    }
    return lines;
}

} // namespace IniLines
