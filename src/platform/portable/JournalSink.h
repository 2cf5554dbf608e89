#pragma once

#include <QByteArray>
#include <QList>

// The systemd journal, as the journal log sink writes to it: one entry of fields, each
// "NAME=value". Implemented over libsystemd (and by a fake in the tests).
class JournalSink {
public:
    virtual ~JournalSink() = default;
    virtual void send(const QList<QByteArray>& fields) = 0;
};
