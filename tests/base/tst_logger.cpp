/*
 * Tests the way of a log line from a Logger, or from Qt's own message functions, through the
 * category rules to a sink. Capturing sinks record what arrives, a fake journal can be made to
 * refuse entries, and a temporary file takes the place of standard error. The last tests decide
 * whether a descriptor is the journal's stream, using a temporary file and local sockets. Filter
 * rules and the message handler belong to the whole process, so the tests that change them hold a
 * QtLoggingRestore.
 */
#include "CapturingLogSink.h"
#include "JournalLogSink.h"
#include "Logger.h"
#include "StandardErrorLogSink.h"

#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The journal as a list of the entries sent to it.
class FakeJournalSink final : public JournalSink {
public:
    // Both arguments are kept as references: the test can still read the entries and switch the
    // journal off after the fake has been moved into the sink under test. They must outlive it.
    explicit FakeJournalSink(QList<QList<QByteArray>>& entries, bool& available)
        : entries_(entries)
        , available_(available) {}
    // A refused entry is not recorded, and the false result is what sends the line to the
    // fallback.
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

// Builds the fields expected for one journal entry. The lists are compared as a whole, so the
// order of the fields counts as well as their content.
QList<QByteArray> entry(const char* message, const char* priority, const char* category) {
    return {QByteArray("MESSAGE=") + message, QByteArray("PRIORITY=") + priority,
            "SYSLOG_IDENTIFIER=pellum", QByteArray("QT_CATEGORY=") + category};
}

// The QtInfoMsg threshold leaves this category's debug lines off unless a rule turns them on.
Q_LOGGING_CATEGORY(qtStyleCategory, "qt.pellumtest.probe", QtInfoMsg)

// Restores Qt's own message handler and logging rules whatever a test did.
struct QtLoggingRestore {
    // A destructor does this because a failed QCOMPARE or QVERIFY returns from the test at once,
    // skipping any statements at its end. A null handler brings back Qt's default one, and an
    // empty string drops the rules set by the test.
    ~QtLoggingRestore() {
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }
};
} // namespace

