#include "LoopbackHttpServer.h"
#include "UpdateAgentProtocol.h"
#include "UpdateTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace UpdateTestSupport;

// The update agent as the program runs it: one job per process, from its arguments, answered on
// its standard streams and its status.
class TestUpdateAgent : public QObject {
    Q_OBJECT

    struct Ran {
        int status = -1;
        QByteArray output;
        QByteArray errors;
    };

    // Runs the agent while this event loop serves the loopback server.
    static Ran run(const QStringList& arguments) {
        QProcess agent;
        agent.start(QStringLiteral(PELLUM_UPDATE_AGENT), arguments);
        if (!agent.waitForStarted()) {
            return {};
        }
        for (int wait = 0; wait < 2000 && agent.state() != QProcess::NotRunning; ++wait) {
            QTest::qWait(10);
        }
        return {agent.exitStatus() == QProcess::NormalExit ? agent.exitCode() : -1,
                agent.readAllStandardOutput(), agent.readAllStandardError()};
    }

    static QStringList get(const QUrl& url, qint64 maxBytes = 1000, qint64 exact = -1) {
        TransferLimits limits;
        limits.maxBytes = maxBytes;
        limits.inactivityTimeout = std::chrono::milliseconds(5000);
        if (exact >= 0) {
            limits.exactLength = exact;
        }
        return UpdateAgentProtocol::getArguments({url, "Pellum/0.1.0", limits});
    }

private Q_SLOTS:
    // Every job with arguments it does not take ends with status 2 and its usage.
    void wrongArgumentsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        const QStringList good = get(QUrl(QStringLiteral("http://127.0.0.1:1/a")));
        QTest::newRow("none") << QStringList();
        QTest::newRow("unknown job") << QStringList{"fetch", "http://127.0.0.1/a"};
        QTest::newRow("get, one argument short") << good.mid(0, 7);
        QTest::newRow("get, one argument more") << good + QStringList{"x"};
        for (const auto& [row, index, value] :
             std::initializer_list<std::tuple<const char*, int, QString>>{
                 {"get, relative URL", 1, "a/b"},
                 {"get, empty user agent", 2, ""},
                 {"get, negative byte limit", 3, "-1"},
                 {"get, byte limit not a number", 3, "12k"},
                 {"get, byte limit with a sign", 3, "+12"},
                 {"get, no inactivity timeout", 4, "0"},
                 {"get, total timeout zero", 5, "0"},
                 {"get, redirects beyond 100", 6, "101"},
                 {"get, exact length below -1", 7, "-2"},
             }) {
            QStringList arguments = good;
            arguments[index] = value;
            QTest::newRow(row) << arguments;
        }
        QTest::newRow("verify, signature not base64") << QStringList{
            "verify", "/dev/null", "!!", QString::fromLatin1(QByteArray(32, 'k').toBase64())};
        QTest::newRow("verify, missing key") << QStringList{"verify", "/dev/null", "AAAA"};
        QTest::newRow("extract, no destination") << QStringList{"extract", "/dev/null"};
    }
    void wrongArgumentsAreRefused() {
        QFETCH(QStringList, arguments);
        const Ran ran = run(arguments);
        QCOMPARE(ran.status, 2);
        QVERIFY2(ran.errors.startsWith("usage: pellum-update-agent"), ran.errors.constData());
        QVERIFY(ran.output.isEmpty());
    }

    // A GET sends the body to standard output and ends with its result.
    void getAnswers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<std::optional<TransferFailure>>("failure");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("body") << "/feed" << 200 << qint64(1000) << std::optional<TransferFailure>()
                              << QByteArray("<rss/>");
        QTest::newRow("over the byte limit")
            << "/feed" << 200 << qint64(3) << std::optional(TransferFailure::tooLarge)
            << QByteArray();
        QTest::newRow("not found") << "/missing" << 404 << qint64(1000)
                                   << std::optional(TransferFailure::httpStatus) << QByteArray();
    }
    void getAnswers() {
        QFETCH(QString, path);
        QFETCH(int, httpStatus);
        QFETCH(qint64, maxBytes);
        QFETCH(std::optional<TransferFailure>, failure);
        QFETCH(QByteArray, body);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.serve(QStringLiteral("/feed"), QByteArray("<rss/>"));
        server.serve(QStringLiteral("/missing"), QByteArray("gone"), 404);
        const Ran ran = run(get(server.url(path), maxBytes));
        QCOMPARE(ran.status, failure ? 1 : 0);
        QCOMPARE(ran.output, body);
        const std::optional<TransferResult> result = UpdateAgentProtocol::decodeResult(ran.errors);
        QVERIFY2(result, ran.errors.constData());
        QCOMPARE(result->failure, failure);
        if (failure != TransferFailure::tooLarge) {
            QCOMPARE(result->httpStatus, httpStatus);
        }
        QCOMPARE(server.requests().value(0).header("user-agent"), QByteArray("Pellum/0.1.0"));
    }

    // The address rule holds in the agent too, whoever runs it.
    void getRefusesAnInsecureAddress() {
        const Ran ran = run(get(QUrl(QStringLiteral("http://pellum.example/appcast.xml"))));
        QCOMPARE(ran.status, 1);
        QVERIFY(ran.output.isEmpty());
        QCOMPARE(UpdateAgentProtocol::decodeResult(ran.errors)->failure,
                 TransferFailure::refusedAddress);
    }

    void verifyAnswersWithItsStatus() {
        QTemporaryDir dir;
        const KeyPair keys = makeKeys();
        const QString path = dir.filePath(QStringLiteral("a.tar.xz"));
        QVERIFY(writeFile(path, "release"));
        const QByteArray signature = sign("release", keys.secretKey);
        QCOMPARE(run(UpdateAgentProtocol::verifyArguments(path, signature, keys.publicKey)).status,
                 0);
        QCOMPARE(
            run(UpdateAgentProtocol::verifyArguments(path, signature, makeKeys().publicKey)).status,
            1);
        QCOMPARE(run(UpdateAgentProtocol::verifyArguments(dir.filePath(QStringLiteral("missing")),
                                                          signature, keys.publicKey))
                     .status,
                 1);
    }

    void extractAnswersWithTheFilesOrWhy() {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("a.tar.xz"));
        QVERIFY(
            writeFile(archive, tarXz({file(QStringLiteral("bin/pellum"), "#!/bin/sh\n", 0755)})));
        Ran ran = run(
            UpdateAgentProtocol::extractArguments(archive, dir.filePath(QStringLiteral("tree"))));
        QCOMPARE(ran.status, 0);
        const auto unpacked = UpdateAgentProtocol::decodeExtracted(ran.output);
        QVERIFY(unpacked);
        QCOMPARE(unpacked->error, QString());
        QCOMPARE(unpacked->files, QStringList{QStringLiteral("bin/pellum")});

        QVERIFY(writeFile(archive, tarXz({file(QStringLiteral("../outside"), "x")})));
        ran = run(
            UpdateAgentProtocol::extractArguments(archive, dir.filePath(QStringLiteral("tree2"))));
        QCOMPARE(ran.status, 1);
        const auto refused = UpdateAgentProtocol::decodeExtracted(ran.output);
        QVERIFY(refused && !refused->error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("outside"))));
    }

    // What the program reads back from an agent: only a well-formed last result line counts.
    void resultsReadBack_data() {
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<bool>("read");
        QTest::addColumn<std::optional<TransferFailure>>("failure");
        QTest::newRow("success")
            << QByteArray("pellum-update-result {\"httpStatus\":200,\"detail\":\"\"}\n") << true
            << std::optional<TransferFailure>();
        QTest::newRow("after warnings")
            << QByteArray("qt.network: warning\npellum-update-result "
                          "{\"httpStatus\":0,\"detail\":\"x\",\"failure\":\"timedOut\"}\n")
            << true << std::optional(TransferFailure::timedOut);
        QTest::newRow("unknown failure")
            << QByteArray("pellum-update-result {\"httpStatus\":0,\"failure\":\"exploded\"}\n")
            << false << std::optional<TransferFailure>();
        QTest::newRow("no status")
            << QByteArray("pellum-update-result {}\n") << false << std::optional<TransferFailure>();
        QTest::newRow("not JSON") << QByteArray("pellum-update-result {\n") << false
                                  << std::optional<TransferFailure>();
        QTest::newRow("none") << QByteArray("Segmentation fault\n") << false
                              << std::optional<TransferFailure>();
    }
    void resultsReadBack() {
        QFETCH(QByteArray, errors);
        QFETCH(bool, read);
        QFETCH(std::optional<TransferFailure>, failure);
        const std::optional<TransferResult> result = UpdateAgentProtocol::decodeResult(errors);
        QCOMPARE(result.has_value(), read);
        if (result) {
            QCOMPARE(result->failure, failure);
        }
        // Every result the agent can give reads back as it was.
        for (const TransferFailure kind :
             {TransferFailure::network, TransferFailure::timedOut, TransferFailure::httpStatus,
              TransferFailure::refusedAddress, TransferFailure::tooLarge,
              TransferFailure::truncated, TransferFailure::writeFailed,
              TransferFailure::cancelled}) {
            const TransferResult sent{kind, 503, QStringLiteral("a \"detail\"\nwith a line")};
            const auto back =
                UpdateAgentProtocol::decodeResult(UpdateAgentProtocol::encodeResult(sent));
            QVERIFY(back && back->failure == kind && back->httpStatus == 503 &&
                    back->detail == sent.detail);
        }
    }
};

QTEST_GUILESS_MAIN(TestUpdateAgent)
#include "tst_updateagent.moc"
