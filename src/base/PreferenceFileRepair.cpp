#include "PreferenceFileRepair.h"

#include "IniLines.h"
#include "SerialisedValueScan.h"

namespace {
// Longer keys and lines are cut in the log.
constexpr qsizetype MAXIMUM_SHOWN = 60;

// A key or line of the file as the log shows it: control characters, which could fake a line of
// their own on a terminal, are shown as '?'.
QString shown(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes.left(MAXIMUM_SHOWN));
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            c = u'?';
        }
    }
    return bytes.size() > MAXIMUM_SHOWN ? text + QStringLiteral("…") : text;
}
} // namespace

PreferenceFileRepair PreferenceFileRepair::of(const QByteArray& iniText) {
    PreferenceFileRepair repair;
    QByteArray section;
    qsizetype kept = 0; // the text up to here is in the repaired text
    for (const IniLines::Line& line : IniLines::split(iniText)) {
        const QByteArray content = iniText.mid(line.start, line.end - line.start);
        const QByteArray trimmed = content.trimmed();
        bool setAside = false;
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            if (close < 0) {
                repair.unreadableLines.append(shown(content));
                setAside = true;
            } else {
                section = trimmed.mid(1, close - 1).trimmed();
                if (section.compare("general", Qt::CaseInsensitive) == 0) {
                    section.clear();
                }
            }
        } else if (line.equals < 0) {
            repair.unreadableLines.append(shown(content));
            setAside = true;
        } else if (SerialisedValueScan::valueHoldsSerialisedValue(
                       iniText.mid(line.equals + 1, line.end - line.equals - 1))) {
            const QByteArray key = iniText.mid(line.start, line.equals - line.start).trimmed();
            repair.serialisedKeys.append(shown(section.isEmpty() ? key : section + '/' + key));
            setAside = true;
        }
        if (setAside) {
            repair.text += iniText.mid(kept, line.start - kept);
            kept = line.end;
        }
    }
    repair.text += iniText.mid(kept);
    return repair;
}
