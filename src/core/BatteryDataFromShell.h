#pragma once

#include "ProcessRunner.h"

#include <QString>
#include <QStringList>
#include <optional>

class Logger;

inline constexpr const char* SHELL_EXECUTABLE = "/bin/sh";

// Runs `executable -c arguments…` and gives its standard output, decoded as UTF-8 and trimmed;
// absent when the process cannot be started.
std::optional<QString>
runCommand(const QStringList& arguments, Logger& logger,
           const ProcessRunner& runner = ProcessRunner(),
           const QString& executable = QString::fromLatin1(SHELL_EXECUTABLE));

// Reads the maximum capacity and the condition from the system's power report, which it runs
// through the shell. Used only by the health refresh, one run at a time.
class BatteryDataFromShell {
public:
    // The command line of the platform's power report, run through the shell.
    BatteryDataFromShell(QString command, Logger& logger, ProcessRunner runner = ProcessRunner());

    const QString& command() const { return command_; }
    const ProcessRunner& runner() const { return runner_; }
    const std::optional<QString>& response() const { return response_; }

    // Runs the report and keeps its output; blocks until the command has exited. The first run,
    // and a run that reaches the shell after one that did not (or the other way round), log it.
    void runShell();
    std::optional<qint64> parseMaxCapacity() const;
    // The rest of the first "Condition:" line, unchanged.
    std::optional<QString> parseCondition() const;

    // The same, for a report's output.
    static std::optional<qint64> parseMaxCapacity(const QString& response, Logger& logger);
    static std::optional<QString> parseCondition(const QString& response, Logger& logger);

private:
    QString command_;
    Logger& logger_;
    ProcessRunner runner_;
    std::optional<QString> response_;
    // Whether the last run reached the shell; absent before the first.
    std::optional<bool> reached_;
};
