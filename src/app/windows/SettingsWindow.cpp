/*
 * Wraps the settings view in a window of fixed size and shows it on request, centred the first
 * time and afterwards wherever it was left.
 */
#include "SettingsWindow.h"

#include "SettingsView.h"
#include "WindowActivation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(const SettingsServices& services, QWidget* parent)
    : QWidget(parent, closeOnlyWindowFlags(WindowLevel::normal))
    , view_(new SettingsView(services, this)) {
    // The free activateWindow finds the window by this name; with another one, open() would show
    // it without raising it.
    setObjectName(QString::fromLatin1(IDENTIFIER));
    setWindowTitle(tr("Pellum Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFixedSize(view_->sizeHint());
    connect(view_, &SettingsView::quitRequested, this, &SettingsWindow::quitRequested);
}

void SettingsWindow::open() {
    if (!placed_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // With a 1920x1080 area at the origin and a 701x500 window, (959, 539) minus (350,
            // 249) puts the corner at (609, 290).
            move(screen->availableGeometry().center() - rect().center());
        }
        placed_ = true;
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    // The leading colons below pick the free function; unqualified, the name would find QWidget's
    // own member.
    show();
    ::activateWindow(QString::fromLatin1(IDENTIFIER), WindowLevel::normal);
}
