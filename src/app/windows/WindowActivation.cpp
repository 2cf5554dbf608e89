#include "WindowActivation.h"

#include <QApplication>
#include <QWidget>

Qt::WindowFlags closeOnlyWindowFlags(WindowLevel level) {
    // Qt adds the system menu to every customised window with a title; asking for it as well
    // keeps the flags asked for equal to the flags the window has, so that they are set once.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (level != WindowLevel::normal) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    return flags;
}

void activateWindow(const QString& identifier, WindowLevel level) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != identifier) {
            continue;
        }
        const Qt::WindowFlags flags = closeOnlyWindowFlags(level);
        if (window->windowFlags() != flags) {
            // Changing the flags of a shown window hides it: show it again.
            const bool shown = window->isVisible();
            window->setWindowFlags(flags);
            if (shown) {
                window->show();
            }
        }
        window->raise();
        window->activateWindow();
    }
}
