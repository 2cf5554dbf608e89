// Start-up and idle cost of the tray utility: runs `pellum --demo` against a status notifier
// watcher on a private session bus and prints the time to the item's registration, the resident
// memory after 10 s and the CPU time used over the following 60 s.
//
//   PELLUM_TEST_ENV_DIR=$(mktemp -d) build/bench/tray_idle build/src/pellum [ARGUMENTS…]
//
// The arguments default to --demo; give none-but-"" to measure the plain tray utility.
#include "FakeStatusNotifierWatcher.h"
#include "PrivateSessionBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {
qint64 residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// User plus system time of the process, in milliseconds.
double cpuMilliseconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tray_idle PELLUM_EXECUTABLE [ARGUMENTS…]\n");
        return 2;
    }
    QStringList arguments{QStringLiteral("--demo")};
    if (argc > 2) {
        arguments.clear();
        for (int index = 2; index < argc; ++index) {
            if (argv[index][0] != '\0') {
                arguments.append(QString::fromLocal8Bit(argv[index]));
            }
        }
    }
    PrivateSessionBus bus;
    if (!bus.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(bus.error()));
        return 1;
    }
    FakeStatusNotifierWatcher watcher(bus.connect(QStringLiteral("panel")));
    if (!watcher.start()) {
        std::fprintf(stderr, "cannot own the watcher's name\n");
        return 1;
    }

    QProcess pellum;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pellum.setProcessEnvironment(environment);
    pellum.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    pellum.start(QString::fromLocal8Bit(argv[1]), arguments);
    if (!QTest::qWaitFor([&] { return !watcher.registeredItems().isEmpty(); }, 10'000)) {
        std::fprintf(stderr, "the item never registered\n");
        return 1;
    }
    const qint64 registered = clock.elapsed();
    QTest::qWait(10'000);
    const qint64 rss = residentKilobytes(pellum.processId());
    const double cpuBefore = cpuMilliseconds(pellum.processId());
    QTest::qWait(60'000);
    const double cpuAfter = cpuMilliseconds(pellum.processId());
    pellum.kill();
    pellum.waitForFinished();

    std::printf("start-up to a registered status item: %lld ms\n", registered);
    std::printf("resident memory after 10 s: %.1f MB\n", double(rss) / 1024.0);
    std::printf("CPU time over 60 s idle: %.0f ms\n", cpuAfter - cpuBefore);
    return 0;
}
