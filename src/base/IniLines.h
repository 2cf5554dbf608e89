#pragma once

#include <QByteArray>
#include <QList>

// The lines of an INI text as QSettings reads them: a backslash takes the character after it
// (so a backslash before a line break continues the line, and one after another does not), a
// line break inside double quotes continues the line, and a line that starts with ';' is a
// comment, which is no line at all. Blank lines are left out too.
namespace IniLines {

struct Line {
    qsizetype start;  // the first byte of the line
    qsizetype end;    // past its last byte, before the line break
    qsizetype equals; // the first '=' of the line, or -1
};

QList<Line> split(const QByteArray& text);

} // namespace IniLines
