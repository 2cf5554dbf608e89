#pragma once

#include "DesktopNotifier.h"

#include <QList>

// A notification server that keeps what it is asked: each notification shown, and each close.
class FakeDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT

public:
    using DesktopNotifier::DesktopNotifier;

    void show(const DesktopNotification& notification) override {
        shown.append(notification);
        showing = true;
    }
    void close() override {
        ++closes;
        showing = false;
    }

    QList<DesktopNotification> shown;
    int closes = 0;
    bool showing = false;
};
