/*
 * Runs a program to its end while collecting its standard output within a time limit and a byte
 * limit. Reaching either limit kills the process and marks the output as stopped, keeping what was
 * read; only a failed start returns nothing.
 */
#include "ProcessRunner.h"

#include <QDeadlineTimer>
#include <QProcess>

std::optional<ProcessOutput> ProcessRunner::run(const QString& program,
                                                const QStringList& arguments) const {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        return std::nullopt;
    }

    const QDeadlineTimer deadline(timeLimit_);
    ProcessOutput output;
    auto collect = [&] {
        // Asks for one byte beyond the room left, to tell a full buffer from an overflow: with a
        // limit of 10, exactly 10 bytes pass, while an eleventh sets the flag and is cut off.
        output.standardOutput += process.read(outputLimit_ - output.standardOutput.size() + 1);
        if (output.standardOutput.size() > outputLimit_) {
            output.standardOutput.truncate(outputLimit_);
            output.stopped = true;
        }
    };

    while (!output.stopped) {
        const bool ready = process.waitForReadyRead(int(deadline.remainingTime()));
        collect();
        if (!ready) {
            // A wait also fails when the process has ended, so this is tested before the deadline.
            if (process.state() == QProcess::NotRunning) {
                break;
            }
            if (deadline.hasExpired()) {
                output.stopped = true;
            }
        }
    }

    if (output.stopped) {
        process.kill();
    }
    process.waitForFinished(-1);
    if (!output.stopped) {
        collect();
    }
    return output;
}
