#pragma once

#include <QByteArray>
#include <QStringList>

// The preference file's text with what QSettings must not or cannot read taken out, line by
// line, so that one bad line costs that line and not the file: values serialised as @Variant(…)
// (see SerialisedValueScan), and lines that make QSettings report the whole file unreadable (a
// section name without its ']', a line with no '=', as a truncated write leaves). Everything
// else is kept byte for byte.
struct PreferenceFileRepair {
    // The text that QSettings may read.
    QByteArray text;
    // The keys set aside for their serialised values, "section/key" outside [General].
    QStringList serialisedKeys;
    // The lines set aside as unreadable, as they were.
    QStringList unreadableLines;

    bool changed() const { return !serialisedKeys.isEmpty() || !unreadableLines.isEmpty(); }

    static PreferenceFileRepair of(const QByteArray& iniText);
};