// The tests build their own sinks and loggers. What they share is stream_, which whichever test
// needs it first opens.
class LoggerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholdersAndLevels() {
        CapturingLogSink sink;
        Logger& logger = sink.logger();
        logger.info("Current release: %s", "1.2");
        // %f writes six decimals, so 51.5 arrives as 51.500000. This debug line passes with no
        // rule set, whereas the battery logger in categoriesAndTheirRules drops its own.
        logger.debug("Setting menu bar icon with width: %f", 51.5);
        logger.warning("UPower does not answer on the system bus");
        logger.error("Unable to decode key %s", "chargingIconSelected");
        logger.log(LogLevel::info, "%s", "No battery in the power_supply class");
        // lines() gives level and text; the tests that also check the category use entries().
        QCOMPARE(sink.lines(), (QList<CapturingLogSink::Line>{
                                   {LogLevel::info, "Current release: 1.2"},
                                   {LogLevel::debug, "Setting menu bar icon with width: 51.500000"},
                                   {LogLevel::warning, "UPower does not answer on the system bus"},
                                   {LogLevel::error, "Unable to decode key chargingIconSelected"},
                                   {LogLevel::info, "No battery in the power_supply class"},
                               }));
    }

    // Each subsystem writes in a category of its own, whose rules decide which levels pass: debug
    // is off until QT_LOGGING_RULES (or setFilterRules) turns it on for that category alone.
    void categoriesAndTheirRules() {
        const QtLoggingRestore restore;
        CapturingLogSink sink;
        const Logger battery(sink, LogCategory::battery);
        const Logger statusItem(sink, LogCategory::statusItem);
        // A logger built without a category writes as org.pellum.Pellum.general.
        const Logger general(sink);
        battery.debug("hidden");
        battery.info("No battery in the power_supply class");
        statusItem.warning("No status notifier watcher");
        general.error("Unable to open %s", "https://example.org");
        // The rules take effect on loggers that already exist. Each names one level and is no
        // threshold: with battery.info off, the battery's warning below still passes, and the
        // debug rule for statusitem leaves the battery's debug off.
        QLoggingCategory::setFilterRules("org.pellum.Pellum.statusitem.debug=true\n"
                                         "org.pellum.Pellum.battery.info=false");
        battery.debug("hidden");
        battery.info("hidden");
        battery.warning("UPower did not describe one of its devices");
        statusItem.debug("Setting menu bar icon with width: %f", 48.0);
        QCOMPARE(sink.entries(), (QList<CapturingLogSink::Entry>{
                                     {LogLevel::info, "org.pellum.Pellum.battery",
                                      "No battery in the power_supply class"},
                                     {LogLevel::warning, "org.pellum.Pellum.statusitem",
                                      "No status notifier watcher"},
                                     {LogLevel::error, "org.pellum.Pellum.general",
                                      "Unable to open https://example.org"},
                                     {LogLevel::warning, "org.pellum.Pellum.battery",
                                      "UPower did not describe one of its devices"},
                                     {LogLevel::debug, "org.pellum.Pellum.statusitem",
                                      "Setting menu bar icon with width: 48.000000"},
                                 }));
    }

    // Each line is an entry of its own with its priority and category, so that `journalctl
    // --user -t pellum -p warning` shows the warnings and errors and nothing else.
    void journalEntries() {
        // Declared before the sink, so that they are still there for as long as the fake refers to
        // them.
        QList<QList<QByteArray>> entries;
        bool available = true;
        auto fallback = std::make_unique<CapturingLogSink>();
        // Taken before the pointer is moved away. The move changes the owner and not the object's
        // address, so the reference stays usable while the sink keeps the fallback.
        CapturingLogSink& missed = *fallback;
        JournalLogSink sink(std::make_unique<FakeJournalSink>(entries, available),
                            std::move(fallback));
        const Logger battery(sink, LogCategory::battery);
        const Logger updater(sink, LogCategory::updater);
        const QtLoggingRestore restore;
        // Turns debug on for the battery, so that priority 7 can be tested too.
        QLoggingCategory::setFilterRules("org.pellum.Pellum.battery.debug=true");
        battery.info("Connection to shell successful");
        battery.warning("UPower does not answer on the system bus");
        updater.error("Update failed: %s", "no space");
        battery.debug("No battery in the power_supply class to estimate times for");
        // Handed straight to the sink, past Logger and the category rules, with a category that is
        // not Pellum's.
        sink.write({LogLevel::fatal, "default", "out of memory"});
        // The priorities are syslog's, where a lower number is more severe: debug 7, info 6,
        // warning 4, error 3, fatal 2. A filter for warnings therefore takes 4 and below.
        QCOMPARE(
            entries,
            (QList<QList<QByteArray>>{
                entry("Connection to shell successful", "6", "org.pellum.Pellum.battery"),
                entry("UPower does not answer on the system bus", "4", "org.pellum.Pellum.battery"),
                entry("Update failed: no space", "3", "org.pellum.Pellum.updater"),
                entry("No battery in the power_supply class to estimate times for", "7",
                      "org.pellum.Pellum.battery"),
                entry("out of memory", "2", "default"),
            }));
        // As long as the journal accepts the entries, none may appear in the fallback as well.
        QVERIFY(missed.lines().isEmpty());

        // The journal gone (journald restarting): the line goes to standard error instead.
        available = false;
        battery.error("Not possible to read battery data shell");
        // The fallback receives the whole entry, with its level and category and not just the
        // text.
        QCOMPARE(missed.entries(),
                 (QList<CapturingLogSink::Entry>{{LogLevel::error, "org.pellum.Pellum.battery",
                                                  "Not possible to read battery data shell"}}));
    }

    void standardErrorShowsCategoryAndLevel() {
        std::FILE* stream = std::tmpfile();
        QVERIFY(stream);
        StandardErrorLogSink sink(stream);
        const Logger battery(sink, LogCategory::battery);
        const Logger preferences(sink, LogCategory::preferences);
        battery.info("No battery in the power_supply class");
        preferences.warning("Set aside the preference %s", "appColor");
        battery.debug("hidden");
        // C requires a repositioning between writing to a stream and reading from it. This also
        // flushes what the sink wrote and goes back to the start.
        std::rewind(stream);
        char buffer[512] = {};
        const size_t length = std::fread(buffer, 1, sizeof buffer - 1, stream);
        std::fclose(stream);
        // An exact comparison, so it also shows that the debug line left no trace.
        QCOMPARE(QByteArray(buffer, qsizetype(length)),
                 QByteArray("org.pellum.Pellum.battery: info: No battery in the power_supply "
                            "class\n"
                            "org.pellum.Pellum.preferences: warning: Set aside the preference "
                            "appColor\n"));
    }

    // Qt's own messages reach the same sink with Qt's category and level; Qt's rules still
    // decide which pass (its categories' debug lines are off).
    void qtMessagesReachTheSink() {
        const QtLoggingRestore restore;
        CapturingLogSink sink;
        // Installs a handler for the whole process, which is why the restore object above is
        // needed.
        Logger::forwardQtMessages(sink);
        // Messages without a category arrive under Qt's name for that, "default".
        qWarning("QSocketNotifier: Can only be used with threads started with QThread");
        // Both ways of writing are tried, streamed and printf style. The streamed text must arrive
        // without quotes or a trailing space.
        qCWarning(qtStyleCategory) << "Unable to open the display";
        qCInfo(qtStyleCategory, "Using the %s platform", "offscreen");
        qCDebug(qtStyleCategory) << "hidden";
        // Qt's critical level becomes the logger's error.
        qCritical("Failed to create a socket");
        QCOMPARE(sink.entries(),
                 (QList<CapturingLogSink::Entry>{
                     {LogLevel::warning, "default",
                      "QSocketNotifier: Can only be used with threads started with QThread"},
                     {LogLevel::warning, "qt.pellumtest.probe", "Unable to open the display"},
                     {LogLevel::info, "qt.pellumtest.probe", "Using the offscreen platform"},
                     {LogLevel::error, "default", "Failed to create a socket"},
                 }));
    }

    // JOURNAL_STREAM holds "device:inode" of the journal's stream; standard error goes to the
    // journal only when it is that very stream.
    void journalStreamNamesTheDescriptor_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("connected");
        // The file has to be open before it can be examined, and it stays open so that the rows
        // and the test see the same inode. The first check avoids opening it again.
        QVERIFY(stream_.isOpen() || stream_.open());
        struct stat status {};
        QVERIFY(::fstat(stream_.handle(), &status) == 0);
        const QByteArray device = QByteArray::number(qulonglong(status.st_dev));
        const QByteArray inode = QByteArray::number(qulonglong(status.st_ino));
        // With device 40 and inode 1234 this row holds "40:1234" and the next one "40:1235", which
        // must not match.
        QTest::newRow("the same file") << device + ':' + inode << true;
        QTest::newRow("another inode")
            << device + ':' + QByteArray::number(qulonglong(status.st_ino) + 1) << false;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("not numbers") << QByteArray("journal:stream") << false;
        // Starts with the right pair, so a parser that ignored the rest would wrongly accept it.
        QTest::newRow("three parts") << device + ':' + inode + ":1" << false;
    }

    void journalStreamNamesTheDescriptor() {
        QFETCH(QByteArray, variable);
        // QTEST compares the result with the current row's "connected" column.
        QTEST(JournalLogSink::connectedTo(variable, stream_.handle()), "connected");
    }

    // Only a socket connected to the journal's own stream socket counts; the one a journal sets
    // up is tried in tst_journal.
    void otherDescriptorsAreNoJournalStream() {
        QVERIFY(stream_.isOpen() || stream_.open());
        QVERIFY(!JournalLogSink::streamsToJournal(stream_.handle()));
        // A connected stream socket whose peer has no path: being a socket is not enough.
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        QVERIFY(!JournalLogSink::streamsToJournal(pair[0]));
        ::close(pair[0]);
        ::close(pair[1]);

        // A socket of the same kind listening elsewhere.
        const QString path = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/stdout";
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy cuts a path that is too long for sun_path and still ends it with a null.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        // bind creates the socket's file and fails if the path already exists, so the test folder
        // must not hold one from an earlier run.
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 1), 0);
        // The connection succeeds without an accept, because it waits in the listener's queue.
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The peer's file is called stdout, like journald's own in /run/systemd/journal, so
        // comparing the file name alone would give the wrong answer.
        QVERIFY(!JournalLogSink::streamsToJournal(client));
        ::close(client);
        ::close(listener);
    }

private:
    // Stands in for the journal's stream.
    QTemporaryFile stream_;
};

// Creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(LoggerTest)
#include "tst_logger.moc"
