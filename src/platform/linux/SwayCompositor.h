#pragma once

#include "DesktopCompositor.h"
#include "SwayIpc.h"

#include <QObject>

class QTimer;

// sway, through its IPC socket: the visible workspace's rectangle is the screen less its bars
// (sway tells its clients no work area, not even XWayland's), and a floating window that it
// centred moves where asked by a command with the window's process and title as criteria. The
// window is not sway's to see until it is mapped, so the move is tried again for a little while.
class SwayCompositor final : public QObject, public DesktopCompositor {
    Q_OBJECT

public:
    // How often and how far apart a move is tried while the window is not there yet.
    static constexpr int MOVE_TRIES = 40;
    static constexpr int MOVE_RETRY_MS = 25;

    explicit SwayCompositor(SwayIpc ipc, QObject* parent = nullptr);

    std::optional<QRect> workArea(const QRect& screenGeometry) override;
    bool movesWindows() const override { return true; }
    // It centres them, but moves them on request.
    bool ignoresX11Positions() const override { return false; }
    bool hidesDesktopClicks() const override { return false; }
    void moveWindow(const QString& title, QPoint topLeft) override;

    // The command that moves this process's window with the title.
    static QByteArray moveCommand(qint64 pid, const QString& title, QPoint topLeft);

private:
    void tryMove();

    SwayIpc ipc_;
    QTimer* retry_;
    QByteArray command_;
    int triesLeft_ = 0;
};
