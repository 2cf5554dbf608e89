/*
 * Turns a press on the desktop outside a given window into clicked(), through a transparent window
 * with a hole where that one stands.
 */
#include "OutsideClickCatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

OutsideClickCatcher::OutsideClickCatcher()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("PellumOutsideClickCatcher"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutsideClickCatcher::showAround(const QWidget& window) {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    setGeometry(desktop);
    // The mask counts from this window's corner: on a desktop starting at x -1920, a panel at x
    // 100 gets its hole at 2020. Later moves are not followed.
    setMask(QRegion(rect()) - QRegion(window.frameGeometry().translated(-desktop.topLeft())));
    show();
}

void OutsideClickCatcher::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Blending transparent over the old pixels would leave them; Source replaces them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
}

void OutsideClickCatcher::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT clicked();
}
