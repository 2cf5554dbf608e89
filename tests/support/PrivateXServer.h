#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// An Xvfb server of the test's own, on a display number that the server picks itself
// (-displayfd): it takes the first free one and says which once it accepts clients, so there is
// no race with other X servers for a number, and no wait for a socket to appear. Stopped with the
// object.
class PrivateXServer {
public:
    explicit PrivateXServer(QSize screen = QSize(1280, 800));
    ~PrivateXServer();

    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // False (with the reason in error()) when the server did not start.
    bool isRunning() const { return !display_.isEmpty(); }
    QString error() const { return error_; }
    // ":N", empty when the server did not start.
    QString display() const { return display_; }

    // This process's environment with DISPLAY on the server.
    QProcessEnvironment environment() const;
    // Runs xdotool on the display: its standard output, or absent when it failed.
    std::optional<QString> xdotool(const QStringList& arguments) const;
    // How many mapped windows bear exactly the title.
    int windowsTitled(const QString& title) const;
    bool shows(const QString& title) const { return windowsTitled(title) > 0; }

private:
    void stop();

    QProcess server_;
    QString display_;
    QString error_;
};
