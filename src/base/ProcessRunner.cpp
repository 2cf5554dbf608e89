#include "ProcessRunner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr useconds_t EXIT_POLL_MICROSECONDS = 10'000;

// The child and whatever it starts share a process group of their own, so that a run stopped at
// its limit ends them all, including a background process that still holds the pipe.
void stopGroup(pid_t group) {
    ::kill(-group, SIGKILL);
}

void closeDescriptor(int& descriptor) {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

} // namespace

std::optional<ProcessOutput> ProcessRunner::run(const QString& program,
                                                const QStringList& arguments) const {
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> argumentBytes{path};
    for (const QString& argument : arguments) {
        argumentBytes.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    int reading = pipeEnds[0];
    int writing = pipeEnds[1];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    // The child starts with the default signal handling, whatever this process changed.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                                              POSIX_SPAWN_SETSIGMASK);
    pid_t child = -1;
    const int spawned =
        ::posix_spawn(&child, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    closeDescriptor(writing);
    if (spawned != 0) {
        closeDescriptor(reading);
        return std::nullopt;
    }

    // Read to the end of the output: until every writer has closed the pipe, not only until the
    // child itself has exited.
    const QDeadlineTimer deadline(timeLimit_);
    ProcessOutput output;
    char buffer[16384];
    while (true) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            output.stopped = true;
            break;
        }
        pollfd ready{reading, POLLIN, 0};
        const int polled =
            ::poll(&ready, 1, remaining < 0 ? -1 : int(qMin<qint64>(remaining, INT_MAX)));
        if (polled < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (polled == 0) {
            continue;
        }
        const ssize_t length = ::read(reading, buffer, sizeof buffer);
        if (length < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            break;
        }
        if (length == 0) {
            break;
        }
        const qsizetype room = outputLimit_ - output.standardOutput.size();
        output.standardOutput.append(buffer, qMin<qsizetype>(room, length));
        if (length > room) {
            output.stopped = true;
            break;
        }
    }
    closeDescriptor(reading);
    if (output.stopped) {
        stopGroup(child);
    }
    // A child that closed its output but goes on running is held to the same limit.
    int status = 0;
    while (!output.stopped) {
        const pid_t waited = ::waitpid(child, &status, WNOHANG);
        if (waited == child || (waited < 0 && errno != EINTR)) {
            return output;
        }
        if (deadline.hasExpired()) {
            output.stopped = true;
            stopGroup(child);
            break;
        }
        ::usleep(EXIT_POLL_MICROSECONDS);
    }
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return output;
}
