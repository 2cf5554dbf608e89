#include "DesktopCompositor.h"
#include "SwayCompositor.h"

#include <QGuiApplication>

namespace {

// Window managers that publish their work area and leave windows where they ask to be.
class PlainCompositor final : public DesktopCompositor {
public:
    std::optional<QRect> workArea(const QRect&) override { return std::nullopt; }
    bool movesWindows() const override { return false; }
    void moveWindow(const QString&, QPoint) override {}
};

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
    static PlainCompositor plain;
    return &plain;
}

} // namespace

DesktopCompositor& DesktopCompositor::shared() {
    static DesktopCompositor* const compositor = makeCompositor();
    return *compositor;
}
