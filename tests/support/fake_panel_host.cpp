// A panel's StatusNotifierWatcher in a process of its own, named like the panel's process:
// fake_panel_host NAME BUS-ADDRESS. Pellum tells hosts apart by the watcher owner's process name,
// which the kernel keeps in /proc/PID/comm; this process gives itself NAME there, takes the
// watcher's name on the bus and prints "ready" once it has.
#include "FakeStatusNotifierWatcher.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/prctl.h>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fake_panel_host NAME BUS-ADDRESS\n");
        return 2;
    }
    if (prctl(PR_SET_NAME, argv[1], 0, 0, 0) != 0) {
        std::perror("prctl");
        return 1;
    }
    QCoreApplication app(argc, argv);
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[2]), QStringLiteral("panel"));
    FakeStatusNotifierWatcher watcher(bus);
    if (qstrcmp(argv[1], "gnome-shell") == 0) {
        watcher.listPathsAsGnomeShell();
    }
    if (!bus.isConnected() || !watcher.start()) {
        std::fprintf(stderr, "no watcher: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
