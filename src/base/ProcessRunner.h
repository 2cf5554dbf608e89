#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// What a finished child process left on its standard output.
struct ProcessOutput {
    QByteArray standardOutput;
    // The run was stopped by the runner: it outlived its time limit or wrote more than the limit.
    bool stopped = false;
};

// Runs a child process to its end, without a shell of its own and without an event loop, so that
// it can be used from a worker thread. Standard input and standard error are inherited; the
// environment and working directory too. The child runs in a process group of its own, which is
// killed when the run is stopped.
class ProcessRunner {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIME_LIMIT{20'000};
    static constexpr qsizetype DEFAULT_OUTPUT_LIMIT = 1024 * 1024;

    ProcessRunner() = default;
    ProcessRunner(std::chrono::milliseconds timeLimit, qsizetype outputLimit)
        : timeLimit_(timeLimit)
        , outputLimit_(outputLimit) {}

    // Reads the standard output to its end (until every process holding it has closed it, which
    // may be after the child itself has exited), then waits for the exit. A run that goes on past
    // the time limit, or writes more than the output limit, is killed; what it wrote up to then
    // (at most the output limit) is its output. Absent when the program cannot be started.
    std::optional<ProcessOutput> run(const QString& program, const QStringList& arguments) const;

    std::chrono::milliseconds timeLimit() const { return timeLimit_; }
    qsizetype outputLimit() const { return outputLimit_; }

private:
    std::chrono::milliseconds timeLimit_ = DEFAULT_TIME_LIMIT;
    qsizetype outputLimit_ = DEFAULT_OUTPUT_LIMIT;
};
