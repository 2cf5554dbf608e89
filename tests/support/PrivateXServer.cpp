#include "PrivateXServer.h"

PrivateXServer::PrivateXServer(QSize screen) {
    // -noreset: by default the server resets when its last client leaves, and a reset drops every
    // client still connecting. Each xdotool run is such a last client while a program starts, and
    // a program dropped so ends with "could not connect to display".
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    if (!server_.waitForStarted(10'000)) {
        error_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return;
    }
    // The number comes once the server accepts clients; a slow start is no failure.
    while (!server_.canReadLine() && server_.state() == QProcess::Running &&
           server_.waitForReadyRead(60'000)) {
    }
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    bool isNumber = false;
    number.toInt(&isNumber);
    if (!isNumber) {
        error_ = server_.state() == QProcess::Running
                     ? QStringLiteral("Xvfb printed no display number within 60 s")
                     : QStringLiteral("Xvfb ended with status %1 before it printed its display "
                                      "number (its messages are above)")
                           .arg(server_.exitCode());
        stop();
        return;
    }
    display_ = QLatin1Char(':') + number;
}

PrivateXServer::~PrivateXServer() {
    stop();
}

QProcessEnvironment PrivateXServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    return environment;
}

std::optional<QString> PrivateXServer::xdotool(const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PrivateXServer::windowsTitled(const QString& title) const {
    // xdotool ends with status 1 when it finds none.
    const auto found =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
    return found ? int(found->split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) : 0;
}

// Terminated, not killed, so that it removes its lock file and socket.
void PrivateXServer::stop() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}
