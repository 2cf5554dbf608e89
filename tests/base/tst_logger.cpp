#include "CapturingLogSink.h"
#include "JournalLogSink.h"
#include "Logger.h"
#include "StandardErrorLogSink.h"

#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>

namespace {
// The journal as a list of the entries sent to it.
class FakeJournalSink final : public JournalSink {
public:
    explicit FakeJournalSink(QList<QList<QByteArray>>& entries, bool& available)
        : entries_(entries)
        , available_(available) {}
    bool send(const QList<QByteArray>& fields) override {
        if (available_) {
            entries_.append(fields);
        }
        return available_;
    }

private:
    QList<QList<QByteArray>>& entries_;
    bool& available_;
};

QList<QByteArray> entry(const char* message, const char* priority) {
    return {QByteArray("MESSAGE=") + message, QByteArray("PRIORITY=") + priority,
            "SYSLOG_IDENTIFIER=pellum", "QT_CATEGORY=org.pellum.Pellum.stats"};
}
} // namespace

class LoggerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholdersAndLevels() {
        CapturingLogSink sink;
        Logger& logger = sink.logger();
        logger.info("Current release: %s", "1.2");
        logger.debug("Setting menu bar icon with width: %f", 51.5);
        logger.error("Unable to decode key %s", "chargingIconSelected");
        QCOMPARE(sink.lines(), (QList<CapturingLogSink::Line>{
                                   {LogLevel::info, "Current release: 1.2"},
                                   {LogLevel::debug, "Setting menu bar icon with width: 51.500000"},
                                   {LogLevel::error, "Unable to decode key chargingIconSelected"},
                               }));
    }

    // Each line is an entry of its own with its priority, so that `journalctl --user -t pellum
    // -p err` shows the errors and nothing else; debug lines stay off unless the logging rules
    // turn them on.
    void journalEntries() {
        QList<QList<QByteArray>> entries;
        bool available = true;
        auto fallback = std::make_unique<CapturingLogSink>();
        CapturingLogSink& missed = *fallback;
        JournalLogSink sink(std::make_unique<FakeJournalSink>(entries, available),
                            std::move(fallback));
        const Logger logger(sink);
        logger.info("Connection to shell successful");
        logger.error("Shell task run failed: %s", "[\"x\"]");
        logger.debug("hidden");
        QLoggingCategory::setFilterRules("org.pellum.Pellum.stats.debug=true");
        logger.debug("Setting menu bar icon with width: %f", 51.5);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(entries, (QList<QList<QByteArray>>{
                              entry("Connection to shell successful", "6"),
                              entry("Shell task run failed: [\"x\"]", "3"),
                              entry("Setting menu bar icon with width: 51.500000", "7"),
                          }));
        QVERIFY(missed.lines().isEmpty());

        // The journal gone (journald restarting): the line goes to standard error instead.
        available = false;
        logger.error("IOPSCopyPowerSourcesInfo returned NULL");
        QCOMPARE(missed.lines(), (QList<CapturingLogSink::Line>{
                                     {LogLevel::error, "IOPSCopyPowerSourcesInfo returned NULL"}}));
    }

    void standardErrorShowsTheLevel() {
        std::FILE* stream = std::tmpfile();
        QVERIFY(stream);
        StandardErrorLogSink sink(stream);
        const Logger logger(sink);
        logger.error("IOPSCopyPowerSourcesInfo returned NULL");
        logger.info("Connection to IOPowerSources successful");
        logger.debug("hidden");
        std::rewind(stream);
        char buffer[512] = {};
        const size_t length = std::fread(buffer, 1, sizeof buffer - 1, stream);
        std::fclose(stream);
        QCOMPARE(
            QByteArray(buffer, qsizetype(length)),
            QByteArray("org.pellum.Pellum.stats: error: IOPSCopyPowerSourcesInfo returned NULL\n"
                       "org.pellum.Pellum.stats: info: Connection to IOPowerSources "
                       "successful\n"));
    }

    // JOURNAL_STREAM holds "device:inode" of the journal's stream; standard error goes to the
    // journal only when it is that very stream.
    void journalStreamNamesTheDescriptor_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("connected");
        QVERIFY(stream_.isOpen() || stream_.open());
        struct stat status {};
        QVERIFY(::fstat(stream_.handle(), &status) == 0);
        const QByteArray device = QByteArray::number(qulonglong(status.st_dev));
        const QByteArray inode = QByteArray::number(qulonglong(status.st_ino));
        QTest::newRow("the same file") << device + ':' + inode << true;
        QTest::newRow("another inode")
            << device + ':' + QByteArray::number(qulonglong(status.st_ino) + 1) << false;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("not numbers") << QByteArray("journal:stream") << false;
        QTest::newRow("three parts") << device + ':' + inode + ":1" << false;
    }

    void journalStreamNamesTheDescriptor() {
        QFETCH(QByteArray, variable);
        QTEST(JournalLogSink::connectedTo(variable, stream_.handle()), "connected");
    }

private:
    // Stands in for the journal's stream.
    QTemporaryFile stream_;
};

QTEST_GUILESS_MAIN(LoggerTest)
#include "tst_logger.moc"
