/*
 * Runs the power report through the shell and picks two values out of its text. runShell has to
 * come first: it stores the response that the member parsers read, and before it, or after a
 * failed start, they give absent without logging. The static parsers do the matching and log what
 * they cannot find.
 */
#include "BatteryDataFromShell.h"

#include "Logger.h"

#include <QRegularExpression>

namespace {
// The list as it reads in the log: ["first", "second"].
QString listText(const QStringList& items) {
    // For reading only: quotes inside an item are not escaped, so the result is no command line.
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString& item : items) {
        quoted.append(QLatin1Char('"') + item + QLatin1Char('"'));
    }
    return QLatin1Char('[') + quoted.join(QLatin1String(", ")) + QLatin1Char(']');
}
} // namespace

std::optional<QString> runCommand(const QStringList& arguments, Logger& logger,
                                  const ProcessRunner& runner, const QString& executable) {
    // After -c, sh takes the first argument as the command and any further ones as $0, $1 and so
    // on.
    const auto output = runner.run(executable, QStringList{QStringLiteral("-c")} + arguments);
    if (!output) {
        logger.error("Shell task run failed: %s", qUtf8Printable(listText(arguments)));
        return std::nullopt;
    }
    // A run that was stopped still counts as a response, with the output it had written up to
    // then.
    return QString::fromUtf8(output->standardOutput).trimmed();
}

BatteryDataFromShell::BatteryDataFromShell(QString command, Logger& logger, ProcessRunner runner)
    : command_(std::move(command))
    , logger_(logger)
    , runner_(runner) {}

void BatteryDataFromShell::runShell() {
    // Replaces the previous response even on failure, so old values are not parsed as new ones.
    response_ = runCommand({command_}, logger_, runner_);
    // Each opening of the dashboard runs the report: only a change is worth a line.
    const bool reached = response_.has_value();
    // An absent reached_ equals neither true nor false, so the first run gets past this test and
    // logs its outcome.
    if (reached_ == reached) {
        return;
    }
    reached_ = reached;
    if (reached) {
        logger_.info("Connection to shell successful");
    } else {
        logger_.error("Not possible to read battery data shell");
    }
}

std::optional<qint64> BatteryDataFromShell::parseMaxCapacity() const {
    return response_ ? parseMaxCapacity(*response_, logger_) : std::nullopt;
}

std::optional<QString> BatteryDataFromShell::parseCondition() const {
    return response_ ? parseCondition(*response_, logger_) : std::nullopt;
}

std::optional<qint64> BatteryDataFromShell::parseMaxCapacity(const QString& response,
                                                             Logger& logger) {
    // "Maximum Capacity: 87%" gives 87: the match ends at the first character that is not a digit.
    static const QRegularExpression pattern(QStringLiteral("Maximum Capacity: ([0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(response);
    if (!match.hasMatch()) {
        logger.error("Not possible to read battery max capacity when parsing shell response");
        return std::nullopt;
    }
    bool converted = false;
    const qint64 percent = match.captured(1).toLongLong(&converted);
    // The pattern guarantees digits, so this fails only for a number too large for qint64.
    if (!converted) {
        logger.error(
            "Not possible to convert battery max capacity to Int when parsing shell response");
        return std::nullopt;
    }
    return percent;
}

std::optional<QString> BatteryDataFromShell::parseCondition(const QString& response,
                                                            Logger& logger) {
    // The dot does not match a line feed, so the capture ends with the line; nothing after the
    // space gives an empty text, not an absent one.
    static const QRegularExpression pattern(QStringLiteral("Condition: (.*)"));
    const QRegularExpressionMatch match = pattern.match(response);
    if (!match.hasMatch()) {
        logger.error("Not possible to read battery health condition when parsing shell response");
        return std::nullopt;
    }
    return match.captured(1);
}
