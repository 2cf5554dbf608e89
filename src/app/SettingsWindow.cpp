/*
 * Shows the settings window, centred in the primary screen's available area on the first opening
 * only, so that later openings keep the place the user moved it to.
 */
#include "SettingsWindow.h"

#include "WindowActivation.h"

#include <QGuiApplication>
#include <QScreen>

SettingsWindow::SettingsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QString::fromLatin1(IDENTIFIER));
    setWindowTitle(tr("Pellum Settings"));
    setFixedSize(SIZE);
}

void SettingsWindow::open() {
    if (!placed_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        placed_ = true;
    }
    show();
    ::activateWindow(QString::fromLatin1(IDENTIFIER), WindowLevel::normal);
}
