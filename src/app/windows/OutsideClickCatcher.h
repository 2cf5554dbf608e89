#pragma once

#include <QWidget>

// A clear window over the whole desktop, under an X11 popup on a Wayland compositor. A popup's
// grab gives it every click on the X server's windows, but XWayland sees only the clicks on its
// own windows: a click on the desktop or on a Wayland client's window never reaches it. Over
// this window such a click is XWayland's again, the grab hands it to the popup, and the popup
// closes as it does for a click outside it anywhere else. The compositor draws the window fully
// transparent and keeps its own panels above it.
class OutsideClickCatcher : public QWidget {
    Q_OBJECT

public:
    OutsideClickCatcher();

    // Covers every screen, below the window given, which stays above it.
    void showUnder(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
};
