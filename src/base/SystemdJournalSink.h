#pragma once

#include "JournalSink.h"

// Sends entries to the systemd journal with libsystemd's sd_journal_sendv.
class SystemdJournalSink final : public JournalSink {
public:
    bool send(const QList<QByteArray>& fields) override;
};
