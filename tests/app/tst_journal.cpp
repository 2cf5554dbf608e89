#include "OwnNamespaces.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <sys/mount.h>

// Pellum's lines as the systemd journal keeps them: a real systemd-journald runs in the test's
// own namespaces, over a /run of its own, and `journalctl` reads back what Pellum sent. Where the
// machine refuses such namespaces, the test is skipped with the reason.
namespace {
QString namespaceRefusal;

const char* const JOURNALD = "/lib/systemd/systemd-journald";

struct JournalLine {
    QString priority;
    QString category;
    QString message;
    QString transport;
    friend bool operator==(const JournalLine&, const JournalLine&) = default;
};

char* toString(const JournalLine& line) {
    return QTest::toString(line.priority + QLatin1Char(' ') + line.category + QLatin1Char(' ') +
                           line.message + QStringLiteral(" (") + line.transport + QLatin1Char(')'));
}
} // namespace

class JournalTest : public QObject {
    Q_OBJECT

public:
    // Before the application object, while the process has one thread.
    static void initMain() { namespaceRefusal = enterOwnNamespaces(); }

private:
    QProcess journald_;

    // Pellum's entries in the journal, in order.
    static QList<JournalLine> pellumLines() {
        QProcess journalctl;
        journalctl.start(QStringLiteral("journalctl"),
                         {QStringLiteral("-D"), QStringLiteral("/run/log/journal"),
                          QStringLiteral("-o"), QStringLiteral("json"),
                          QStringLiteral("--no-pager"),
                          QStringLiteral("SYSLOG_IDENTIFIER=pellum")});
        if (!journalctl.waitForFinished(30'000)) {
            return {};
        }
        QList<JournalLine> lines;
        for (const QByteArray& text : journalctl.readAllStandardOutput().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(text).object();
            if (!entry.isEmpty()) {
                lines.append({entry.value(QStringLiteral("PRIORITY")).toString(),
                              entry.value(QStringLiteral("QT_CATEGORY")).toString(),
                              entry.value(QStringLiteral("MESSAGE")).toString(),
                              entry.value(QStringLiteral("_TRANSPORT")).toString()});
            }
        }
        return lines;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!namespaceRefusal.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("needs a user and mount namespace of its own to run a "
                                            "journal over its own /run, which this machine "
                                            "refuses: ") +
                             namespaceRefusal));
        }
        QVERIFY2(QFile::exists(JOURNALD), "systemd-journald is missing (package systemd)");
        QVERIFY2(::mount("tmpfs", "/run", "tmpfs", 0, "mode=0755") == 0,
                 "cannot mount a /run of the test's own");
        QVERIFY(QDir().mkpath(QStringLiteral("/run/systemd/journal")));
        journald_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        journald_.start(QString::fromLatin1(JOURNALD), {});
        QVERIFY(journald_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/run/systemd/journal/socket")) &&
                                     QFile::exists(QStringLiteral("/run/systemd/journal/stdout")),
                                 10'000);
    }

    void cleanupTestCase() {
        if (journald_.state() != QProcess::NotRunning) {
            journald_.terminate();
            journald_.waitForFinished();
        }
    }

    // Under systemd-cat standard error is the journal's stream: Pellum sees that and sends each
    // line as an entry of its own, with its priority and category, not as text on the stream.
    void pellumUnderSystemdCat() {
        QProcess pellum;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("org.pellum.Pellum.battery.debug=true"));
        pellum.setProcessEnvironment(environment);
        pellum.start(QStringLiteral("systemd-cat"),
                     {QStringLiteral("-t"), QStringLiteral("pellum-stream"),
                      QStringLiteral(PELLUM_EXECUTABLE), QStringLiteral("status")});
        QVERIFY(pellum.waitForFinished(60'000));
        QCOMPARE(pellum.exitCode(), 0);

        const QString battery = QStringLiteral("org.pellum.Pellum.battery");
        const QString native = QStringLiteral("journal");
        const QList<JournalLine> expected{
            {"6", battery, "No battery in the power_supply class", native},
            {"7", battery, "No battery in the power_supply class to estimate times for", native},
            {"6", battery, "Connection to shell successful", native},
        };
        QTRY_COMPARE_WITH_TIMEOUT(pellumLines(), expected, 10'000);
    }
};

QTEST_GUILESS_MAIN(JournalTest)
#include "tst_journal.moc"
