#include "UpdateRelaunch.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{100};

// Only a process that still runs our executable is ours to stop, and one that does not has ended:
// the id may have been reused, and an ended process that its parent has not reaped yet lists no
// arguments. The executable is the first argument, or the second when an interpreter runs it.
bool runsExecutable(qint64 pid, const QString& executable) {
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QByteArray> arguments = commandLine.readAll().split('\0');
    const QByteArray path = QFile::encodeName(executable);
    return arguments.value(0) == path || arguments.value(1) == path;
}

} // namespace

UpdateRelaunch::UpdateRelaunch(const ArchiveInstall& install, const QStringList& arguments,
                               std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , install_(install)
    , arguments_(arguments)
    , timeout_(timeout) {
    poll_.setInterval(POLL_INTERVAL);
    connect(&poll_, &QTimer::timeout, this, &UpdateRelaunch::poll);
}

void UpdateRelaunch::start() {
    QFile pending(install_.launchPendingPath());
    if (!pending.open(QIODevice::WriteOnly) || !pending.flush()) {
        giveUp(QStringLiteral("cannot write %1").arg(pending.fileName()));
        return;
    }
    pending.close();
    if (!QProcess::startDetached(install_.executablePath(), arguments_, QString(), &pid_)) {
        giveUp(QStringLiteral("%1 cannot be started").arg(install_.executablePath()));
        return;
    }
    Q_EMIT started(pid_);
    deadline_ = std::chrono::steady_clock::now() + timeout_;
    poll_.start();
}

void UpdateRelaunch::poll() {
    if (QFileInfo::exists(install_.launchConfirmedPath())) {
        poll_.stop();
        install_.removeStaging();
        Q_EMIT confirmed();
    } else if (!runsExecutable(pid_, install_.executablePath())) {
        // It ended (or is a zombie that is not ours to reap) without confirming: a version that
        // dies at start is put back at once, not after the whole wait.
        poll_.stop();
        pid_ = 0;
        giveUp(QStringLiteral("the new version ended before it confirmed its start"));
    } else if (std::chrono::steady_clock::now() >= deadline_) {
        poll_.stop();
        giveUp(QStringLiteral("no start-up confirmation within %1 ms").arg(timeout_.count()));
    }
}

void UpdateRelaunch::giveUp(const QString& why) {
    if (pid_ > 0 && runsExecutable(pid_, install_.executablePath())) {
        ::kill(static_cast<pid_t>(pid_), SIGKILL);
    }
    const QString problem = install_.rollback();
    install_.removeStaging();
    Q_EMIT failed(problem.isEmpty() ? why : problem);
}
