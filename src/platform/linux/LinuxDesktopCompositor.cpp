#include "DesktopCompositor.h"
#include "GraphicalSession.h"
#include "SwayCompositor.h"
#include "X11Compositing.h"

#include <QGuiApplication>
#include <QStringList>

namespace {

// Window managers that publish their work area and, mostly, leave windows where they ask to be.
class PlainCompositor final : public DesktopCompositor {
public:
    PlainCompositor(bool ignoresX11Positions, bool hidesDesktopClicks)
        : ignoresX11Positions_(ignoresX11Positions)
        , hidesDesktopClicks_(hidesDesktopClicks) {}

    std::optional<QRect> workArea(const QRect&) override { return std::nullopt; }
    bool movesWindows() const override { return false; }
    bool ignoresX11Positions() const override { return ignoresX11Positions_; }
    bool hidesDesktopClicks() const override { return hidesDesktopClicks_; }
    void moveWindow(const QString&, QPoint) override {}

private:
    bool ignoresX11Positions_;
    bool hidesDesktopClicks_;
};

// GNOME Shell and KWin, measured, leave an XWayland client's window where it asks to be; other
// Wayland compositors are not known to (sway, and many built like it, centre it).
bool keepsX11Positions() {
    if (!GraphicalSession::isX11OnWayland()) {
        return true;
    }
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive) ||
           desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

DesktopCompositor* makeCompositor() {
    // sway's socket is for its own clients, X11 (XWayland) or Wayland; a program on another
    // platform (offscreen) is on no screen of sway's.
    const QString platform = QGuiApplication::platformName();
    const QByteArray swaySocket = qgetenv("SWAYSOCK");
    if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) &&
        !swaySocket.isEmpty()) {
        SwayIpc ipc(swaySocket);
        if (ipc.request(SwayIpc::Message::getWorkspaces)) {
            // The application owns it: its timer must not outlive the event loop's thread data.
            return new SwayCompositor(std::move(ipc), qApp);
        }
    }
    static PlainCompositor plain(!keepsX11Positions(), GraphicalSession::isX11OnWayland() ||
                                                           (platform == QLatin1String("xcb") &&
                                                            x11CompositingManagerRuns()));
    return &plain;
}

} // namespace

DesktopCompositor& DesktopCompositor::shared() {
    static DesktopCompositor* const compositor = makeCompositor();
    return *compositor;
}
