#pragma once

#include <QWidget>

// A clear window over the whole desktop but the dashboard, for an X11 client on a Wayland
// compositor: XWayland sees only the clicks on its own windows, so a click on the desktop or on
// a Wayland client's window never reaches Pellum, and GNOME Shell keeps the focus where it was
// on a click on its empty desktop. Over this window such a click is Pellum's: an X11 popup's
// grab hands it to the popup, which closes as for a click outside it anywhere; a managed
// dashboard hears it as clicked(). The window bypasses the window manager, so it stands above
// every managed window; the dashboard's place is a hole in it. The compositor draws it fully
// transparent and keeps its own panels above it.
class OutsideClickCatcher : public QWidget {
    Q_OBJECT

public:
    OutsideClickCatcher();

    // Covers every screen but the window's place.
    void showAround(const QWidget& window);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
