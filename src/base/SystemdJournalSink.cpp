/*
 * Passes an entry's fields to the journal in one call.
 */
#include "SystemdJournalSink.h"

#include <sys/uio.h>
#include <systemd/sd-journal.h>
#include <vector>

bool SystemdJournalSink::send(const QList<QByteArray>& fields) {
    std::vector<iovec> entry;
    entry.reserve(size_t(fields.size()));
    for (const QByteArray& field : fields) {
        // The entry points into `fields` without copying; iovec has no const pointer, though
        // sd_journal_sendv only reads.
        entry.push_back({const_cast<char*>(field.constData()), size_t(field.size())});
    }
    return sd_journal_sendv(entry.data(), int(entry.size())) >= 0;
}
