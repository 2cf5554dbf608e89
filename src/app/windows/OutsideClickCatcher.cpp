#include "OutsideClickCatcher.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

OutsideClickCatcher::OutsideClickCatcher()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("PellumOutsideClickCatcher"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    // Not a window of the user's: nothing to name or read out.
    setAccessibleName(QString());
}

void OutsideClickCatcher::showUnder(QWidget& window) {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    setGeometry(desktop);
    show();
    window.raise();
}

void OutsideClickCatcher::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
}
