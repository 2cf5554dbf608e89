#include "ShellQuoting.h"

#include <QProcess>
#include <QTest>

// The quoted text is handed to /bin/sh as the report's command line is, and must arrive there as
// one word with every byte of the text, whatever the text holds.
class ShellQuotingTest : public QObject {
    Q_OBJECT

    // What /bin/sh made of the command line "printf '%s\0' WORDS": each word it received, as its
    // bytes.
    static QList<QByteArray> wordsReceived(const QString& words, QByteArray* errors) {
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' ") + words});
        if (!shell.waitForFinished(30'000) || shell.exitStatus() != QProcess::NormalExit ||
            shell.exitCode() != 0) {
            *errors = "sh failed: " + shell.readAllStandardError();
            return {};
        }
        QList<QByteArray> received = shell.readAllStandardOutput().split('\0');
        received.removeLast(); // after the last word's terminator
        return received;
    }

private Q_SLOTS:
    void arrivesAsOneWordByteForByte_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "/usr/bin/pellum";
        QTest::newRow("empty") << "";
        QTest::newRow("spaces and a tab") << "/opt/My Apps/\tpellum";
        QTest::newRow("a single quote") << "/home/o'brien/pellum";
        QTest::newRow("only quotes") << "'''";
        QTest::newRow("a quote at each end") << "'pellum'";
        QTest::newRow("double quotes") << "\"/tmp/x\" \"\"";
        QTest::newRow("command substitution") << "/tmp/$(touch injected)/pellum";
        QTest::newRow("quote then substitution") << "/tmp/'$(touch injected)'/pellum";
        QTest::newRow("backticks") << "/tmp/`touch injected`/pellum";
        QTest::newRow("variables and globs") << "$HOME ${PATH} $0 * ? [a-z] ~";
        QTest::newRow("backslashes") << "\\ \\' \\\\n \\";
        QTest::newRow("newlines") << "first\nsecond\n\n; touch injected\n";
        QTest::newRow("separators") << "a; b && c || d | e & f > g < h";
        QTest::newRow("comment") << "# not a comment";
        QTest::newRow("non-ASCII") << QString::fromUtf8("/home/zoë/电池/🔋");
        // What a file name that is not UTF-8 decodes to.
        QTest::newRow("replacement characters") << QString::fromUtf8("b\xff"
                                                                     "d\xc3");
    }

    void arrivesAsOneWordByteForByte() {
        QFETCH(QString, text);
        QByteArray errors;
        const QList<QByteArray> received = wordsReceived(shellQuoted(text), &errors);
        QVERIFY2(errors.isEmpty(), errors.constData());
        QCOMPARE(received, QList<QByteArray>{text.toUtf8()});
    }

    // Words quoted one by one and joined by spaces stay apart, as the report's path and its
    // option do.
    void quotedWordsStayApart() {
        const QStringList words{QStringLiteral("it's"), QStringLiteral(""), QStringLiteral("$(id)"),
                                QStringLiteral("a b"), QStringLiteral("'")};
        QStringList quoted;
        for (const QString& word : words) {
            quoted.append(shellQuoted(word));
        }
        QByteArray errors;
        const QList<QByteArray> received = wordsReceived(quoted.join(QLatin1Char(' ')), &errors);
        QVERIFY2(errors.isEmpty(), errors.constData());
        QCOMPARE(received, (QList<QByteArray>{"it's", "", "$(id)", "a b", "'"}));
    }

    // The form itself, which a reader of the log sees.
    void singleQuotesWithEachQuoteEscaped() {
        QCOMPARE(shellQuoted(QStringLiteral("/usr/bin/pellum")),
                 QStringLiteral("'/usr/bin/pellum'"));
        QCOMPARE(shellQuoted(QStringLiteral("o'brien")), QStringLiteral("'o'\\''brien'"));
        QCOMPARE(shellQuoted(QString()), QStringLiteral("''"));
    }
};

QTEST_GUILESS_MAIN(ShellQuotingTest)
#include "tst_shellquoting.moc"
