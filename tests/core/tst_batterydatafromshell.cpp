/*
 * Runs real shell commands to check how BatteryDataFromShell gets a battery report and picks the
 * capacity and condition out of it, and how runCommand and ProcessRunner below it deal with
 * output, time limits and failures to start. The parsers work on the response stored by the last
 * runShell(), so that call comes first; before it they return nothing and log nothing. The tests
 * need /bin/sh and common tools such as cat, sleep, head and yes.
 */
#include "BatteryDataFromShell.h"
#include "BatteryTestTypes.h"
#include "CapturingLogSink.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// A shell reader whose report is the given text.
struct ReportFixture {
    explicit ReportFixture(const QByteArray& report) {
        QFile file(dir.filePath("report.txt"));
        // The text may sit in the file's buffer until the constructor ends and closes the file.
        // That is early enough, because creating the reader does not run the command yet;
        // runShell() does.
        if (!file.open(QIODevice::WriteOnly) || file.write(report) != report.size()) {
            qFatal("cannot write the report fixture");
        }
        // The quotes keep a path with spaces together as one shell word.
        shell.emplace("cat '" + file.fileName() + "'", log.logger());
    }

    // Members are destroyed in reverse order: the reader goes before the log it writes to, and the
    // directory with the report goes last.
    QTemporaryDir dir;
    CapturingLogSink log;
    std::optional<BatteryDataFromShell> shell;
};

const char* const MAX_CAPACITY_MISSING =
    "Not possible to read battery max capacity when parsing shell response";
const char* const MAX_CAPACITY_TOO_LONG =
    "Not possible to convert battery max capacity to Int when parsing shell response";
const char* const CONDITION_MISSING =
    "Not possible to read battery health condition when parsing shell response";
} // namespace

class BatteryDataFromShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<OptInt>("maxCapacity");
        QTest::addColumn<OptText>("condition");
        QTest::addColumn<QStringList>("errors");

        QTest::newRow("normal") << QByteArray("Battery Information:\n"
                                              "      Maximum Capacity: 87%\n"
                                              "      Condition: Normal\n")
                                << OptInt(87) << OptText("Normal") << QStringList{};
        QTest::newRow("first condition wins")
            << QByteArray("Maximum Capacity: 100%\nCondition: Service Recommended\nCondition: "
                          "Normal\n")
            << OptInt(100) << OptText("Service Recommended") << QStringList{};
        // The condition stands on the first line on purpose: the response as a whole is trimmed,
        // so spaces at its very end would be lost.
        QTest::newRow("trailing spaces are kept")
            << QByteArray("Condition: Normal   \nMaximum Capacity: 5%\n") << OptInt(5)
            << OptText("Normal   ") << QStringList{};
        // The labels are found anywhere in a line, not just at its start.
        QTest::newRow("preceded by other text")
            << QByteArray("xMaximum Capacity: 99%; yCondition: Fair") << OptInt(99)
            << OptText("Fair") << QStringList{};
        QTest::newRow("no lines") << QByteArray("No battery found.\n") << OptInt() << OptText()
                                  << QStringList{MAX_CAPACITY_MISSING, CONDITION_MISSING};
        // Twenty nines exceed even a 64-bit integer. The line is found but not converted, so the
        // message differs from the one for a missing line.
        QTest::newRow("capacity too long for an integer")
            << QByteArray("Maximum Capacity: 99999999999999999999%\nCondition: Normal") << OptInt()
            << OptText("Normal") << QStringList{MAX_CAPACITY_TOO_LONG};
        // An empty report was still run, so both parsers complain, unlike a reader that has not
        // run at all.
        QTest::newRow("empty report") << QByteArray() << OptInt() << OptText()
                                      << QStringList{MAX_CAPACITY_MISSING, CONDITION_MISSING};
    }

    void parse() {
        QFETCH(QByteArray, report);
        ReportFixture fixture(report);
        fixture.shell->runShell();
        // value(0) gives an empty string for an empty log, so a missing line fails the comparison
        // instead of reading out of range.
        QCOMPARE(fixture.log.messages().value(0), "Connection to shell successful");
        fixture.log.clear();
        QTEST(fixture.shell->parseMaxCapacity(), "maxCapacity");
        QTEST(fixture.shell->parseCondition(), "condition");
        QTEST(fixture.log.messages(), "errors");
    }

    void responseIsTrimmed() {
        ReportFixture fixture("\n\n  Condition: Normal\n\n\t\n");
        QVERIFY(!fixture.shell->response());
        QVERIFY(!fixture.shell->parseMaxCapacity());
        QVERIFY(!fixture.shell->parseCondition());
        QVERIFY(fixture.log.lines().isEmpty()); // nothing run yet, nothing to complain about
        fixture.shell->runShell();
        QCOMPARE(fixture.shell->response(), OptText("Condition: Normal"));
    }

    void shellThatCannotStart() {
        CapturingLogSink log;
        // The last argument replaces the shell's path with one that does not exist. The result is
        // then absent, not empty.
        QCOMPARE(runCommand({"true"}, log.logger(), ProcessRunner(), "/nonexistent/sh"), OptText());
        QCOMPARE(log.messages(), QStringList{R"(Shell task run failed: ["true"])"});
    }

    void reportWhoseShellFails() {
        CapturingLogSink log;
        BatteryDataFromShell shell("exit 3", log.logger());
        shell.runShell();
        QCOMPARE(shell.response(), OptText("")); // the shell ran: an empty report, not a failure
        QCOMPARE(log.messages(), QStringList{"Connection to shell successful"});
    }

    // Every opening of the dashboard runs the report; the log says once that the shell answers.
    void repeatedRunsLogTheConnectionOnce() {
        ReportFixture fixture("Maximum Capacity: 87%\nCondition: Normal\n");
        for (int run = 0; run < 3; ++run) {
            fixture.shell->runShell();
            QCOMPARE(fixture.shell->parseMaxCapacity(), OptInt(87));
        }
        QCOMPARE(fixture.log.messages(), QStringList{"Connection to shell successful"});
    }

    void runCommandReadsStandardOutputOnly() {
        CapturingLogSink log;
        const auto output =
            runCommand({"echo ' out '; echo err >&2; printf 'caf\\303\\251\\n'"}, log.logger());
        // Trimming touches the ends of the whole output: the space before "out" goes, the one
        // before the line break stays. The two octal bytes are é in UTF-8, and "err" is missing
        // because it went to standard error.
        QCOMPARE(output, OptText(QString::fromUtf8("out \ncafé")));
        QVERIFY(log.lines().isEmpty());
    }

    void runCommandReadsLargeOutputToTheEnd() {
        CapturingLogSink log;
        // Far beyond a pipe's buffer: the child only exits once everything has been read.
        const auto output =
            runCommand({"head -c 600000 /dev/zero | tr '\\0' x; echo"}, log.logger());
        QVERIFY(output);
        // The line break from the final echo is trimmed, which leaves exactly the 600000
        // characters.
        QCOMPARE(output->size(), 600000);
    }

    // The report runs within 20 s and 1 MiB unless told otherwise.
    void theReportsLimits() {
        CapturingLogSink log;
        const BatteryDataFromShell shell("true", log.logger());
        QCOMPARE(shell.runner().timeLimit(), std::chrono::milliseconds(20'000));
        QCOMPARE(shell.runner().outputLimit(), qsizetype(1048576));
    }

    // The output is read to its end, which may come after the shell has exited, and no further
    // than the limits; the time limit is the runner's own, here 1 s for the runs that outlive it.
    void limits_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("stopped");
        // "early" and "late" with their line breaks are 6 + 5 = 11 bytes. The shell exits at once,
        // but its background child still holds the output open.
        QTest::newRow("written after the shell has exited")
            << "(sleep 1; echo late) & echo early" << 20'000 << QByteArray("early\nlate\n")
            << qsizetype(11) << false;
        QTest::newRow("outlives the limit") << "echo before; sleep 60; echo after" << 1000
                                            << QByteArray("before\n") << qsizetype(7) << true;
        // The shell is gone at once here too, so watching its exit alone would miss that the time
        // limit is needed.
        QTest::newRow("a background writer outlives the limit")
            << "(sleep 60; echo after) & echo before" << 1000 << QByteArray("before\n")
            << qsizetype(7) << true;
        // exec puts sleep in place of the shell and >&- closes its output. The output ends early
        // while the process lives on, so the limit must also cover the wait for the exit.
        QTest::newRow("a child that closed its output outlives the limit")
            << "echo before; exec sleep 60 >&-" << 1000 << QByteArray("before\n") << qsizetype(7)
            << true;
        // Reaching the output limit exactly is not being stopped; one byte more would be. The
        // empty expected start matches any output, so the size decides.
        QTest::newRow("exactly 1 MiB")
            << "head -c 1048576 /dev/zero" << 20'000 << QByteArray() << qsizetype(1048576) << false;
        QTest::newRow("floods past 1 MiB")
            << "yes Condition" << 20'000 << QByteArray("Condition\nCondition\n")
            << qsizetype(1048576) << true;
    }

    void limits() {
        QFETCH(QString, command);
        QFETCH(int, timeLimit);
        QFETCH(QByteArray, output);
        const ProcessRunner runner(std::chrono::milliseconds(timeLimit), 1048576);
        const auto run = runner.run("/bin/sh", {"-c", command});
        QVERIFY(run);
        QVERIFY2(run->standardOutput.startsWith(output), run->standardOutput.left(64).constData());
        QTEST(run->standardOutput.size(), "size");
        QTEST(run->stopped, "stopped");
    }

    void hungCommandIsKilledWithWhatItWrote() {
        CapturingLogSink log;
        const ProcessRunner shortLimit(std::chrono::milliseconds(300), 1024);
        // exec makes sleep the very process that was started, so killing it leaves no child
        // behind.
        BatteryDataFromShell shell("echo 'Maximum Capacity: 91%'; exec sleep 60", log.logger(),
                                   shortLimit);
        shell.runShell();
        QCOMPARE(shell.parseMaxCapacity(), OptInt(91));
    }

    void runnerReportsWhyItStopped() {
        const ProcessRunner runner(std::chrono::milliseconds(10'000), 10);
        // echo writes 16 characters and a line break, 17 bytes against a limit of 10, so the
        // output is cut after the first ten.
        const auto cut = runner.run("/bin/sh", {"-c", "echo 0123456789abcdef"});
        QVERIFY(cut);
        QCOMPARE(cut->standardOutput, QByteArray("0123456789"));
        QVERIFY(cut->stopped);

        // printf adds no line break, so this is exactly ten bytes and counts as complete.
        const auto whole = runner.run("/bin/sh", {"-c", "printf 0123456789"});
        QVERIFY(whole);
        QCOMPARE(whole->standardOutput, QByteArray("0123456789"));
        QVERIFY(!whole->stopped);

        // A program that cannot be started gives no result at all, which differs from one that ran
        // and wrote nothing.
        QVERIFY(!runner.run("/nonexistent/program", {}));
    }
};

QTEST_GUILESS_MAIN(BatteryDataFromShellTest)
#include "tst_batterydatafromshell.moc"
