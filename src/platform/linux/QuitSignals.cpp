/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal quitRequested. The handler only writes the
 * signal's number to one end of a socket pair; a QSocketNotifier on the other end then has the
 * event loop call readSignals(), where Qt may be used freely. The handler finds its socket through
 * the file-wide writeSocket, so one instance at a time can be installed.
 */
#include "QuitSignals.h"

#include "Logger.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array QUIT_SIGNALS{SIGTERM, SIGINT, SIGHUP};

// The write end for the handler; -1 while no instance is installed.
volatile std::sig_atomic_t writeSocket = -1;

extern "C" void handleQuitSignal(int signalNumber) {
    // The interrupted code may be about to read errno, which write() can change.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a quit request: losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeSocket, &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (writeSocket != -1) {
        Logger::shared(LogCategory::desktop).error("The quit signals are already handled");
        return;
    }
    int pair[2];
    // Non-blocking, so that a full socket cannot stall the handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        Logger::shared(LogCategory::desktop)
            .error("Unable to handle the quit signals: %s", std::strerror(errno));
        return;
    }
    sockets_ = {pair[0], pair[1]};
    notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
    // Set before the handlers are installed, so that the first signal already finds its socket.
    writeSocket = sockets_[1];

    struct sigaction action {};
    action.sa_handler = handleQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = true;
    for (const int signalNumber : QUIT_SIGNALS) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            Logger::shared(LogCategory::desktop)
                .error("Unable to handle signal %d: %s", signalNumber, std::strerror(errno));
            installed_ = false;
        }
    }
}

QuitSignals::~QuitSignals() {
    // Without sockets of its own this instance installed no handlers, and resetting them would
    // disarm another's.
    if (sockets_[1] == -1) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The default actions come back before the sockets close, so that a later signal does not
    // reach a closed descriptor.
    for (const int signalNumber : QUIT_SIGNALS) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    writeSocket = -1;
    delete notifier_;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void QuitSignals::readSignals() {
    unsigned char numbers[16];
    // Bytes beyond 16 stay in the socket and activate the notifier again; a failed read gives -1
    // and skips the loop.
    const ssize_t count = ::read(sockets_[0], numbers, sizeof numbers);
    for (ssize_t index = 0; index < count; ++index) {
        Q_EMIT quitRequested(numbers[index]);
    }
}
