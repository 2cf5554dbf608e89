#pragma once

#include <QByteArray>
#include <QList>

// The systemd journal, as the journal log sink writes to it: one entry of fields, each
// "NAME=value". Implemented over libsystemd (and by a fake in the tests).
class JournalSink {
public:
    virtual ~JournalSink() = default;
    // False when the journal did not take the entry.
    virtual bool send(const QList<QByteArray>& fields) = 0;
};
