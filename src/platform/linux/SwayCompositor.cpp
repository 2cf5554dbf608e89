#include "SwayCompositor.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

SwayCompositor::SwayCompositor(SwayIpc ipc, QObject* parent)
    : QObject(parent)
    , ipc_(std::move(ipc))
    , retry_(new QTimer(this)) {
    retry_->setInterval(MOVE_RETRY_MS);
    connect(retry_, &QTimer::timeout, this, &SwayCompositor::tryMove);
}

std::optional<QRect> SwayCompositor::workArea(const QRect& screenGeometry) {
    const std::optional<QJsonDocument> workspaces = ipc_.request(SwayIpc::Message::getWorkspaces);
    return workspaces ? SwayIpc::visibleWorkspace(*workspaces, screenGeometry) : std::nullopt;
}

QByteArray SwayCompositor::moveCommand(qint64 pid, const QString& title, QPoint topLeft) {
    // The title is a regular expression in a quoted criterion: escaped, every sign in it is
    // itself, a quote included (sway ends the criterion at the first quote without a backslash).
    const QString pattern = QRegularExpression::escape(title);
    // Frameless as the window asks: sway draws its own border round a floating window that does
    // not say it decorates itself.
    return QStringLiteral("[pid=%1 title=\"^%2$\"] border none, move absolute position %3 px %4 px")
        .arg(pid)
        .arg(pattern)
        .arg(topLeft.x())
        .arg(topLeft.y())
        .toUtf8();
}

void SwayCompositor::moveWindow(const QString& title, QPoint topLeft) {
    command_ = moveCommand(QCoreApplication::applicationPid(), title, topLeft);
    triesLeft_ = MOVE_TRIES;
    tryMove();
}

void SwayCompositor::tryMove() {
    const std::optional<QJsonDocument> reply = ipc_.request(SwayIpc::Message::runCommand, command_);
    --triesLeft_;
    // No reply at all: sway has gone, and trying again would wait for nothing.
    if (!reply || SwayIpc::succeeded(*reply) || triesLeft_ <= 0) {
        retry_->stop();
        return;
    }
    if (!retry_->isActive()) {
        retry_->start();
    }
}
