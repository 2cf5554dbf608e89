/*
 * Checks the logger at both ends: how it fills in placeholders and passes on the level, seen
 * through a capturing sink, and what QtLogSink hands to Qt's logging, seen through a message
 * handler that stores each message in a global list.
 */
#include "CapturingLogSink.h"
#include "Logger.h"
#include "QtLogSink.h"

#include <QLoggingCategory>
#include <QTest>

namespace {
struct Message {
    QtMsgType type;
    QString category;
    QString text;
};
// A Qt message handler is a plain function and can't carry state, so keepMessage collects here and
// the test clears the list before it installs the handler.
QList<Message> handled;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    handled.append({type, QString::fromLatin1(context.category), text});
}
} // namespace

class LoggerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholdersAndLevels() {
        CapturingLogSink sink;
        Logger& logger = sink.logger();
        logger.info("Current release: %s", "1.2");
        // %f prints six decimals, so 51.5 comes out as 51.500000.
        logger.debug("Setting menu bar icon with width: %f", 51.5);
        logger.error("Unable to decode key %s", "chargingIconSelected");
        QCOMPARE(sink.lines(), (QList<CapturingLogSink::Line>{
                                   {LogLevel::info, "Current release: 1.2"},
                                   {LogLevel::debug, "Setting menu bar icon with width: 51.500000"},
                                   {LogLevel::error, "Unable to decode key chargingIconSelected"},
                               }));
    }

    // The production sink writes under the subsystem's category; debug lines stay off unless the
    // logging rules turn them on.
    void qtSinkUsesTheStatsCategory() {
        handled.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        QtLogSink sink;
        const Logger logger(sink);
        logger.info("Connection to shell successful");
        logger.error("Shell task run failed: %s", "[\"x\"]");
        logger.debug("hidden");
        QLoggingCategory::setFilterRules("org.pellum.Pellum.stats.debug=true");
        logger.debug("shown");
        // Rules and handler are global to the process. Both are put back before the comparisons,
        // because a failing one returns from the test at once.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);

        // Info, error and the second debug line; "hidden" was logged before the rule turned debug
        // on.
        QCOMPARE(handled.size(), 3);
        for (const Message& message : handled) {
            QCOMPARE(message.category, "org.pellum.Pellum.stats");
        }
        QCOMPARE(handled[0].type, QtInfoMsg);
        QCOMPARE(handled[1].type, QtCriticalMsg);
        QCOMPARE(handled[1].text, "Shell task run failed: [\"x\"]");
        QCOMPARE(handled[2].type, QtDebugMsg);
        QCOMPARE(handled[2].text, "shown");
    }
};

QTEST_GUILESS_MAIN(LoggerTest)
#include "tst_logger.moc"
